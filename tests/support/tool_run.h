#pragma once
// The command-line tools run as a user would run them: through the shell, with their output kept.
#include <string>

struct ToolRun {
    int status = -1;  // the exit status; -1 when the tool did not exit normally
    std::string out, err;
};

std::string readText(const std::string& path);

// Runs "tool arguments" in folder (the current one when empty), standard output and error captured.
ToolRun runTool(const std::string& tool, const std::string& arguments, const std::string& folder = "");
