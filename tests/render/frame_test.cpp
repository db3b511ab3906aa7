#include "render/frame.h"

#include "core/scene_clock.h"
#include "objects/dust_field.h"
#include "objects/object_file.h"
#include "render/show_frame.h"
#include "scene/scene_director.h"
#include "scene/scene_fades.h"
#include "support/show_fixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// A world with one object in each of the four lists; the sky is also one of the world's own.
class FrameTest : public ShowGLTest {
protected:
    void SetUp() override
    {
        ShowGLTest::SetUp();
        appendObject(space_.firstPass, &sky_);
        appendObject(world_.objects, &planet_);
        appendObject(world_.objects, &sky_);
        appendObject(dynamicObjects, &ship_);
        appendObject(space_.postPass, &flare_);
    }
    static int windowsClosed;

    RecordingObject sky_{"sky"};
    RecordingObject planet_{"planet"};
    RecordingObject ship_{"ship"};
    RecordingObject flare_{"flare"};
    RecordingObject rock_{"rock"};
};

int FrameTest::windowsClosed = 0;

TEST_F(FrameTest, TheFourListsInOrderAndAnObjectListedTwiceDrawnTwice)
{
    currentWorld = &world_;
    drawFrame(0.02f);
    EXPECT_EQ(RecordingObject::calls(), (Calls{"render sky", "render planet", "render sky", "render ship", "render flare"}));
    EXPECT_EQ(firstPassFrameList, space_.firstPass);
    EXPECT_EQ(worldObjectsFrameList, world_.objects);
    EXPECT_EQ(postPassFrameList, space_.postPass);
}

TEST_F(FrameTest, AWorldWithoutEnvironmentDrawsItsOwnAndTheDynamicObjects)
{
    currentWorld = &world_;
    drawFrame(0.02f);
    World bare;
    appendObject(bare.objects, &rock_);
    currentWorld = &bare;
    RecordingObject::calls().clear();
    drawFrame(0.02f);
    EXPECT_EQ(RecordingObject::calls(), (Calls{"render rock", "render ship"}));
    // The last world's environment lists are not carried over.
    EXPECT_TRUE(firstPassFrameList.empty());
    EXPECT_TRUE(postPassFrameList.empty());
    currentWorld = nullptr;
}

TEST_F(FrameTest, NoCurrentWorldGivesABlackFrameAndCountsNothing)
{
    windowsClosed = 0;
    setFrameWindowListener([] { ++windowsClosed; });
    sceneFades[Fade::InFromWhite] = {0, 10};
    framesPerSecond = 7;
    closeFrameWindowNow();
    paintRed();
    drawFrame(0.02f);
    glFinish();
    const unsigned char* centre = gl_.pixel(400, 300);
    EXPECT_EQ(centre[0] + centre[1] + centre[2], 0);
    EXPECT_TRUE(RecordingObject::calls().empty());
    EXPECT_EQ(framesThisWindow, 0);
    EXPECT_EQ(framesPerSecond, 7);
    EXPECT_EQ(windowsClosed, 0);
}

TEST_F(FrameTest, FramesPerSecondIsTheCountOfTheLastClosedWindow)
{
    windowsClosed = 0;
    setFrameWindowListener([] { ++windowsClosed; });
    currentWorld = &world_;
    for (int frame = 0; frame < 3; ++frame)
        drawFrame(0.02f);
    EXPECT_EQ(framesPerSecond, 0);  // no window has closed yet
    EXPECT_EQ(framesThisWindow, 3);
    EXPECT_EQ(windowsClosed, 0);

    closeFrameWindowNow();
    drawFrame(0.02f);
    EXPECT_EQ(framesPerSecond, 3);  // the closing frame counts in the next window
    EXPECT_EQ(framesThisWindow, 1);
    EXPECT_EQ(windowsClosed, 1);
    drawFrame(0.02f);
    EXPECT_EQ(framesPerSecond, 3);
    EXPECT_EQ(windowsClosed, 1);
}

TEST_F(FrameTest, TheBarsStayBlackOverAWhiteFade)
{
    currentWorld = &world_;
    sceneFades[Fade::InFromWhite] = {0, 10};  // opaque white at track time 0
    director.trackTime = 0.0;
    for (const bool wideScreen : {true, false}) {
        SCOPED_TRACE(wideScreen);
        useDisplay(wideScreen);
        // A white clear too: black rows can only come from the bars.
        glClearColor(1, 1, 1, 1);
        drawFrame(0.02f);
        glFinish();
        EXPECT_EQ(gl_.pixel(400, 300)[0], 255);
        // 75 of 600 rows at the bottom and at the top.
        for (const int row : {2, 72, 527, 597})
            EXPECT_EQ(gl_.pixel(400, row)[0], wideScreen ? 0 : 255) << row;
    }
}

