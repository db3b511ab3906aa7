#pragma once
// What the checker found, one finding a line: "file: line: message", without the line number when
// none is known and without the file when the finding is about the archive as a whole.
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct Finding {
    std::string file;
    int line = 0;  // 1-based; 0 when the finding has no one line
    std::string message;
};

std::string formatFinding(const Finding& finding);

// Findings in the order they were made; the same finding made twice (a file read by two worlds,
// a script reached along many chains) is kept once.
class Findings {
public:
    void add(const std::string& file, int line, const std::string& message);
    const std::vector<Finding>& all() const { return list_; }
    bool empty() const { return list_.empty(); }
    void print(std::FILE* out) const;

private:
    std::vector<Finding> list_;
    std::set<std::tuple<std::string, int, std::string>> seen_;
};
