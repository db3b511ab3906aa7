#include "objects/kind_readers.h"
#include "objects/unbuilt_kinds.h"

namespace {

constexpr KeywordRow<SkippedBlock> flareKeywords[] = {
    {"size", "size %f", ignoreLine},
    {"flash", "flash %f)", ignoreLine},
    {"focus", "focus %f)", ignoreLine},
    {"parent", "parent %s V(%f %f %f)", ignoreLine},
    {"FOV", "FOV %f", ignoreLine},
    {"alpha", "alpha %f fade: %f %f", ignoreLine},
    {"env", "env V(%f %f %f)", ignoreLine},
    {"texture", "texture %s", ignoreLine},
    {"position", "position V(%f %f %f)", ignoreLine},
    {"lenseffect", nullptr, consumeSubLines},  // "\tsize %f", then three "\ttexture %s"
    {"rotation", "rotation %f %f", ignoreLine},
    {"xy", "xy %f", ignoreLine},
    {"orient", "orient V(%f %f %f)", ignoreLine},
};

}  // namespace

void readFlareBlock(ScriptLines& lines, ObjectList&)
{
    skipKindBlock<flareKeywords>(lines);
}
