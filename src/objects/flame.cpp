#include "objects/kind_readers.h"
#include "objects/unbuilt_kinds.h"

namespace {

constexpr KeywordRow<SkippedBlock> flameKeywords[] = {
    {"texture", "texture %s", ignoreLine},
    {"size", "size %f", ignoreLine},
    {"offset", "offset %f", ignoreLine},
    {"orient", "orient V(%f %f %f)", ignoreLine},
    {"colorfrom", "colorfrom V(%f %f %f)", ignoreLine},
    {"colorto", "colorto V(%f %f %f)", ignoreLine},
    {"parent", "parent %s", ignoreLine},
};

}  // namespace

void readFlameBlock(ScriptLines& lines, ObjectList&)
{
    skipKindBlock<flameKeywords>(lines);
}
