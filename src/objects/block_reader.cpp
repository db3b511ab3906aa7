#include "objects/block_reader.h"

#include <cstring>

namespace {

UnmatchedLineListener unmatchedLineListener = nullptr;

}  // namespace

void setUnmatchedLineListener(UnmatchedLineListener listener) { unmatchedLineListener = listener; }

void reportUnmatchedLine(const char* line)
{
    if (unmatchedLineListener && *line)
        unmatchedLineListener(line);
}

bool readBlockBegin(ScriptLines& lines, char* name, size_t capacity)
{
    name[0] = '\0';
    while (lines.next()) {
        if (startsWith(lines.line(), "begin")) {
            PatternValues values;
            if (scanPattern(lines.line(), "begin %s", values)) {
                std::strncpy(name, values.words[0], capacity - 1);
                name[capacity - 1] = '\0';
            }
            return !lines.exhausted();
        }
        if (lines.exhausted())
            return false;
    }
    return false;
}
