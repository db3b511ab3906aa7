// Spheres: what their blocks set, how they spin, and what they draw on a real GL context.
#include "objects/sphere.h"

#include "resources/mesh_geometry.h"
#include "support/object_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixture for sphere tests that reads one sphere block and returns the sphere it made.
class SphereTest : public ObjectGLTest {
protected:
    // The one sphere of a file holding only its block.
    Sphere& readSphere(const std::string& body)
    {
        // ENDWORLD closes the file after the one block, and exactly one object is expected back.
        const ObjectList list = read("sphere\nbegin s\n" + body + "end\nENDWORLD\n");
        EXPECT_EQ(list.size(), 1u);
        auto* sphere = list.empty() ? nullptr : dynamic_cast<Sphere*>(list.front());
        if (!sphere) {
            ADD_FAILURE() << "no sphere read";
            // A static fallback lets the failing path return a reference; it is shared by every
            // failed call.
            static Sphere none;
            return none;
        }
        return *sphere;
    }
};

TEST_F(SphereTest, AnEmptyBlockGivesTheDefaultPlanet)
{
    const Sphere& s = readSphere("");
    // The name comes from the "begin s" line.
    EXPECT_STREQ(s.name, "s");
    EXPECT_EQ(s.position, Vec3(0, 0, 0));
    EXPECT_EQ(s.radius, 5.0f);
    EXPECT_EQ(s.spinAxis, Vec3(0, 1, 0));
    EXPECT_EQ(s.spinAngle, 0.0f);
    EXPECT_EQ(s.spinStep, 0.2f);
    EXPECT_EQ(s.orientAxis, Vec3(1, 0, 0));
    // An empty block already has a nonzero orientation, 120 degrees about x.
    EXPECT_EQ(s.orientAngle, 120.0f);
    EXPECT_EQ(s.alpha, 1.0f);
    EXPECT_EQ(s.fov, 1.0f);
    EXPECT_EQ(s.tiling, 1.0f);
    EXPECT_FALSE(s.env);
    EXPECT_FALSE(s.light);
    EXPECT_FALSE(s.textured);
    EXPECT_TRUE(s.active);
    // The list of "meshes\sphere.dat" as this file's read loaded it.
    EXPECT_NE(s.displayList, 0u);
    EXPECT_EQ(s.displayList, sphereGeometry.displayList);
    EXPECT_NE(s.displayList, envGeometry.displayList);
}

TEST_F(SphereTest, EveryKeywordSetsItsField)
{
    // "rotation" takes an axis, a start angle and a per-frame step; "orient" takes an axis and an
    // angle.
    const Sphere& s = readSphere("radius 12.5\nFOV 0.75\nalpha 0.25\ntiling 3\nlight\n"
                                 "texture textures\\white.jpg\nrotation V(0 0 1) 45 -2\n"
                                 "orient V(0 1 0) 30\nposition V(1 -2 3.5)\n");
    EXPECT_EQ(s.radius, 12.5f);
    EXPECT_EQ(s.fov, 0.75f);
    EXPECT_EQ(s.alpha, 0.25f);
    EXPECT_EQ(s.tiling, 3.0f);
    EXPECT_TRUE(s.light);
    EXPECT_TRUE(s.textured);
    EXPECT_TRUE(glIsTexture(s.texture));
    EXPECT_EQ(s.spinAxis, Vec3(0, 0, 1));
    EXPECT_EQ(s.spinAngle, 45.0f);
    EXPECT_EQ(s.spinStep, -2.0f);
    EXPECT_EQ(s.orientAxis, Vec3(0, 1, 0));
    EXPECT_EQ(s.orientAngle, 30.0f);
    EXPECT_EQ(s.position, Vec3(1, -2, 3.5f));
}

// One keyword-order case: the expected env flag, whether the display list is envGeometry's rather
// than sphereGeometry's, and the expected spin step.
struct OrderCase {
    const char* label;
    const char* body;
    bool env;
    bool envGeometryDrawn;
    float spinStep;
};

// Lets gtest print the label instead of the struct's raw bytes when a case fails.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.label; }

const OrderCase orderCases[] = {
    {"env after rotation stops the spin", "rotation V(0 1 0) 0 3\nenv\n", true, true, 0.0f},
    {"rotation after env spins the dome again", "env\nrotation V(0 1 0) 0 3\n", true, true, 3.0f},
    {"geo after env draws the unit sphere but stays a dome", "env\ngeo\n", true, false, 0.0f},
    {"env matches longer words", "environment\n", true, true, 0.0f},
    {"a rotation line missing a number is passed over", "rotation V(0 1 0) 7\n", false, false, 0.2f},
};

