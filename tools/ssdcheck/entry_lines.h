#pragma once
// The lines of one archive entry as the program's readers see them (leading spaces skipped,
// carriage returns dropped, cut at 127 characters), with a cursor that follows a reader through
// the file: what the reader reports in file order is given the number of the line it came from.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EntryLines {
public:
    // The text is read once per entry name and shared by every EntryLines of that entry.
    explicit EntryLines(const std::string& entryName);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& lines() const { return *lines_; }

    // The 1-based number of the next line, after the last one found, that equals text (or holds
    // it); the same line again when no later one does; 0 when none does.
    int findExact(const std::string& text);
    int findContaining(const std::string& text);

private:
    int find(const std::function<bool(const std::string&)>& matches);

    std::string name_;
    std::shared_ptr<const std::vector<std::string>> lines_;
    size_t last_ = 0;        // index of the last line found
    bool foundAny_ = false;
};

// The entry's lines read through ResourceFile, or none when it is missing.
std::vector<std::string> readEntryLines(const std::string& entryName);
