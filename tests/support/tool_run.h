#pragma once
// The command-line tools run as a user would run them: through the shell, with their output kept.
#include <string>
#include <vector>

struct ToolRun {
    int status = -1;  // the exit status; -1 when the tool did not exit normally
    std::string out, err;
};

std::string readText(const std::string& path);
// The lines of a text (a tool's output, a log), without their line breaks.
std::vector<std::string> linesOf(const std::string& text);

// Runs "tool arguments" in folder (the current one when empty), standard output and error captured.
ToolRun runTool(const std::string& tool, const std::string& arguments, const std::string& folder = "");
