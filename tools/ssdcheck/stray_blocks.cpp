/*
 * Reports "begin" lines met between blocks, which the reader would skip because no kind line
 * opened them. It tracks whether it is between blocks, before a "begin", or inside a block as it
 * moves through the file.
 */
#include "stray_blocks.h"

#include "core/line_pattern.h"
#include "objects/object_file.h"

namespace {

// The same enum-range test as the parent-link walk, so both agree on which lines open a block.
bool opensBlock(ObjectKind kind) { return kind >= ObjectKind::Sphere && kind <= ObjectKind::ParticleSystem; }

}  // namespace

// Follows the reader's grammar: a kind line, any lines up to "begin", the block up to "end";
// nothing after "ENDWORLD" is read.
void checkStrayBlocks(const EntryLines& objectFile, Findings& findings)
{
    enum class Place { Between, BeforeBegin, Inside } place = Place::Between;
    const std::vector<std::string>& lines = objectFile.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const char* line = lines[i].c_str();
        if (place == Place::BeforeBegin) {
            if (startsWith(line, "begin"))
                place = Place::Inside;
            continue;
        }
        if (place == Place::Inside) {
            if (startsWith(line, "end"))
                place = Place::Between;
            continue;
        }
        const ObjectKind kind = classifyObjectLine(line);
        // ENDWORLD ends the scan only when met between blocks.
        if (kind == ObjectKind::EndWorld)
            return;
        // Between blocks, only a "begin" is reported; other unrecognised lines there pass
        // silently.
        if (opensBlock(kind))
            place = Place::BeforeBegin;
        else if (startsWith(line, "begin"))
            findings.add(objectFile.name(), int(i + 1),
                         "a block with no kind line before it is passed over (is the kind word misspelt?)");
    }
}
