// Billboards: what their blocks set, how they spin and blink, and what they draw on a real GL
// context.
#include "objects/billboard.h"

#include "core/random.h"
#include "objects/sphere.h"
#include "support/object_fixture.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

constexpr int centreX = 400, centreY = 300;
const std::array<int, 3> white{255, 255, 255}, black{0, 0, 0};

class BillboardTest : public ObjectGLTest {
protected:
    // The last object of the file, which must be a billboard.
    Billboard& lastBillboard(const ObjectList& list)
    {
        // When the last object is not a billboard, the failure is recorded and a static default
        // billboard is returned, so callers holding a reference keep running.
        auto* billboard = list.empty() ? nullptr : dynamic_cast<Billboard*>(list.back());
        if (!billboard) {
            ADD_FAILURE() << "no billboard read";
            static Billboard none;
            return none;
        }
        return *billboard;
    }
    Billboard& readBillboard(const std::string& body)
    {
        // The list is kept in the fixture because the returned reference points into it.
        list_ = read("billboard\nbegin b\n" + body + "end\n");
        return lastBillboard(list_);
    }
    ObjectList list_;
};

TEST_F(BillboardTest, AnEmptyBlockGivesAWhiteSquareSpinningAtItsOwnRandomSpeed)
{
    // Each billboard draws its spin speed from the shared generator as 60·(1 - 2r). Reseeding with
    // 7 before reading makes the two billboards get the first and second draws, in file order.
    seedRandom(7);
    const float first = 60.0f * (1.0f - 2.0f * randomFraction());
    const float second = 60.0f * (1.0f - 2.0f * randomFraction());
    seedRandom(7);
    const ObjectList list = read("billboard\nbegin\nend\nbillboard\nbegin\nend\n");
    ASSERT_EQ(list.size(), 2u);
    const auto& b = *dynamic_cast<const Billboard*>(list.front());
    EXPECT_EQ(b.spinSpeed, first);
    EXPECT_EQ(dynamic_cast<const Billboard*>(list.back())->spinSpeed, second);
    EXPECT_NE(first, second);
    EXPECT_EQ(b.position, Vec3(0, 0, 0));
    EXPECT_EQ(b.angle, 0.0f);
    EXPECT_EQ(b.size, 5.0f);
    EXPECT_EQ(b.alpha, 1.0f);
    EXPECT_EQ(b.fov, 0.1f);
    EXPECT_EQ(b.xy, 1.0f);
    EXPECT_EQ(b.quadUp, Vec3(0, 1, 0));
    EXPECT_EQ(b.quadRight, Vec3(1, 0, 0));
    EXPECT_EQ(b.offset, Vec3(0, 0, 0));
    EXPECT_EQ(b.color, Vec3(1, 1, 1));
    EXPECT_FALSE(b.env || b.orientOff || b.flash || b.textured);
    EXPECT_EQ(b.parent, nullptr);
}

TEST_F(BillboardTest, EveryKeywordSetsItsField)
{
    const Billboard& b = readBillboard("size 2\nrotation 10 0.5\nFOV 0.3\nalpha 0.7\norient off\n"
                                       "flash 1 2 3)\ntexture textures\\white.jpg\nup V(0 0 1)\n"
                                       "right V(-1 0 0)\nposition V(1 2 3)\ncolor V(0.5 0.25 1)\nxy 1.5\n"
                                       "env V(4 5 6)\n");
    EXPECT_EQ(b.size, 2.0f);
    EXPECT_EQ(b.angle, 10.0f);
    // rotation 10 0.5 sets the angle to 10 and 0.5 per frame; 30 per second means 60 frames per
    // second.
    EXPECT_EQ(b.spinSpeed, 30.0f);  // per frame in the file, per second here
    EXPECT_EQ(b.fov, 0.3f);
    EXPECT_EQ(b.alpha, 0.7f);
    EXPECT_TRUE(b.orientOff);
    EXPECT_TRUE(b.flash);
    // flash takes the timer, then the off and on lengths, in that order.
    EXPECT_EQ(b.flashTimer, 1.0f);
    EXPECT_EQ(b.flashOff, 2.0f);
    EXPECT_EQ(b.flashOn, 3.0f);
    EXPECT_TRUE(b.textured);
    EXPECT_TRUE(glIsTexture(b.texture));
    EXPECT_EQ(b.quadUp, Vec3(0, 0, 1));
    EXPECT_EQ(b.quadRight, Vec3(-1, 0, 0));
    EXPECT_EQ(b.position, Vec3(1, 2, 3));
    EXPECT_EQ(b.color, Vec3(0.5f, 0.25f, 1));
    EXPECT_EQ(b.xy, 1.5f);
    EXPECT_TRUE(b.env);
    EXPECT_EQ(b.offset, Vec3(4, 5, 6));
}

