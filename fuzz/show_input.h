#pragma once
// The show fuzzer's input: archive entries in one text, each introduced by a line "@@ NAME" and
// running to the next such line. Text before the first one belongs to no entry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct ShowEntry {
    std::string name;
    std::string content;
};

std::vector<ShowEntry> splitShowInput(const uint8_t* bytes, size_t size);
std::string joinShowInput(const std::vector<ShowEntry>& entries);
