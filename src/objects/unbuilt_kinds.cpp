/*
 * Walks the blocks of flare, flame, mesh and particle kinds against keyword tables whose handlers
 * keep nothing, so each line is consumed and matched but no object is built. unbuiltKindReader
 * picks one skipBlock instantiation per kind, and each table is bound to it as a template
 * argument. Rows that own sub-lines skip those lines directly through the ScriptLines shared with
 * the block reader.
 */
#include "objects/unbuilt_kinds.h"

#include "objects/block_reader.h"

namespace {

struct SkippedBlock {
    ScriptLines& lines;
};

void ignore(SkippedBlock&, const PatternValues&) {}

// "material" and "lenseffect" own the four lines after them, whatever those hold.
void consumeSubLines(SkippedBlock& block, const PatternValues&)
{
    // Stops early at the end of the data: when only two lines remain, both are taken and the loop
    // ends.
    for (int i = 0; i < 4 && !block.lines.exhausted(); ++i)
        block.lines.next();
}

// Only which row a line matches matters here, since ignore drops every parsed value.
constexpr KeywordRow<SkippedBlock> flareKeywords[] = {
    {"size", "size %f", ignore},
    {"flash", "flash %f)", ignore},
    {"focus", "focus %f)", ignore},
    {"parent", "parent %s V(%f %f %f)", ignore},
    {"FOV", "FOV %f", ignore},
    {"alpha", "alpha %f fade: %f %f", ignore},
    {"env", "env V(%f %f %f)", ignore},
    {"texture", "texture %s", ignore},
    {"position", "position V(%f %f %f)", ignore},
    {"lenseffect", nullptr, consumeSubLines},  // "\tsize %f", then three "\ttexture %s"
    {"rotation", "rotation %f %f", ignore},
    {"xy", "xy %f", ignore},
    {"orient", "orient V(%f %f %f)", ignore},
};

constexpr KeywordRow<SkippedBlock> flameKeywords[] = {
    {"texture", "texture %s", ignore},
    {"size", "size %f", ignore},
    {"offset", "offset %f", ignore},
    {"orient", "orient V(%f %f %f)", ignore},
    {"colorfrom", "colorfrom V(%f %f %f)", ignore},
    {"colorto", "colorto V(%f %f %f)", ignore},
    {"parent", "parent %s", ignore},
};

constexpr KeywordRow<SkippedBlock> meshKeywords[] = {
    {"orient", "orient V(%f %f %f) %f", ignore},
    {"position", "position V(%f %f %f)", ignore},
    {"look", "look V(%f %f %f)", ignore},
    {"right", "right V(%f %f %f)", ignore},
    {"material", nullptr, consumeSubLines},  // "\tmetal", "\tchrome", "\tmap1 %s", "\tmap2 %s"
    {"scale", "scale %f", ignore},
    {"speed", "speed %f", ignore},
    {"light", nullptr, ignore},
    {"invup", nullptr, ignore},
    {"tiling", "tiling %f", ignore},
};

constexpr KeywordRow<SkippedBlock> particleKeywords[] = {
    {"texture", "texture %s", ignore},
    {"size", "size %f", ignore},
    {"line", nullptr, ignore},
    {"circ", nullptr, ignore},
    {"time", "time %f", ignore},
    {"dens", "dens %d", ignore},
    {"point1", "point1 V(%f %f %f)", ignore},
    {"point2", "point2 V(%f %f %f)", ignore},
    {"rot", "rot V(%f %f %f)", ignore},
};

// With the table as a template argument, each kind gets its own plain function that can be
// returned as a KindReader.
template <const auto& table>
void skipBlock(ScriptLines& lines, ObjectList&)
{
    SkippedBlock block{lines};
    readBlock<SkippedBlock>(lines, table, block, nullptr, 0);
}

}  // namespace

KindReader unbuiltKindReader(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Flare: return skipBlock<flareKeywords>;
    case ObjectKind::Flame: return skipBlock<flameKeywords>;
    case ObjectKind::Mesh: return skipBlock<meshKeywords>;
    case ObjectKind::ParticleSystem: return skipBlock<particleKeywords>;
    // Any other kind gets no reader here.
    default: return nullptr;
    }
}