TEST_F(BillboardTest, ParentsAreEarlierObjectsOfTheSameListFoundByName)
{
    const ObjectList list = read("sphere\nbegin planet\nend\n"
                                 "billboard\nbegin\nparent planet V(1 2 3)\nend\n"
                                 "billboard\nbegin\nparent moon V(1 2 3)\nend\n"
                                 "billboard\nbegin\nparent planet V(1 2 3)\nenv V(0 0 -9)\nend\n"
                                 "billboard\nbegin\nparent later V(0 0 0)\nend\n"
                                 "sphere\nbegin later\nend\n");
    ASSERT_EQ(list.size(), 6u);
    std::vector<const Billboard*> b;
    for (const SceneObject* object : list)
        if (auto* billboard = dynamic_cast<const Billboard*>(object))
            b.push_back(billboard);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0]->parent, list.front());
    EXPECT_EQ(b[0]->offset, Vec3(1, 2, 3));
    EXPECT_EQ(b[1]->parent, nullptr) << "an unknown name gives no parent";
    // The later env line overwrites the offset set by parent, but the parent found by name stays.
    EXPECT_EQ(b[2]->offset, Vec3(0, 0, -9)) << "env and parent share the offset; the later line wins";
    EXPECT_EQ(b[2]->parent, list.front());
    EXPECT_EQ(b[3]->parent, nullptr) << "only objects read before the billboard can be parents";
}

TEST(BillboardSpin, TurnsBySpeedTimesSecondsAndWrapsBothWays)
{
    // 300 per second wraps past 360: 300, then 600 - 360 = 240, then 180. -300 wraps up from below
    // zero: 60, then 120, then 180.
    const struct {
        float speed;
        std::vector<float> angles;  // after each second
    } cases[] = {
        {300.0f, {300, 240, 180}},
        {-300.0f, {60, 120, 180}},
        {0.0f, {0, 0}},
    };
    for (const auto& c : cases) {
        Billboard b;
        b.spinSpeed = c.speed;
        for (float expected : c.angles) {
            b.update(1.0);
            EXPECT_FLOAT_EQ(b.angle, expected) << "speed " << c.speed;
        }
    }
}

// Drawing: a white textured square of half side 1, not spinning.
const char* const plainSquare = "rotation 0 0\nsize 1\ntexture textures\\white.jpg\n";

struct View {
    Vec3 eye, centre, up;
};

void lookAt(const View& view)
{
    glLoadIdentity();
    gluLookAt(view.eye.x, view.eye.y, view.eye.z, view.centre.x, view.centre.y, view.centre.z, view.up.x, view.up.y,
              view.up.z);
}

struct CoverCase {
    const char* label;
    const char* keywords;
    View view;
    int halfWidth, halfHeight;  // pixels the square reaches from the centre; 0 draws nothing there
};

// 20 units from the eye a half side of 1 is 30 pixels across and up.
void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.label; }

// The first case's eye (16, 0, 12) is 20 units from the square, like the others; the env case's
// position V(5000 0 0) plays no part in where the square appears.
const CoverCase coverCases[] = {
    {"faces an eye looking from the side", "", {{16, 0, 12}, {0, 0, 0}, {0, 1, 0}}, 30, 30},
    {"faces an eye looking down", "", {{0, 20, 0}, {0, 0, 0}, {0, 0, -1}}, 30, 30},
    {"xy 2 doubles the width only", "xy 2\n", {{0, 0, 20}, {0, 0, 0}, {0, 1, 0}}, 60, 30},
    {"orient off lies flat in x-z: seen from above", "orient off\nup V(0 0 1)\nright V(1 0 0)\n",
     {{0, 20, 0}, {0, 0, 0}, {0, 0, -1}}, 30, 30},
    {"orient off lies flat in x-z: edge-on from the front", "orient off\nup V(0 0 1)\nright V(1 0 0)\n",
     {{0, 0, 20}, {0, 0, 0}, {0, 1, 0}}, 0, 0},
    {"env hangs 100 units before the camera through its own narrow projection",
     "env V(0 0 -100)\nposition V(5000 0 0)\n", {{1000, 50, 0}, {1000, 50, -1}, {0, 1, 0}}, 30, 30},
};