TEST_F(FrameTest, FadeWindowsOverTrackTime)
{
    const struct {
        Fade fade;
        float start, end;
        double t;
        float background;  // grey of the cleared scene
        int expected;      // red of the viewport's centre
    } cases[] = {
        {Fade::OutToWhite, 2, 4, 3.0, 0, 128},    // half way: half alpha
        {Fade::OutToWhite, 2, 4, 4.0, 0, 255},    // the end: opaque
        {Fade::OutToWhite, 2, 4, 4.01, 0, 0},     // past it: gone
        {Fade::InFromWhite, 2, 4, 3.0, 0, 128},
        {Fade::OutToBlack, 2, 4, 3.0, 1, 128},
        {Fade::InFromBlack, 2, 4, 2.0, 1, 0},
        {Fade::OutToWhite, 3, 3, 3.0, 0, 0},      // zero length: nothing, even at its instant
        {Fade::OutToBlack, 3, 3, 3.0, 1, 255},
    };
    currentWorld = &world_;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.fade) << " (" << c.start << ", " << c.end << ") at " << c.t);
        sceneFades.reset();
        sceneFades[c.fade] = {c.start, c.end};
        director.trackTime = c.t;
        glClearColor(c.background, c.background, c.background, 1);
        drawFrame(0.02f);
        glFinish();
        EXPECT_NEAR(gl_.pixel(400, 300)[0], c.expected, 2);
    }
}

TEST_F(FrameTest, TheFadesLeaveTheBlendingAsTheySetItUp)
{
    currentWorld = &world_;
    sceneFades[Fade::OutToBlack] = {0, 10};
    drawFrame(0.02f);
    GLint source = 0, destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

TEST_F(FrameTest, TheLightStandsFarBehindTheOriginThroughTheView)
{
    currentWorld = &world_;
    director.position = {0, 0, 100};
    director.look = {0, 0, -1};
    director.up = {0, 1, 0};
    drawFrame(0.02f);
    // Stored in eye coordinates: the view moved the world 100 units away from the eye.
    GLfloat light[4] = {};
    glGetLightfv(GL_LIGHT1, GL_POSITION, light);
    EXPECT_FLOAT_EQ(light[2], 99800.0f);
    EXPECT_FLOAT_EQ(light[3], 1.0f);
}

TEST_F(FrameTest, ShowFrameUpdatesWhatTheLastFrameDrew)
{
    currentWorld = &world_;
    showFrame(0.5);
    // The first frame's lists are still empty: only the dynamic objects move before the drawing.
    EXPECT_EQ(RecordingObject::calls(), (Calls{"update ship", "render sky", "render planet", "render sky",
                                               "render ship", "render flare"}));
    RecordingObject::calls().clear();
    showFrame(0.25);
    EXPECT_EQ(RecordingObject::calls(), (Calls{"update sky", "update planet", "update sky", "update ship",
                                               "update flare", "render sky", "render planet", "render sky",
                                               "render ship", "render flare"}));
    EXPECT_EQ(flare_.lastSeconds, 0.25);
    EXPECT_EQ(sceneTime, 0.75f);
}

TEST_F(FrameTest, ShowFrameRunsTheSceneClockByTheTimeScale)
{
    timeScale = 2.5f;
    showFrame(0.5);
    EXPECT_EQ(sceneTime, 1.25f);
    EXPECT_EQ(ship_.lastSeconds, 0.5);  // the objects get the frame's own time
}

// One speck of dust 40 units before the camera, drifting: drawn after the objects and under the
// fades, and moving only in the frames that draw it.
TEST_F(FrameTest, TheDustIsDrawnUnderTheFadesAndMovesOnlyWhileSwitchedOn)
{
    const struct {
        const char* label;
        bool dust;
        FadeWindow toBlack;
        bool seen;
        bool moved;
    } cases[] = {
        {"switched on", true, {}, true, true},
        {"switched off: frozen", false, {}, false, false},
        {"under an opaque black fade", true, {-10, 0}, false, true},
    };
    const bool savedEnabled = dustEnabled;
    currentWorld = &world_;
    director.trackTime = 0.0;
    glMatrixMode(GL_PROJECTION);
    glFrustum(-1, 1, -1, 1, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        dustField.mode = ParticleMode::Dust;
        dustField.generateParticles(1);
        const Vec3 start = director.position + Vec3(0, 0, -40);
        dustField.positions[0] = start;
        dustField.velocities[0] = {0.01f, 0, 0};
        dustField.accelerations[0] = {};
        dustEnabled = c.dust;
        sceneFades[Fade::OutToBlack] = c.toBlack;
        drawFrame(0.02f);
        glFinish();
        EXPECT_EQ(gl_.pixel(400, 300)[0] > 50, c.seen);
        EXPECT_EQ(dustField.positions[0] != start, c.moved);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    dustEnabled = savedEnabled;
}

}  // namespace
