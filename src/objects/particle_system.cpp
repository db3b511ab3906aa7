#include "objects/kind_readers.h"
#include "objects/unbuilt_kinds.h"

namespace {

constexpr KeywordRow<SkippedBlock> particleKeywords[] = {
    {"texture", "texture %s", ignoreLine},
    {"size", "size %f", ignoreLine},
    {"line", nullptr, ignoreLine},
    {"circ", nullptr, ignoreLine},
    {"time", "time %f", ignoreLine},
    {"dens", "dens %d", ignoreLine},
    {"point1", "point1 V(%f %f %f)", ignoreLine},
    {"point2", "point2 V(%f %f %f)", ignoreLine},
    {"rot", "rot V(%f %f %f)", ignoreLine},
};

}  // namespace

void readParticleBlock(ScriptLines& lines, ObjectList&)
{
    skipKindBlock<particleKeywords>(lines);
}