class BillboardCover : public BillboardTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(BillboardCover, CoversItsSquareOnScreen)
{
    const CoverCase& c = GetParam();
    Billboard& b = readBillboard(std::string(plainSquare) + c.keywords);
    clearView();
    lookAt(c.view);
    camera_.position = c.view.eye;
    b.render(camera_);
    // Samples are offset in pixels from the view's centre.
    auto at = [&](float fx, float fy) {
        return rgb(centreX + int(fx), centreY + int(fy));
    };
    // An edge-on square covers no pixels, so its centre and 10 pixels above and below stay black.
    if (c.halfWidth == 0) {
        for (float d : {0.0f, 10.0f, -10.0f})
            EXPECT_EQ(at(0, d), black);
        return;
    }
    const float w = float(c.halfWidth), h = float(c.halfHeight);
    // Sampling at 80% inside and 120% outside leaves a margin for rasterised edges.
    for (float side : {-1.0f, 1.0f}) {
        EXPECT_TRUE(colourNear(at(0.8f * side * w, 0), white)) << "inside across";
        EXPECT_TRUE(colourNear(at(0, 0.8f * side * h), white)) << "inside up";
        EXPECT_TRUE(colourNear(at(0.8f * side * w, 0.8f * side * h), white)) << "inside corner";
        EXPECT_EQ(at(1.2f * side * w, 0), black) << "outside across";
        EXPECT_EQ(at(0, 1.2f * side * h), black) << "outside up";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BillboardCover, ::testing::ValuesIn(coverCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// render writes the axes it drew with: a facing square takes the viewer's up and right from the
// view, while orient off keeps the axes read from its block.
TEST_F(BillboardTest, OrientOffKeepsItsDirectionsAFacingSquareTakesTheViewers)
{
    Billboard& fixed = readBillboard(std::string(plainSquare) + "orient off\nup V(0 0 1)\nright V(1 0 0)\n");
    const ObjectList other = read(std::string("billboard\nbegin\n") + plainSquare + "end\n");
    Billboard& facing = lastBillboard(other);
    clearView();
    lookAt({{0, 20, 0}, {0, 0, 0}, {0, 0, -1}});
    fixed.render(camera_);
    facing.render(camera_);
    expectVecNear(fixed.quadUp, {0, 0, 1});
    expectVecNear(fixed.quadRight, {1, 0, 0});
    expectVecNear(facing.quadUp, {0, 0, -1});  // the viewer's up
    expectVecNear(facing.quadRight, {1, 0, 0});
}

struct FlashCase {
    const char* label;
    const char* line;
    std::vector<std::pair<double, bool>> steps;  // seconds of one update, then shown or not
};

void PrintTo(const FlashCase& c, std::ostream* out) { *out << c.label; }

const FlashCase flashCases[] = {
    {"dark for the first second of every three", "flash 0 1 2)\n",
     {{0.0, false}, {0.5, false}, {0.6, true}, {1.8, true}, {0.3, false}, {0.9, true}}},
    {"starting half a second into the shown part", "flash 1.5 1 2)\n", {{0.0, true}, {1.4, true}, {0.2, false}}},
};

class BillboardFlash : public BillboardTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(BillboardFlash, BlinksByItsTimer)
{
    // Placed 20 units ahead of the fixture's camera, so the square covers the centre pixel
    // whenever it is shown.
    Billboard& b = readBillboard(std::string(plainSquare) + "position V(0 0 -20)\n" + GetParam().line);
    int frame = 0;
    for (auto [seconds, shown] : GetParam().steps) {
        b.update(seconds);
        clearView();
        b.render(camera_);
        EXPECT_EQ(rgb(centreX, centreY), shown ? white : black) << "frame " << frame << " timer " << b.flashTimer;
        ++frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BillboardFlash, ::testing::ValuesIn(flashCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(BillboardTest, AHiddenParentHidesItsBillboardWhichKeepsSpinningAndBlinking)
{
    list_ = read("sphere\nbegin planet\nposition V(0 0 -20)\nend\n"
                 "billboard\nbegin\nsize 1\nrotation 0 1\nflash 0 1 2)\nparent planet V(0 0 0)\n"
                 "texture textures\\white.jpg\nend\n");
    SceneObject& planet = *list_.front();
    Billboard& b = lastBillboard(list_);
    planet.active = false;
    // An inactive parent stops drawing but not updating: rotation 0 1 turns 60° per second, so 1.5
    // s gives 90°, and the timer, at 1.5, is in the shown part.
    b.update(1.5);
    clearView();
    b.render(camera_);
    EXPECT_EQ(rgb(centreX, centreY), black);
    EXPECT_FLOAT_EQ(b.angle, 90.0f);
    EXPECT_FLOAT_EQ(b.flashTimer, 1.5f);
    planet.active = true;
    // No update comes between the two renders, so reactivating the parent alone brings the
    // billboard back.
    b.render(camera_);
    EXPECT_EQ(rgb(centreX, centreY), white);
}

TEST_F(BillboardTest, RidesOnItsParentAtTheOffsetInTheParentsFrame)
{
    list_ = read("sphere\nbegin planet\nposition V(0 0 -20)\nend\n"
                 "billboard\nbegin\nsize 0.5\nrotation 0 0\nparent planet V(0 0 -3)\n"
                 "texture textures\\white.jpg\nend\n");
    SceneObject& planet = *list_.front();
    planet.right = {0, 0, 1};
    planet.look = {1, 0, 0};
    clearView();
    lastBillboard(list_).render(camera_);
    // offset z runs along the parent's look: (-3, 0, -20).
    const int x = screenX(-3, -20);
    EXPECT_EQ(rgb(x, centreY), white);
    EXPECT_EQ(rgb(centreX, centreY), black);
    // render moves the billboard to its parent's position plus the turned offset, so the position
    // is checked after drawing.
    expectVecNear(lastBillboard(list_).position, {-3, 0, -20});
}

TEST_F(BillboardTest, OnlyAParentsChildIsTinted)
{
    list_ = read("sphere\nbegin planet\nposition V(0 0 -20)\nend\n"
                 "billboard\nbegin\nposition V(0 0 -20)\ncolor V(1 0 0)\nrotation 0 0\nsize 1\n"
                 "texture textures\\white.jpg\nend\n"
                 "billboard\nbegin\nparent planet V(0 0 0)\ncolor V(1 0 0)\nrotation 0 0\nsize 1\n"
                 "texture textures\\white.jpg\nend\n");
    ASSERT_EQ(list_.size(), 3u);
    // The standalone billboard draws white despite its red colour; only the one with a parent is
    // tinted red.
    const std::array<int, 3> expected[] = {white, {255, 0, 0}};
    int i = 0;
    for (auto it = std::next(list_.begin()); it != list_.end(); ++it, ++i) {
        clearView();
        (*it)->render(camera_);
        EXPECT_TRUE(colourNear(rgb(centreX, centreY), expected[i])) << "billboard " << i;
    }
}

TEST_F(BillboardTest, AParentsChildFlickersAboveItsAlpha)
{
    list_ = read("sphere\nbegin planet\nposition V(0 0 -20)\nend\n"
                 "billboard\nbegin\nparent planet V(0 0 0)\nalpha 0.5\nrotation 0 0\nsize 1\n"
                 "texture textures\\white.jpg\nend\n");
    std::set<int> seen;
    for (int frame = 0; frame < 12; ++frame) {
        clearView();
        list_.back()->render(camera_);
        const int value = rgb(centreX, centreY)[0];
        // An alpha of 0.5 gives about 127 of 255, and flicker only raises it, to at most 205.
        EXPECT_GE(value, 127);
        EXPECT_LE(value, 205);
        seen.insert(value);
    }
    // More than three distinct values over twelve frames shows that the brightness changes from
    // frame to frame rather than holding one level.
    EXPECT_GT(seen.size(), 3u);
}

}  // namespace
