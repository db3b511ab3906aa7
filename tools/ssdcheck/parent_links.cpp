/*
 * Walks an object file with three states (no block, kind seen but before "begin", inside the
 * block), following the reader's grammar. Names of sphere and mesh blocks are added to the list's
 * NamedObjects as their begin lines pass. Each parent line of a billboard, flare or flame is
 * checked against the names added so far, so a parent defined later in the file counts as missing.
 */
#include "parent_links.h"

#include "core/line_pattern.h"

namespace {

// Relies on the enum placing Sphere through ParticleSystem in one contiguous range.
bool opensBlock(ObjectKind kind) { return kind >= ObjectKind::Sphere && kind <= ObjectKind::ParticleSystem; }

bool keepsName(ObjectKind kind) { return kind == ObjectKind::Sphere || kind == ObjectKind::Mesh; }

bool hasParent(ObjectKind kind)
{
    return kind == ObjectKind::Billboard || kind == ObjectKind::Flare || kind == ObjectKind::Flame;
}

const char* kindWord(ObjectKind kind)
{
    // Called only for the three parented kinds; any other kind would get "flame".
    return kind == ObjectKind::Billboard ? "billboard" : kind == ObjectKind::Flare ? "flare" : "flame";
}

// What is wrong with the parent line of a block of that kind, or nothing.
std::string parentFault(const char* line, ObjectKind kind, const NamedObjects& named)
{
    PatternValues values;
    // The scan may fail on the vector part; the line is skipped only when not even the name was
    // converted.
    if (!scanPattern(line, "parent %s V(%f %f %f)", values) && values.converted < 1)
        return "";
    const std::string name = values.words[0];
    const auto found = named.find(name);
    const std::string child = std::string("the ") + kindWord(kind) + "'s parent '" + name + "'";
    if (found == named.end())
        return child + " is no sphere or mesh read before it into the same list: it has no parent";
    if (found->second == ObjectKind::Mesh)
        return "";
    // The offset counts only when all three numbers were read and one is nonzero; "parent a V(0 0
    // 0)" has none.
    const bool offset = values.converted == 4 &&
        (values.numbers[0] != 0.0f || values.numbers[1] != 0.0f || values.numbers[2] != 0.0f);
    // A flame on a sphere is always reported; a billboard or flare on a sphere only with an
    // offset.
    if (kind == ObjectKind::Flame || offset)
        return child + " is a sphere, which has no frame for " + (kind == ObjectKind::Flame ? "a flame" : "an offset");
    return "";
}

}  // namespace

// Follows the reader's grammar as the stray-block check does: kind line, "begin", the block, "end".
void checkParentLinks(const EntryLines& objectFile, NamedObjects& named, Findings& findings)
{
    ObjectKind kind = ObjectKind::None;
    bool inside = false;
    const std::vector<std::string>& lines = objectFile.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        const char* line = lines[i].c_str();
        if (kind == ObjectKind::None) {
            const ObjectKind next = classifyObjectLine(line);
            // ENDWORLD stops the walk only between blocks; inside one it is an ordinary line.
            if (next == ObjectKind::EndWorld)
                return;
            if (opensBlock(next))
                kind = next;
            continue;
        }
        if (!inside) {
            PatternValues values;
            // Lines between the kind line and "begin" are passed over, as the reader does.
            inside = startsWith(line, "begin");
            if (inside && keepsName(kind) && scanPattern(line, "begin %s", values))
                named.emplace(values.words[0], kind);
            continue;
        }
        if (startsWith(line, "end")) {
            kind = ObjectKind::None;
            inside = false;
        } else if (hasParent(kind) && startsWith(line, "parent")) {
            if (const std::string fault = parentFault(line, kind, named); !fault.empty())
                findings.add(objectFile.name(), int(i + 1), fault);
        }
    }
}
