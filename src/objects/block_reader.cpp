/*
 * Holds the optional listener for unmatched block lines and reads a block's opening line.
 */
#include "objects/block_reader.h"

#include "core/text_field.h"

namespace {

UnmatchedLineListener unmatchedLineListener = nullptr;

}  // namespace

void setUnmatchedLineListener(UnmatchedLineListener listener) { unmatchedLineListener = listener; }

void reportUnmatchedLine(const char* line)
{
    // Empty lines are never reported.
    if (unmatchedLineListener && *line)
        unmatchedLineListener(line);
}

bool readBlockBegin(ScriptLines& lines, char* name, size_t capacity)
{
    // The name stays empty when no begin line is found.
    name[0] = '\0';
    while (lines.next()) {
        if (startsWith(lines.line(), "begin")) {
            PatternValues values;
            if (scanPattern(lines.line(), "begin %s", values))
                copyCut(name, capacity, values.words[0]);
            // A begin on the last line of the data returns false, so no body is read.
            return !lines.exhausted();
        }
        if (lines.exhausted())
            return false;
    }
    return false;
}
