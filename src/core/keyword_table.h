#pragma once
// Keyword tables as data: each script format lists its keywords in the order they are tested,
// with the pattern that reads the line's values and the effect those values have.
#include "core/line_pattern.h"

#include <span>

template <class Context>
struct KeywordRow {
    const char* keyword;  // matched as a prefix of the line
    const char* pattern;  // nullptr: the keyword alone carries no values
    void (*effect)(Context& context, const PatternValues& values);
};

// Applies the row to the line when its pattern reads in full; a line whose values do not all
// read is passed over. Returns whether the effect ran.
template <class Context>
bool applyRow(const KeywordRow<Context>& row, const char* line, Context& context)
{
    PatternValues values;
    if (row.pattern && !scanPattern(line, row.pattern, values))
        return false;
    row.effect(context, values);
    return true;
}

// Object blocks: every row whose keyword begins the line, in table order (a line may match
// several). Returns how many keywords matched.
template <class Context>
int applyEveryKeyword(std::span<const KeywordRow<Context>> table, const char* line, Context& context)
{
    int matched = 0;
    for (const KeywordRow<Context>& row : table)
        if (startsWith(line, row.keyword)) {
            ++matched;
            applyRow(row, line, context);
        }
    return matched;
}

// Commands: the first row whose keyword begins the line, or nullptr.
template <class Context>
const KeywordRow<Context>* applyFirstKeyword(std::span<const KeywordRow<Context>> table, const char* line,
                                             Context& context)
{
    for (const KeywordRow<Context>& row : table)
        if (startsWith(line, row.keyword)) {
            applyRow(row, line, context);
            return &row;
        }
    return nullptr;
}