class SphereKeywordOrder : public SphereTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(SphereKeywordOrder, LaterLinesWin)
{
    const OrderCase& c = GetParam();
    const Sphere& s = readSphere(c.body);
    EXPECT_EQ(s.env, c.env);
    EXPECT_EQ(s.displayList, c.envGeometryDrawn ? envGeometry.displayList : sphereGeometry.displayList);
    EXPECT_EQ(s.spinStep, c.spinStep);
}

// Names the instances case0, case1 and so on by index.
INSTANTIATE_TEST_SUITE_P(Cases, SphereKeywordOrder, ::testing::ValuesIn(orderCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SphereSpin, StepsOncePerFrameAndWrapsOnlyAbove360)
{
    const struct {
        float step;
        std::vector<float> angles;
    } cases[] = {
        {100.0f, {100, 200, 300, 40, 140}},
        {-100.0f, {-100, -200, -300, -400, -500}},
        {120.0f, {120, 240, 360, 120}},  // 360 itself stays
    };
    for (const auto& c : cases) {
        Sphere s;
        s.spinStep = c.step;
        for (float expected : c.angles) {
            s.update(5.0);  // the frame's length does not matter
            EXPECT_FLOAT_EQ(s.spinAngle, expected) << "step " << c.step;
        }
    }
}

// Drawing. The camera sits at the origin looking down -z with the show's projection and lights.
using SphereDrawing = SphereTest;

// The centre pixel of the 800 by 600 view.
constexpr int centreX = 400, centreY = 300;

TEST_F(SphereDrawing, ASkyDomeSurroundsTheCameraUnlitAndWritesNoDepth)
{
    ObjectList list = read("sphere\nbegin sky\nenv\ntexture textures\\white.jpg\nend\n"
                           "sphere\nbegin planet\nposition V(100 0 -50)\ntexture textures\\red.jpg\nend\n");
    ASSERT_EQ(list.size(), 2u);
    glDisable(GL_LIGHT1);  // anything lit now shows only the faint ambient light
    clearView();
    // The camera stands 100 units from the dome's own position at the origin, and the modelview is
    // moved to match. An all-white view therefore shows the dome drawn round the camera.
    camera_.position = {100, 0, 0};
    glTranslatef(-100, 0, 0);
    list.front()->render(camera_);
    for (auto [x, y] : {std::pair{centreX, centreY}, {2, 2}, {797, 597}, {2, 597}})
        EXPECT_EQ(rgb(x, y), (std::array<int, 3>{255, 255, 255})) << x << "," << y;
    // A depth of 1.0 means the cleared value was left untouched, so the dome wrote no depth.
    EXPECT_EQ(depth(centreX, centreY), 1.0f);
    // The planet drawn after the dome, 50 units away, is not hidden by it.
    list.back()->render(camera_);
    const auto planet = rgb(centreX, centreY);
    // Red between 10 and 60 with green near 0: the red planet shows only the ambient part while
    // light 1 is off.
    EXPECT_LT(planet[0], 60);
    EXPECT_GT(planet[0], 10);
    EXPECT_LE(planet[1], 3);
    // The planet does not reach the corner, which keeps the dome's white.
    EXPECT_EQ(rgb(2, 2), (std::array<int, 3>{255, 255, 255}));
    // Light 1 is switched back on for the tests that follow.
    glEnable(GL_LIGHT1);
}

struct LightCase {
    const char* label;
    const char* keywords;
    bool light1;
    int lowest, highest;  // the centre's brightness
};

void PrintTo(const LightCase& c, std::ostream* out) { *out << c.label; }

const LightCase lightCases[] = {
    {"a planet facing the light is bright", "", true, 240, 255},
    {"without the light only the ambient part shows", "", false, 20, 32},
    {"a self-luminous planet needs no light", "light\n", false, 255, 255},
};

class SphereLighting : public SphereTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(SphereLighting, PlanetsAreLitUnlessSelfLuminous)
{
    const LightCase& c = GetParam();
    // An unnamed white planet 50 units ahead of the camera; the case's keywords go just before
    // "end".
    ObjectList list = read(std::string("sphere\nbegin\nposition V(0 0 -50)\ntexture textures\\white.jpg\n") +
                           c.keywords + "end\n");
    if (!c.light1)
        glDisable(GL_LIGHT1);
    clearView();
    list.front()->render(camera_);
    const auto centre = rgb(centreX, centreY);
    EXPECT_GE(centre[0], c.lowest);
    EXPECT_LE(centre[0], c.highest);
    // Red equals blue, so the white texture stays grey whatever the light.
    EXPECT_EQ(centre[0], centre[2]);
    glEnable(GL_LIGHT1);
}

INSTANTIATE_TEST_SUITE_P(Cases, SphereLighting, ::testing::ValuesIn(lightCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SphereDrawing, APlanetSeenFromInsideIsCulledADomeIsNot)
{
    // All three spheres sit at the origin with the default radius 5, so the camera at the origin
    // is inside each. The two planets show black there, opaque or translucent; the env sphere
    // drawn with geo shows white.
    ObjectList list = read("sphere\nbegin\nlight\ntexture textures\\white.jpg\nend\n"
                           "sphere\nbegin\nlight\nalpha 0.5\ntexture textures\\white.jpg\nend\n"
                           "sphere\nbegin\nenv\ngeo\ntexture textures\\white.jpg\nend\n");
    const std::array<int, 3> expected[] = {{0, 0, 0}, {0, 0, 0}, {255, 255, 255}};
    int i = 0;
    for (SceneObject* sphere : list) {
        clearView();
        sphere->render(camera_);
        EXPECT_EQ(rgb(centreX, centreY), expected[i]) << "sphere " << i;
        ++i;
    }
}

TEST_F(SphereDrawing, APlanetIsDepthTestedAndWritesDepth)
{
    // Red, radius 5, 30 units away, in front of green, radius 20, 60 units away. The red covers
    // the centre, only the larger green reaches 150 pixels right, and nothing reaches 300 pixels
    // right.
    ObjectList list = read("sphere\nbegin near\nlight\nposition V(0 0 -30)\ntexture textures\\red.jpg\nend\n"
                           "sphere\nbegin far\nlight\nradius 20\nposition V(0 0 -60)\n"
                           "texture textures\\green.jpg\nend\n");
    clearView();
    for (SceneObject* sphere : list)
        sphere->render(camera_);
    EXPECT_TRUE(colourNear(rgb(centreX, centreY), {255, 0, 0}));
    EXPECT_TRUE(colourNear(rgb(centreX + 150, centreY), {0, 255, 0}));
    // Both spheres wrote depth: the nearer one's is smaller, and the far one's is still below the
    // cleared 1.0.
    EXPECT_LT(depth(centreX, centreY), depth(centreX + 150, centreY));
    EXPECT_LT(depth(centreX + 150, centreY), 1.0f);
    EXPECT_EQ(rgb(centreX + 300, centreY), (std::array<int, 3>{0, 0, 0}));
}

// On a background of 64, a translucent sphere adds to what is there. Self-luminous: colour times
// alpha (the blending in force). Lit: the lit colour c times itself (source colour), where c is
// the default material's lit diffuse and ambient part times the grey texture.
TEST_F(SphereDrawing, TranslucentSpheresAddLightWithTheirBlendFunction)
{
    ObjectList list = read("sphere\nbegin glow\nlight\nalpha 0.5\nposition V(0 0 -50)\n"
                           "texture textures\\white.jpg\nend\n"
                           "sphere\nbegin haze\nalpha 0.5\nposition V(0 0 -50)\ntexture textures\\grey.jpg\nend\n");
    // The lit colour is 0.82 × 128/255 ≈ 0.412, so the haze is expected at 64 + 0.412² × 255 ≈
    // 107. The glow is expected at 64 + 127.5 ≈ 192.
    const float lit = (0.1f * 0.2f + 0.8f) * 128.0f / 255.0f;
    const float expected[] = {64 + 0.5f * 255, 64 + lit * lit * 255};
    int i = 0;
    for (SceneObject* sphere : list) {
        clearView();
        // A clear grey of 0.25 gives the background of 64 of 255.
        glClearColor(0.25f, 0.25f, 0.25f, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        sphere->render(camera_);
        EXPECT_NEAR(rgb(centreX, centreY)[1], expected[i], 6) << sphere->name;
        // The corner is outside the sphere and keeps the background.
        EXPECT_NEAR(rgb(2, 2)[1], 64, 1) << sphere->name;
        ++i;
    }
}

TEST_F(SphereDrawing, AnyActiveFlagIsDrawn)
{
    ObjectList list = read("sphere\nbegin\nlight\nposition V(0 0 -50)\ntexture textures\\white.jpg\nend\n");
    // With active cleared, render still draws the sphere white at the centre.
    list.front()->active = false;
    clearView();
    list.front()->render(camera_);
    EXPECT_EQ(rgb(centreX, centreY), (std::array<int, 3>{255, 255, 255}));
}

}  // namespace
