// Every kind's block reports a line that none of its keywords matches, and a material's or lens
// effect's four sub-lines are taken whatever they hold.
#include "objects/block_reader.h"
#include "support/object_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The listener lambda captures nothing, so reported lines go to this namespace-scope vector, which
// SetUp empties before each case.
std::vector<std::string> reported;

struct KindCase {
    const char* label;
    std::string text;
    std::vector<std::string> reported;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.label; }

// Only misspelt or unknown keyword lines inside a block are expected. An empty line, the sub-lines
// of a lens effect or material (such as "anything", "none" or "end of the material"), and lines
// between blocks are not reported.
const KindCase kindCases[] = {
    {"sphere", "sphere\nbegin a\nradius 2\nlihgt\n\nend\n", {"lihgt"}},
    {"billboard", "billboard\nbegin\nsize 3\ncolour V(1 0 0)\nend\n", {"colour V(1 0 0)"}},
    {"flare with a lens effect",
     "flare\nbegin\nsize 3\nlenseffect\n\tsize 1\n\ttexture a.jpg\n\ttexture b.jpg\n\tanything\nfocus 2)\nfocs 2)\nend\n",
     {"focs 2)"}},
    {"flame", "flame\nbegin\ncolorfrom V(1 1 0)\ncolourto V(0 0 1)\nparent ship\nend\n", {"colourto V(0 0 1)"}},
    {"mesh with a material",
     "mesh\nbegin ship\nscale 2\nmaterial\n\tmetal\n\tnone\n\tmap1 a.jpg\nend of the material\nspeeed 4\nend\n",
     {"speeed 4"}},
    {"particle system", "ps\nbegin\ncirc\ndens 40\ndenz 40\npoint1 V(0 0 0)\nend\n", {"denz 40"}},
    {"lines between blocks are not reported", "# a note\nmesh\nbegin\nend\nstray\nENDWORLD\n", {}},
};

class KindBlocks : public ObjectGLTest, public ::testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the vector is cleared and the listener installed, so
        // only this case's lines are collected.
        ObjectGLTest::SetUp();
        reported.clear();
        setUnmatchedLineListener([](const char* line) { reported.push_back(line); });
    }
    void TearDown() override
    {
        // The listener is removed before the base tear-down, so reads in later tests cannot push
        // into the vector.
        setUnmatchedLineListener(nullptr);
        ObjectGLTest::TearDown();
    }
};

TEST_P(KindBlocks, ReportLinesNoKeywordMatches)
{
    // The objects read are discarded; only the lines reported during reading are compared.
    read(GetParam().text);
    EXPECT_EQ(reported, GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Cases, KindBlocks, ::testing::ValuesIn(kindCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
