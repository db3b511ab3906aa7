#pragma once
// OBJ text as statements: lines ended by LF or CR LF, a backslash at the end of a line joining the
// next one to it, and everything from '#' on a comment. Each statement comes as its words.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ObjLines {
public:
    explicit ObjLines(std::string_view text) : text_(text) {}

    // The next statement's words (none for a blank or comment line); false at the end of the text.
    bool next(std::vector<std::string_view>& words);
    // Where the statement last returned begins, counting from 1.
    size_t lineNumber() const { return lineNumber_; }

private:
    std::string_view physicalLine();

    std::string_view text_;
    size_t position_ = 0;
    size_t linesRead_ = 0;
    size_t lineNumber_ = 0;
    std::string joined_;  // a statement continued over several lines
};
