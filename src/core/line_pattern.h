#pragma once
// Script lines: keywords matched as case-sensitive prefixes, and patterns such as
// "position V(%f %f %f)" read the way sscanf would read them, independent of the locale.
// %f is a decimal number, %d an integer, %s one word; white space in a pattern matches any run of
// white space (or none); other characters must match as they stand.
#include <cstddef>
#include <cstdint>

bool startsWith(const char* line, const char* keyword);

struct PatternValues {
    static constexpr int maxValues = 8;
    static constexpr int maxWords = 2;
    static constexpr size_t wordCapacity = 128;

    float numbers[maxValues] = {};    // the %f values in order
    int32_t integers[maxValues] = {}; // the %d values in order
    char words[maxWords][wordCapacity] = {};  // the %s words in order, cut to the capacity
    int converted = 0;                // how many conversions matched before the first failure
};

// The number of conversions in a pattern.
int conversionsIn(const char* pattern);
// Reads line against pattern; true when every conversion matched (text after the last conversion
// is not checked). The values read so far are stored either way.
bool scanPattern(const char* line, const char* pattern, PatternValues& values);
