#pragma once
// A script read line by line through its ResourceFile: leading spaces skipped, carriage returns
// dropped, lines cut at 127 characters. The end of the data ends every read.
#include "resources/resource_file.h"

class ScriptLines {
public:
    explicit ScriptLines(ResourceFile& file) : file_(file) {}

    // Reads the next line; false once the data is used up (the line is then empty).
    bool next();
    const char* line() const { return line_; }
    bool exhausted() const { return exhausted_; }
    ResourceFile& file() { return file_; }

private:
    ResourceFile& file_;
    char line_[ResourceFile::lineCapacity] = {};
    bool exhausted_ = false;
};
