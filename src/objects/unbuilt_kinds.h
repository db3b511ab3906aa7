#pragma once
// Kinds whose blocks are read but not drawn yet: each block is walked against its kind's keywords,
// so a line that matches none is reported as in any other block, and nothing is made.
#include "objects/block_reader.h"
#include "resources/script_lines.h"

struct SkippedBlock {
    ScriptLines& lines;
};

inline void ignoreLine(SkippedBlock&, const PatternValues&) {}

// "material" and "lenseffect" own the four lines after them, whatever those hold.
inline void consumeSubLines(SkippedBlock& block, const PatternValues&)
{
    for (int i = 0; i < 4 && !block.lines.exhausted(); ++i)
        block.lines.next();
}

template <const auto& table>
void skipKindBlock(ScriptLines& lines)
{
    SkippedBlock block{lines};
    readBlock<SkippedBlock>(lines, table, block, nullptr, 0);
}
