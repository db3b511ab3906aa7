// The test that lets drawers skip geometry nobody can see: it must never skip anything that
// reaches the screen, and must skip what lies wholly outside, in every direction.
#include "objects/view_culling.h"

#include "support/object_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct CullCase {
    const char* label;
    float x, y, z;  // the model origin in eye space
    float scale;    // of the modelview
    float radius;
    bool outside;
};

void PrintTo(const CullCase& c, std::ostream* out) { *out << c.label; }

// The fixture's frustum reaches 1/1.5 of the depth sideways and 1/2 of it up and down.
const CullCase cullCases[] = {
    {"straight ahead", 0, 0, -50, 1, 1, false},
    {"behind the eye", 0, 0, 50, 1, 1, true},
    {"behind but round the eye", 0, 0, 50, 1, 60, false},
    {"far to the right", 100, 0, -50, 1, 1, true},
    {"far to the left", -100, 0, -50, 1, 1, true},
    {"far above", 0, 60, -50, 1, 1, true},
    {"far below", 0, -60, -50, 1, 1, true},
    {"centre off screen, edge on it", 36, 0, -50, 1, 5, false},
    {"just clear of the right edge", 40, 0, -50, 1, 3, true},
    {"a scaled model reaches back in", 100, 0, -50, 100, 1, false},
    {"a shrunk model stays out", 40, 0, -50, 0.5f, 5, true},
    {"an endless radius is never skipped", 100, 0, -50, 1, std::numeric_limits<float>::infinity(), false},
    {"a radius that is no number is never skipped", 100, 0, -50, 1, std::nanf(""), false},
};

class ViewCulling : public ObjectGLTest, public ::testing::WithParamInterface<CullCase> {};

TEST_P(ViewCulling, SkipsOnlyWhatLiesWhollyOutside)
{
    const CullCase& c = GetParam();
    clearView();
    glTranslatef(c.x, c.y, c.z);
    glScalef(c.scale, c.scale, c.scale);
    EXPECT_EQ(outsideView(c.radius), c.outside);
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewCulling, ::testing::ValuesIn(cullCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A planet whose centre is off screen but whose limb is on it must still be drawn; one wholly off
// screen draws nothing and leaves the state as a drawn one does.
TEST_F(ObjectGLTest, APlanetAtTheScreenEdgeIsDrawnOneBeyondItIsNot)
{
    ObjectList list = read("sphere\nbegin limb\nlight\nradius 8\nposition V(38 0 -50)\ntexture textures\\white.jpg\nend\n"
                           "sphere\nbegin gone\nlight\nradius 8\nposition V(60 0 -50)\ntexture textures\\white.jpg\nend\n");
    ASSERT_EQ(list.size(), 2u);
    clearView();
    list.front()->render(camera_);
    EXPECT_EQ(rgb(798, 300), (std::array<int, 3>{255, 255, 255}));
    clearView();
    list.back()->render(camera_);
    EXPECT_EQ(rgb(798, 300), (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
