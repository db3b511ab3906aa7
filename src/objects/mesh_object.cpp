#include "objects/kind_readers.h"
#include "objects/unbuilt_kinds.h"

namespace {

constexpr KeywordRow<SkippedBlock> meshKeywords[] = {
    {"orient", "orient V(%f %f %f) %f", ignoreLine},
    {"position", "position V(%f %f %f)", ignoreLine},
    {"look", "look V(%f %f %f)", ignoreLine},
    {"right", "right V(%f %f %f)", ignoreLine},
    {"material", nullptr, consumeSubLines},  // "\tmetal", "\tchrome", "\tmap1 %s", "\tmap2 %s"
    {"scale", "scale %f", ignoreLine},
    {"speed", "speed %f", ignoreLine},
    {"light", nullptr, ignoreLine},
    {"invup", nullptr, ignoreLine},
    {"tiling", "tiling %f", ignoreLine},
};

}  // namespace

void readMeshBlock(ScriptLines& lines, ObjectList&)
{
    skipKindBlock<meshKeywords>(lines);
}
