/*
 * Keeps findings in the order they were added and drops exact repeats of file, line and message.
 * formatFinding leaves out an empty file and a line of 0.
 */
#include "findings.h"

std::string formatFinding(const Finding& finding)
{
    std::string text;
    if (!finding.file.empty())
        text += finding.file + ": ";
    if (finding.line > 0)
        text += std::to_string(finding.line) + ": ";
    return text + finding.message;
}

void Findings::add(const std::string& file, int line, const std::string& message)
{
    // emplace reports a repeat as false, so only the first copy is listed.
    if (seen_.emplace(file, line, message).second)
        list_.push_back(Finding{file, line, message});
}

void Findings::print(std::FILE* out) const
{
    for (const Finding& finding : list_)
        std::fprintf(out, "%s\n", formatFinding(finding).c_str());
}
