/*
 * Runs a tool through the shell with both outputs redirected into temporary files, then reads
 * those files back whole; linesOf splits such text at line breaks.
 */
#include "support/tool_run.h"

#include "support/test_archive.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A trailing line break adds no empty last line: "a\nb\n" gives {"a", "b"}.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

ToolRun runTool(const std::string& tool, const std::string& arguments, const std::string& folder)
{
    TempFile out("out"), err("err");
    // folder is put in single quotes, so it may hold spaces; tool and arguments reach the shell as
    // written.
    const std::string enter = folder.empty() ? "" : "cd '" + folder + "' && ";
    const std::string command = enter + tool + " " + arguments + " >'" + out.path() + "' 2>'" + err.path() + "'";
    const int raw = std::system(command.c_str());
    // A run that did not exit normally, such as one ended by a signal, gets status -1.
    return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readText(out.path()), readText(err.path())};
}
