#pragma once
// The block grammar every object kind shares: lines before "begin" are skipped, the "begin" line
// may carry a name, then each line up to and including the one beginning with "end" is tested
// against every keyword of the kind. The end of the data closes the block too.
#include "core/keyword_table.h"
#include "resources/script_lines.h"

#include <cstddef>
#include <cstring>
#include <span>

// Lines that match no keyword inside a block are handed here: object blocks, and likewise the
// entries of the environment and world lists, scene commands and keyframes. The show sets no
// listener, the content checker does.
using UnmatchedLineListener = void (*)(const char* line);
void setUnmatchedLineListener(UnmatchedLineListener listener);
void reportUnmatchedLine(const char* line);

// Skips to the "begin" line and copies its first word into name (cut to capacity; empty when the
// line has none). False when the data ended first.
bool readBlockBegin(ScriptLines& lines, char* name, size_t capacity);

// Every row is tested against the line as read: a row that takes the lines after it (a mesh's
// material, a flare's lens effect) leaves the line and the block's end where they were.
template <class Context>
void readBlockBody(ScriptLines& lines, std::span<const KeywordRow<Context>> table, Context& context)
{
    while (lines.next()) {
        char line[ResourceFile::lineCapacity];
        std::strcpy(line, lines.line());
        const bool closes = startsWith(line, "end");
        if (applyEveryKeyword(table, static_cast<const char*>(line), context) == 0 && !closes)
            reportUnmatchedLine(line);
        if (closes || lines.exhausted())
            return;
    }
}

// The whole block; name may be null when the kind does not keep it.
template <class Context>
void readBlock(ScriptLines& lines, std::span<const KeywordRow<Context>> table, Context& context, char* name,
               size_t capacity)
{
    char discarded[2];
    if (!name) {
        name = discarded;
        capacity = sizeof discarded;
    }
    if (readBlockBegin(lines, name, capacity))
        readBlockBody(lines, table, context);
}
