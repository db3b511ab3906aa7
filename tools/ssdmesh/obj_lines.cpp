/*
 * Walks a string_view of OBJ text one physical line at a time, dropping a CR before each LF. Lines
 * ending in a backslash are joined into one statement in joined_, which is then cut into words at
 * whitespace after everything from '#' is dropped. linesRead_ counts physical lines as position_
 * advances, so lineNumber_ can name the line where each statement began.
 */
#include "obj_lines.h"

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

void splitWords(std::string_view line, std::vector<std::string_view>& words)
{
    words.clear();
    // With no '#', find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !isSpace(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
}

bool continues(std::string_view line) { return !line.empty() && line.back() == '\\'; }

}  // namespace

std::string_view ObjLines::physicalLine()
{
    size_t end = text_.find('\n', position_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(position_, end - position_);
    // Steps past the newline. On a last line with no newline, position_ stops at the end of the
    // text, so the next call to next returns false.
    position_ = end < text_.size() ? end + 1 : end;
    ++linesRead_;
    // The CR is removed before the backslash test, so a line ending in a backslash and CR LF still
    // continues.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool ObjLines::next(std::vector<std::string_view>& words)
{
    if (position_ >= text_.size())
        return false;
    lineNumber_ = linesRead_ + 1;
    std::string_view line = physicalLine();
    if (!continues(line)) {
        splitWords(line, words);
        return true;
    }
    joined_.clear();
    while (continues(line)) {
        // Each trailing backslash becomes a space, so words on either side of the join stay apart.
        // If the text ends on a continued line, the loop stops with what it has joined so far.
        joined_.append(line.substr(0, line.size() - 1)).push_back(' ');
        if (position_ >= text_.size()) break;
        line = physicalLine();
        if (!continues(line)) joined_.append(line);
    }
    splitWords(joined_, words);
    return true;
}
