// Flares: what their blocks set, how they fade, spin and flicker, what the depth buffer and the
// letterbox rows let them see, and what they draw on a real GL context.
#include "objects/flare.h"

#include "core/display_geometry.h"
#include "core/random.h"
#include "objects/sphere.h"
#include "render/gl_context.h"
#include "support/object_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The middle pixel of the 800 x 600 view.
constexpr int centreX = 400, centreY = 300;
const std::array<int, 3> black{0, 0, 0};

// A white square of half side 10 pixels that does not spin, fully visible from the start.
const char* const plainFlare = "rotation 0 0\nsize 10\ntexture textures\\white.jpg\nalpha 1 fade: 0.1 0.1\n";

// Turns a level from 0 to 1 into an equal grey. For example, 0.5 gives 127.5, which lround makes
// 128.
std::array<int, 3> grey(double level)
{
    const int v = int(std::lround(255.0 * level));
    return {v, v, v};
}

class FlareTest : public ObjectGLTest {
protected:
    // The last object of the file, which must be a flare.
    Flare& lastFlare(const ObjectList& list)
    {
        // The flare must be the last object of the list; otherwise the test is marked failed and a
        // static default Flare is returned.
        auto* flare = list.empty() ? nullptr : dynamic_cast<Flare*>(list.back());
        if (!flare) {
            ADD_FAILURE() << "no flare read";
            static Flare none;
            return none;
        }
        return *flare;
    }
    Flare& readFlare(const std::string& body)
    {
        // Each call replaces list_, so a flare from an earlier call belongs to a list that is no
        // longer held.
        list_ = read("flare\nbegin f\n" + body + "end\n");
        return lastFlare(list_);
    }
    // Depth only, no colour: a square at z = -10 over the middle of the view.
    static void drawOccluder()
    {
        // With colour writes off, the quad only fills depth, so later colour reads see the flare
        // alone while its depth test sees the square.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDisable(GL_TEXTURE_2D);
        glBegin(GL_QUADS);
        glVertex3f(-2, -2, -10);
        glVertex3f(2, -2, -10);
        glVertex3f(2, 2, -10);
        glVertex3f(-2, 2, -10);
        glEnd();
        // Texturing is turned back on and the colour mask restored before the flare renders.
        glEnable(GL_TEXTURE_2D);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    ObjectList list_;
};

TEST_F(FlareTest, AnEmptyBlockGivesTheDefaultsAtTheOrigin)
{
    const Flare& f = readFlare("");
    EXPECT_EQ(f.position, Vec3(0, 0, 0)) << "with no position, env or parent it stays at the origin";
    EXPECT_EQ(f.alpha, 0.0f);
    EXPECT_EQ(f.size, 10.0f);
    EXPECT_EQ(f.lensSize, 5.0f);
    EXPECT_EQ(f.fadeIn, 6.0f);
    EXPECT_EQ(f.fadeOut, 6.0f);
    EXPECT_EQ(f.fov, 0.1f);
    EXPECT_EQ(f.spinAngle, 0.0f);
    EXPECT_EQ(f.spinSpeed, 24.0f);
    EXPECT_EQ(f.xy, 1.0f);
    // The flicker clock, dark time, next flash, flash amount and focus all start at zero.
    EXPECT_EQ(f.flashTimer + f.darkTime + f.nextFlash + f.flashAmount + f.focus, 0.0f);
    EXPECT_EQ(f.parent, nullptr);
    EXPECT_FALSE(f.flash || f.seen || f.lensEffect || f.env || f.focusOn || f.orientOn || f.textured);
    EXPECT_EQ(f.offset, Vec3(0, 0, 0));
    EXPECT_EQ(f.orientPoint, Vec3(0, 0, 0));
    EXPECT_EQ(f.lensTextures, (std::array<Texture, 3>{0, 0, 0}));
}

// A closing parenthesis ends the flash and focus values, as the file format writes them.
TEST_F(FlareTest, EveryKeywordSetsItsField)
{
    const Flare& f = readFlare("flash 0.5)\nfocus 0.8)\nFOV 0.3\nalpha 1 fade: 0.1 0.05\n"
                               "texture textures\\white.jpg\nposition V(1 2 3)\nrotation 10 0.5\nxy 1.5\n"
                               "orient V(7 8 9)\nenv V(4 5 6)\n");
    EXPECT_TRUE(f.flash);
    EXPECT_EQ(f.flashAmount, 0.5f);
    EXPECT_TRUE(f.focusOn);
    EXPECT_EQ(f.focus, 0.8f);
    EXPECT_EQ(f.fov, 0.3f);
    EXPECT_EQ(f.alpha, 1.0f);
    // Fade rates in the file are per frame and are stored per second at 60 frames: 0.1 gives 6 and
    // 0.05 gives 3. The rotation speed 0.5 likewise gives 30.
    EXPECT_FLOAT_EQ(f.fadeIn, 6.0f);  // per frame in the file, per second here
    EXPECT_FLOAT_EQ(f.fadeOut, 3.0f);
    EXPECT_TRUE(f.textured);
    EXPECT_TRUE(glIsTexture(f.texture));
    EXPECT_EQ(f.position, Vec3(1, 2, 3));
    EXPECT_EQ(f.spinAngle, 10.0f);
    EXPECT_EQ(f.spinSpeed, 30.0f);
    EXPECT_EQ(f.xy, 1.5f);
    EXPECT_TRUE(f.orientOn);
    EXPECT_EQ(f.orientPoint, Vec3(7, 8, 9));
    EXPECT_TRUE(f.env);
    EXPECT_EQ(f.offset, Vec3(4, 5, 6));
}

// Pixel sizes scale by Width / 800 when the block is read. For example, size 10 at width 1600
// gives 20 and lens size 4 gives 8.
TEST_F(FlareTest, PixelSizesAreWrittenForAScreen800Wide)
{
    const struct {
        uint32_t width;
        float size, lensSize;
    } cases[] = {{800, 10, 4}, {1600, 20, 8}, {400, 5, 2}};
    for (const auto& c : cases) {
        settings.Width = c.width;
        // The three x lines fill the three picture lines of the lens effect, so only its size line
        // counts.
        const Flare& f = readFlare("size 10\nlenseffect\n\tsize 4\n\tx\n\tx\n\tx\n");
        EXPECT_EQ(f.size, c.size) << "width " << c.width;
        EXPECT_EQ(f.lensSize, c.lensSize) << "width " << c.width;
    }
}

// The line after lenseffect is its size and the next three are pictures, whatever they say. In the
// third case "end", "size 4" and "xy 2" are eaten as sub-lines, so xy stays 1 and the later "size
// 6" sets the size.
TEST_F(FlareTest, TheLensEffectTakesTheFourLinesAfterItWhateverTheyHold)
{
    const struct {
        const char* label;
        const char* body;
        float size, lensSize;
        std::array<bool, 3> loaded;
    } cases[] = {
        {"size and three pictures",
         "lenseffect\n\tsize 3\n\ttexture textures\\white.jpg\n\ttexture textures\\red.jpg\n"
         "\ttexture textures\\green.jpg\n",
         10, 3, {true, true, true}},
        {"a missing picture leaves its slot empty",
         "lenseffect\n\tsize 3\n\ttexture textures\\white.jpg\n\ttexture none.jpg\n\ttexture textures\\red.jpg\n",
         10, 3, {true, false, true}},
        {"lines that are not sub-lines are taken all the same",
         "lenseffect\nsize 2\nend\nsize 4\nxy 2\nsize 6\n", 6, 2, {false, false, false}},
        {"a block cut short", "lenseffect\n\tsize 3\n", 10, 3, {false, false, false}},
    };
    for (const auto& c : cases) {
        const Flare& f = readFlare(c.body);
        EXPECT_TRUE(f.lensEffect) << c.label;
        EXPECT_EQ(f.size, c.size) << c.label;
        EXPECT_EQ(f.lensSize, c.lensSize) << c.label;
        EXPECT_EQ(f.xy, 1.0f) << c.label;
        // A picture that fails to load leaves its slot without a GL texture.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(glIsTexture(f.lensTextures[i]) == GL_TRUE, c.loaded[i]) << c.label << ", picture " << i;
    }
}

TEST_F(FlareTest, ParentsAreEarlierObjectsOfTheSameListFoundByName)
{
    // The flare line names the parent and then gives its offset. Unknown names and names defined
    // later in the file resolve to nothing.
    const ObjectList list = read("sphere\nbegin planet\nend\n"
                                 "flare\nbegin\nparent planet V(1 2 3)\nend\n"
                                 "flare\nbegin\nparent moon V(1 2 3)\nend\n"
                                 "flare\nbegin\nparent later V(0 0 0)\nend\n"
                                 "sphere\nbegin later\nend\n");
    ASSERT_EQ(list.size(), 5u);
    // The list is walked with std::next, so index 1 is the first flare.
    auto flareAt = [&](size_t index) { return dynamic_cast<const Flare*>(*std::next(list.begin(), long(index))); };
    EXPECT_EQ(flareAt(1)->parent, list.front());
    EXPECT_EQ(flareAt(1)->offset, Vec3(1, 2, 3));
    EXPECT_EQ(flareAt(2)->parent, nullptr) << "an unknown name gives no parent";
    EXPECT_EQ(flareAt(3)->parent, nullptr) << "only objects read before the flare can be parents";
}

TEST(FlareUpdate, FadesByTheLastTestAndClampsBothWays)
{
    const struct {
        bool seen;
        float alpha;
        double seconds;
        float expected;
    } cases[] = {
        {true, 0.0f, 0.1, 0.6f},  {true, 0.8f, 0.1, 1.0f},  {true, 1.0f, 1.0, 1.0f},
        {false, 1.0f, 0.1, 0.7f}, {false, 0.2f, 0.1, 0.0f}, {false, 0.0f, 1.0, 0.0f},
    };
    for (const auto& c : cases) {
        Flare f;
        f.fadeIn = 6.0f;
        f.fadeOut = 3.0f;
        f.seen = c.seen;
        f.alpha = c.alpha;
        f.update(c.seconds);
        EXPECT_FLOAT_EQ(f.alpha, c.expected) << "seen " << c.seen << " from " << c.alpha;
    }
}

TEST(FlareUpdate, SpinsBySpeedTimesSecondsAndWrapsBothWays)
{
    const struct {
        float speed;
        std::vector<float> angles;  // after each second
    } cases[] = {{300.0f, {300, 240, 180}}, {-300.0f, {60, 120, 180}}, {24.0f, {24, 48}}};
    for (const auto& c : cases) {
        Flare f;
        f.spinSpeed = c.speed;
        for (float expected : c.angles) {
            f.update(1.0);
            EXPECT_FLOAT_EQ(f.spinAngle, expected) << "speed " << c.speed;
        }
    }
}

// The clock counts sixths of a second and starts a cycle once it passes the last cycle's length.
TEST(FlareUpdate, EachFlickerCycleDrawsItsDarkPartThenItsLength)
{
    // Seeding first reads the same two fractions the flare will draw, in the same order: the first
    // for the dark part, the second for the length.
    seedRandom(11);
    const float first = randomFraction(), second = randomFraction();
    const struct {
        float amount;
        float darkTime, nextFlash;
    } cases[] = {
        {0.0f, 0.6f, 1.2f},
        {2.0f, (first * 2.0f + 0.1f) * 6.0f, (second * 2.0f + first * 2.0f + 0.1f + 0.1f) * 6.0f},
    };
    for (const auto& c : cases) {
        seedRandom(11);
        Flare f;  // the clock runs with flash off too
        f.flashAmount = c.amount;
        // 0.01 seconds moves the clock to 0.06, past the previous length 0, so a cycle starts and
        // the clock resets to 0. Then 0.1 seconds gives 0.6.
        f.update(0.01);
        EXPECT_EQ(f.flashTimer, 0.0f);
        EXPECT_FLOAT_EQ(f.darkTime, c.darkTime) << "amount " << c.amount;
        EXPECT_FLOAT_EQ(f.nextFlash, c.nextFlash) << "amount " << c.amount;
        f.update(0.1);
        EXPECT_FLOAT_EQ(f.flashTimer, 0.6f);
    }
}

TEST_F(FlareTest, ACoveredFlareFadesOutAndComesBackWhenUncovered)
{
    // The later alpha line overrides the one in plainFlare, giving fade rates of 3 and 1.5 per
    // second. The flare at z = -50 lies behind the occluder at z = -10.
    Flare& f = readFlare(std::string(plainFlare) + "position V(0 0 -50)\nalpha 1 fade: 0.05 0.025\n");
    const struct {
        bool covered;
        double shown;  // the centre's brightness drawn this frame
        double seconds;
        float alphaAfter;  // fading in at 3 and out at 1.5 per second
    } frames[] = {
        {true, 1.0, 0.2, 0.7f},  {true, 0.7, 0.2, 0.4f},  {true, 0.4, 0.2, 0.1f},  {true, 0.1, 0.2, 0.0f},
        {true, 0.0, 0.2, 0.0f},  {false, 0.0, 0.1, 0.3f}, {false, 0.3, 0.1, 0.6f}, {false, 0.6, 0.2, 1.0f},
        {false, 1.0, 0.1, 1.0f},
    };
    int frame = 0;
    for (const auto& step : frames) {
        clearView();
        if (step.covered)
            drawOccluder();
        f.render(camera_);
        EXPECT_EQ(f.seen, !step.covered) << "frame " << frame;
        EXPECT_TRUE(colourNear(rgb(centreX, centreY), grey(step.shown), 4)) << "frame " << frame;
        f.update(step.seconds);
        EXPECT_NEAR(f.alpha, step.alphaAfter, 1e-5f) << "frame " << frame;
        ++frame;
    }
}

// An env flare is a sun at the far plane: seen only where nothing was drawn, and only ahead.
TEST_F(FlareTest, AnEnvFlareBehindTheViewerIsNeverSeen)
{
    const struct {
        const char* label;
        Vec3 offset, look;
        bool seen;
    } cases[] = {
        {"ahead", {0, 0, -100}, {0, 0, -1}, true},
        {"behind", {0, 0, 100}, {0, 0, -1}, false},
        {"ahead of the view but behind the camera's look", {0, 0, -100}, {0, 0, 1}, false},
        {"sideways to the look counts as ahead", {0, 0, -100}, {1, 0, 0}, true},
    };
    for (const auto& c : cases) {
        Flare& f = readFlare("alpha 0 fade: 0.1 0.1\nenv V(0 0 -100)\n");
        // Overwriting offset after reading moves the sun without reading a new block.
        f.offset = c.offset;
        camera_.look = c.look;
        for (int frame = 0; frame < 3; ++frame) {
            clearView();
            f.render(camera_);
            EXPECT_EQ(f.seen, c.seen) << c.label;
            f.update(0.1);
        }
        // Over three frames of 0.1 seconds, alpha rises from 0 only when the flare was seen.
        EXPECT_EQ(f.alpha > 0.0f, c.seen) << c.label;
    }
}

TEST_F(FlareTest, LetterboxRowsHideIt)
{
    settings.WideScreen = true;
    // A 600-row window in widescreen keeps rows 75 to 525 for the scene, and the rows outside are
    // letterbox.
    computeDisplayGeometry(600, true);  // rows 75 to 525
    setSceneViewport();
    const struct {
        float across;  // of the picture's half height, from the middle
        bool seen;
    } cases[] = {{0.0f, true}, {0.98f, true}, {-0.98f, true}, {1.02f, false}, {-1.02f, false}, {1.5f, false}};
    for (const auto& c : cases) {
        // Through its own projection of width factor 1 the picture's half height is 0.9 at z = -1.
        Flare& f = readFlare("FOV 1\nenv V(0 " + std::to_string(90.0f * c.across) + " -100)\n");
        clearView();
        f.render(camera_);
        EXPECT_EQ(f.seen, c.seen) << c.across;
    }
}

TEST_F(FlareTest, FlickerHidesTheDarkPartOfEveryCycle)
{
    // flash 0 gives a dark part of 0.6 and a cycle of 1.2 sixths. The clock reads 0.06 (reset to
    // 0), 0.54, 0.66, 1.14 and 1.26 (reset to 0), then 0.66, so only 0.66 and 1.14 are at or past
    // the dark part.
    Flare& f = readFlare("env V(0 0 -100)\nflash 0)\n");
    const struct {
        double seconds;
        bool seen;
    } steps[] = {{0.01, false}, {0.09, false}, {0.02, true}, {0.08, true}, {0.02, false}, {0.11, true}};
    int frame = 0;
    for (const auto& step : steps) {
        f.update(step.seconds);
        clearView();
        f.render(camera_);
        EXPECT_EQ(f.seen, step.seen) << "frame " << frame << " clock " << f.flashTimer;
        ++frame;
    }
}

TEST_F(FlareTest, FocusDimsItUnlessTheCameraLooksAlongItsOffset)
{
    const struct {
        float cosine;
        double strength;
    } cases[] = {{1.0f, 1.0}, {0.95f, 0.5}, {0.9f, 0.0}, {0.5f, 0.0}};
    Flare& f = readFlare(std::string(plainFlare) + "env V(0 0 -100)\nfocus 0.9)\n");
    for (const auto& c : cases) {
        // A unit look whose dot product with the offset direction (0, 0, -1) equals the case's
        // cosine.
        camera_.look = {std::sqrt(1.0f - c.cosine * c.cosine), 0.0f, -c.cosine};
        clearView();
        f.render(camera_);
        EXPECT_TRUE(colourNear(rgb(centreX, centreY), grey(c.strength), 4)) << "cosine " << c.cosine;
    }
}

TEST_F(FlareTest, SizeTenOnAScreen1600WideDrawsASquare40Across)
{
    // Width is 1600 only while reading, so size becomes 20 but the view still renders at 800.
    settings.Width = 1600;
    Flare& f = readFlare(std::string(plainFlare) + "env V(0 0 -100)\n");
    settings.Width = 800;
    ASSERT_EQ(f.size, 20.0f);
    clearView();
    f.render(camera_);
    for (int side : {-1, 1}) {
        // Half side 20: pixels 18 out lie inside the square and pixels 22 out lie outside it.
        EXPECT_TRUE(colourNear(rgb(centreX + side * 18, centreY), grey(1.0)));
        EXPECT_TRUE(colourNear(rgb(centreX, centreY + side * 18), grey(1.0)));
        EXPECT_EQ(rgb(centreX + side * 22, centreY), black);
        EXPECT_EQ(rgb(centreX, centreY + side * 22), black);
    }
}

// The square turns by 90 degrees times the cosine between its place and the orient point's
// direction from the centre; a 40 x 20 rectangle shows the turn.
TEST_F(FlareTest, OrientTurnsTheSquareByTheScreenPosition)
{
    const struct {
        const char* label;
        const char* line;
        bool turned;
    } cases[] = {
        {"no orient", "", false},
        {"orient point along the flare's place: a quarter turn", "orient V(800 600 0)\n", true},
        {"orient point across it: no turn", "orient V(100 700 0)\n", false},
        {"orient point at the centre has no direction: no turn", "orient V(400 300 0)\n", false},
    };
    for (const auto& c : cases) {
        // xy 2 stretches the square to 40 x 20 pixels. A pixel 15 out is inside along the long
        // side and outside along the short side, which tells wide from tall.
        Flare& f = readFlare(std::string(plainFlare) + "xy 2\nenv V(0 0 -100)\n" + c.line);
        clearView();
        f.render(camera_);
        const bool wide = colourNear(rgb(centreX + 15, centreY), grey(1.0)) && rgb(centreX, centreY + 15) == black;
        const bool tall = colourNear(rgb(centreX, centreY + 15), grey(1.0)) && rgb(centreX + 15, centreY) == black;
        EXPECT_TRUE(c.turned ? tall : wide) << c.label;
    }
}

TEST_F(FlareTest, RidesOnItsParentAndHidesWithIt)
{
    const ObjectList list = read("sphere\nbegin p\nposition V(10 0 -50)\nend\n"
                                 "flare\nbegin\nparent p V(0 0 0)\n" +
                                 std::string(plainFlare) + "end\n");
    ASSERT_EQ(list.size(), 2u);
    Flare& f = lastFlare(list);
    // A hidden parent's flare tests nothing either: seen keeps its last result.
    for (bool active : {false, true}) {
        // While the parent is inactive the flare neither draws nor tests, so seen keeps its
        // starting false. Once active it draws at the parent's position.
        list.front()->active = active;
        clearView();
        f.render(camera_);
        EXPECT_EQ(f.seen, active);
        EXPECT_TRUE(colourNear(rgb(screenX(10, -50), screenY(0, -50)), active ? grey(1.0) : black)) << active;
    }
}

struct GhostCase {
    const char* label;
    float across;  // the flare's place across the screen, -1 to 1
    int x;         // a pixel of the middle row
    std::array<int, 3> expected;
};

void PrintTo(const GhostCase& c, std::ostream* out) { *out << c.label; }

// Lens pictures 0 white, 1 green, 2 red; ghosts have the base half-side 100. Each ghost adds
// (0.5, 0.5, i / 10) at a fifth of its strength: 25.5 per channel from a white picture; the green
// picture takes the red away from ghost 5.
const GhostCase ghostCases[] = {
    {"at the centre all ten stack", 0.0f, 400, {230, 77, 41}},
    {"the two largest reach 45 pixels out", 0.0f, 445, {51, 0, 0}},
    {"the largest alone reaches 75 pixels out", 0.0f, 475, {26, 0, 0}},
    {"none reaches 110 pixels out", 0.0f, 510, {0, 0, 0}},
    {"the last ghost lies 1.8 times the way to the centre", 0.5f, 240, {26, 0, 0}},
    {"three ghosts overlap near the flare", 0.5f, 558, {77, 26, 5}},
};

class FlareGhosts : public FlareTest, public ::testing::WithParamInterface<GhostCase> {};

TEST_P(FlareGhosts, LieAlongTheLineThroughTheCentre)
{
    // The sun's x is scaled by frustumHalfWidth, so across 1 reaches the screen edge through the
    // flare's FOV 1 projection.
    const GhostCase& c = GetParam();
    // The focus fade leaves the square out; the ghosts do not fade with it.
    Flare& f = readFlare("alpha 1 fade: 0.1 0.1\nFOV 1\nfocus 0.9)\nenv V(" +
                         std::to_string(100.0f * c.across * frustumHalfWidth) +
                         " 0 -100)\nlenseffect\n\tsize 100\n\ttexture textures\\white.jpg\n"
                         "\ttexture textures\\green.jpg\n\ttexture textures\\red.jpg\n");
    // Looking along y puts the offset at a cosine of 0, below the focus 0.9, so only the ghosts
    // show.
    camera_.look = {0, 1, 0};
    clearView();
    f.render(camera_);
    // Each channel may differ by 7, which covers the rounding of the 25.5 steps. For example, nine
    // red-carrying ghosts at the centre give 229.5, about 230.
    EXPECT_TRUE(colourNear(rgb(c.x, centreY), c.expected, 7));
}

INSTANTIATE_TEST_SUITE_P(Cases, FlareGhosts, ::testing::ValuesIn(ghostCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
