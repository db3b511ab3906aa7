/*
 * Checks SceneDirector, which holds the camera's position, look and up vectors, a camera track,
 * the scene directory and the next scene's name, and moves the camera from the track each frame.
 * updateCamera evaluates the track at the shared sceneTime and resets that clock when the track
 * ends. startShow and advanceScene drive this together with scene loading, the choice of world
 * from the catalogue, the settings' time scale and the random draws. Tests build scripts with
 * flight, store them in the fixture's archive under the scene directory, step frames, and read the
 * pose and shared globals such as sceneTime, timeScale, currentWorld and cycleCounter.
 */
#include "scene/scene_director.h"

#include "core/random.h"
#include "core/scene_clock.h"
#include "core/settings.h"
#include "scene/scene_script.h"
#include "scene/world_catalogue.h"
#include "support/offscreen_gl.h"
#include "support/scene_fixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Both nonzero components of a quarter turn about z.
const float halfRoot2 = std::sqrt(0.5f);

// A script with a camera flight from `from` to `to` over `seconds`, then the given commands.
std::string flight(Vec3 from, Vec3 to, float seconds, const std::string& commands = "")
{
    // Builds one key with the identity orientation. std::to_string writes each float with six
    // decimals, and the script reader parses them back.
    auto key = [](float time, Vec3 p) {
        return "keyframe\ntime " + std::to_string(time) + "\nposition V(" + std::to_string(p.x) + " " +
               std::to_string(p.y) + " " + std::to_string(p.z) + ")\nquaternion Q(0 0 0 1)\nend\n";
    };
    // Commands go after ENDKEYS and before end, so they stay inside the scene.
    return "scene\nKEYFRAMES\n" + key(0, from) + key(seconds, to) + "ENDKEYS\n" + commands + "end\n";
}

class SceneDirectorTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        director_.setSceneDir("s\\");
        // Scene loads resolve to s\a0.txt, the name the tests add to the archive.
        director_.setNextScene("a0.txt");
    }
    SceneDirector director_;
};

TEST_F(SceneDirectorTest, ConstructionAndLoadingPlace)
{
    const SceneDirector fresh;
    EXPECT_EQ(fresh.up, Vec3(0, 1, 0));
    EXPECT_EQ(fresh.look, Vec3(0, 0, -1));
    EXPECT_EQ(fresh.position, Vec3(0, 0, 0));
    EXPECT_EQ(fresh.trackTime, 0.0);
    EXPECT_STREQ(fresh.sceneDir, "");
    EXPECT_STREQ(fresh.nextScene, "");
    EXPECT_FALSE(fresh.trackEnded);
    EXPECT_FALSE(fresh.worldPending);
    EXPECT_EQ(fresh.orientTarget, nullptr);

    director_.position = {5, 5, 5};
    director_.look = {1, 0, 0};
    director_.up = {0, 0, 1};
    // The previous pose is discarded: the camera goes 1500 along +z, looking back toward the
    // origin with +y up.
    placeCameraForLoading(director_);
    EXPECT_EQ(director_.position, Vec3(0, 0, 1500));
    EXPECT_EQ(director_.look, Vec3(0, 0, -1));
    EXPECT_EQ(director_.up, Vec3(0, 1, 0));
}

TEST_F(SceneDirectorTest, TrackGivesPositionLookAndUp)
{
    director_.cameraTrack = makeTrack({{0, {0, 0, 0}}, {10, {10, 0, 0}}});
    sceneTime = 5.0f;
    // trackTime takes sceneTime. Two keys 10 units apart, each with gradient (10,0,0), make the
    // hermite 10u, so 5 s gives x = 5.
    director_.updateCamera();
    EXPECT_EQ(director_.trackTime, 5.0);
    expectVecNear(director_.position, {5, 0, 0});
    // The track's frame looks along +x with +z up.
    expectVecNear(director_.look, {1, 0, 0});
    expectVecNear(director_.up, {0, 0, 1});

    // A quarter turn about z looks along +y.
    director_.cameraTrack = makeTrack({{0, {}, {0, 0, halfRoot2, halfRoot2}}, {10, {}, {0, 0, halfRoot2, halfRoot2}}});
    // Identity maps to look +x and up +z, so a quarter turn about z carries look to +y and leaves
    // up on +z.
    director_.updateCamera();
    expectVecNear(director_.look, {0, 1, 0});
    expectVecNear(director_.up, {0, 0, 1});
}

TEST_F(SceneDirectorTest, EmptyTrackChangesNothingAndNeverEnds)
{
    director_.position = {1, 2, 3};
    // With no keys, the pose, the end flag and the clock are all left alone, even at 99 s.
    sceneTime = 99.0f;
    director_.updateCamera();
    EXPECT_EQ(director_.position, Vec3(1, 2, 3));
    EXPECT_FALSE(director_.trackEnded);
    EXPECT_EQ(sceneTime, 99.0f);
}

TEST_F(SceneDirectorTest, EndOfTrackRestartsTheClock)
{
    director_.cameraTrack = makeTrack({{0, {1, 0, 0}}, {5, {2, 0, 0}}, {10, {3, 0, 0}}});
    // 10 s is the last key: the track ends, the clock returns to 0 and the camera already stands
    // on the first key.
    sceneTime = 10.0f;
    director_.updateCamera();
    EXPECT_TRUE(director_.trackEnded);
    EXPECT_EQ(sceneTime, 0.0f);
    EXPECT_EQ(director_.trackTime, 0.0);
    expectVecNear(director_.position, {1, 0, 0});
}

TEST_F(SceneDirectorTest, FrozenKeyHoldsPositionAndKeepsTheLastAim)
{
    const Quat turned(0, 0, halfRoot2, halfRoot2);
    director_.cameraTrack = makeTrack({{0, {0, 0, 0}}, {5, {7, 0, 0}, turned, true}, {8, {9, 0, 0}, turned}, {12, {9, 0, 0}, turned}});
    // The aim taken at 4 s, before the frozen key, is what the frozen stretch must keep.
    sceneTime = 4.0f;
    director_.updateCamera();
    const Vec3 look = director_.look, up = director_.up;
    const Quat orientation = director_.orientation;
    for (const float t : {5.0f, 6.0f, 7.9f}) {
        sceneTime = t;
        director_.updateCamera();
        EXPECT_EQ(director_.position, Vec3(7, 0, 0));
        EXPECT_EQ(director_.look, look);
        EXPECT_EQ(director_.up, up);
        EXPECT_EQ(director_.orientation, orientation);
    }
    // Past 8 s the freeze is over and the turned orientation shows: look along +y.
    sceneTime = 8.5f;
    director_.updateCamera();
    expectVecNear(director_.look, {0, 1, 0});
}

TEST_F(SceneDirectorTest, OrientFollowsTheObjectAndKeepsTheTracksUp)
{
    StillObject& target = addDynamic("moon", {0, 10, 0});
    archive_.add("s\\a0.txt", flight({0, 0, 0}, {10, 0, 0}, 10, "orient moon\n"));
    // Loads a flight along x whose commands include orient at the moon.
    director_.loadSceneScript();
    sceneTime = 0.0f;
    director_.updateCamera();
    // aimCamera runs after updateCamera. It turns look toward the orient target, while up stays
    // the track's +z.
    director_.aimCamera();
    expectVecNear(director_.look, {0, 1, 0});
    expectVecNear(director_.up, {0, 0, 1});
    // The move is seen on the next frame. At 5 s the camera is at (5,0,0), so look is (10,0,5) -
    // (5,0,0) = (5,0,5), normalised.
    target.position = {10, 0, 5};
    sceneTime = 5.0f;
    director_.updateCamera();
    director_.aimCamera();
    expectVecNear(director_.look, normalised(Vec3(5, 0, 5)));
}

TEST_F(SceneDirectorTest, CrosslookStandsBehindTheFirstObject)
{
    addDynamic("a", {10, 0, 0});
    addDynamic("b", {10, 0, 100});
    addDynamic("c", {0, 0, 0});
    // a is at (10,0,0) and b at (10,0,100), so a-to-b runs along +z, and standing 50 behind a
    // gives (10,0,-50).
    archive_.add("s\\a0.txt", flight({500, 500, 500}, {600, 0, 0}, 10, "orient c\ncrosslook a b 50\n"));
    director_.loadSceneScript();
    sceneTime = 3.0f;
    director_.updateCamera();
    director_.aimCamera();
    // 50 units from a on the side away from b, looking from a toward b; overrides orient and track.
    expectVecNear(director_.position, {10, 0, -50});
    expectVecNear(director_.look, {0, 0, 1});
}

TEST_F(SceneDirectorTest, TimeScaleTwoHalvesTheFlight)
{
    // Setting 2 gives a clock factor of 2, as TimeScaleSetting lists.
    settings.TimeScale = 2;
    settings.Galaxy = true;
    // All three galaxy worlds share s\, so whichever one is drawn reads the same scene files.
    addWorld("blue_galaxy", "s\\");
    addWorld("green_galaxy", "s\\");
    addWorld("red_galaxy", "s\\");
    // Every possible first scene is the same flight that names next as its successor. The file
    // number of the successor varies (see ThreeDrawsInOrder), so both next0 and next1 exist.
    for (int n = 0; n < 4; ++n)
        archive_.add("s\\scene" + std::to_string(n) + ".txt", flight({0, 0, 0}, {10, 0, 0}, 10, "next next\n"));
    archive_.add("s\\next0.txt", flight({100, 0, 0}, {200, 0, 0}, 10));
    archive_.add("s\\next1.txt", flight({100, 0, 0}, {200, 0, 0}, 10));
    startShow(director_);
    EXPECT_EQ(timeScale, 2.0f);
    for (int frame = 1; frame <= 4; ++frame) {
        // Each 1 s frame adds 2 to sceneTime. With positions 0 and 10 and both gradients 10, the
        // hermite is exactly 10u, so x equals sceneTime.
        advanceScene(director_, 1.0);
        EXPECT_EQ(sceneTime, 2.0f * frame);
        expectVecNear(director_.position, {2.0f * frame, 0, 0}, 1e-4f);
    }
    // The fifth second reaches 10: the next scene's first pose in the same frame.
    advanceScene(director_, 1.0);
    // The first track ended at 10 within this frame; the clock went back to 0, and the successor
    // was loaded and evaluated at 0 in that same frame.
    EXPECT_EQ(sceneTime, 0.0f);
    EXPECT_FALSE(director_.trackEnded);
    expectVecNear(director_.position, {100, 0, 0});
    // Either successor file ends at (200,0,0).
    EXPECT_EQ(director_.cameraTrack.back()->position, Vec3(200, 0, 0));
}

TEST_F(SceneDirectorTest, TimeScaleSetting)
{
    // Each step of the setting adds 0.5 to a base of 1.
    const struct {
        uint32_t setting;
        float scale;
    } cases[] = {{0, 1.0f}, {1, 1.5f}, {2, 2.0f}, {3, 2.5f}};
    for (const auto& c : cases) {
        settings.TimeScale = c.setting;
        // The same director is started once per case, and each case expects its own setting's
        // scale.
        startShow(director_);
        EXPECT_EQ(timeScale, c.scale);
    }
}

// Every galaxy world and every first-scene number exists, each naming the same successor.
class StartShowTest : public SceneDirectorTest {
protected:
    // Every galaxy world gets scene0 to scene3, each switching to world elsewhere, so the checks
    // depend only on the random draws.
    void SetUp() override
    {
        SceneDirectorTest::SetUp();
        addWorld("elsewhere", "else\\");
        for (const char* galaxy : {"blue_galaxy", "green_galaxy", "red_galaxy"}) {
            addWorld(galaxy, (std::string(galaxy) + "\\").c_str());
            for (int n = 0; n < 4; ++n)
                archive_.add(std::string(galaxy) + "\\scene" + std::to_string(n) + ".txt",
                             flight({1, 0, 0}, {2, 0, 0}, 10, "world elsewhere\nnext after\n"));
        }
        archive_.add("else\\after0.txt", flight({50, 0, 0}, {60, 0, 0}, 10));
        archive_.add("else\\after1.txt", flight({50, 0, 0}, {60, 0, 0}, 10));
    }
};

TEST_F(StartShowTest, ThreeDrawsInOrder)
{
    const char* galaxies[] = {"blue_galaxy", "green_galaxy", "red_galaxy"};
    // Static so the lambda can reach it without a capture.
    static std::string firstScene;
    SceneListener listener;
    listener.sceneLoaded = [](const char* name, float) { firstScene = name; };
    setSceneListener(listener);
    settings.Galaxy = true;
    for (const uint32_t seed : {1u, 77u, 4028364353u, 2708534849u, 123456789u}) {
        SCOPED_TRACE(seed);
        // Draws the values the test expects startShow to draw, in scene, galaxy, cycle order, then
        // reseeds so that startShow sees the same sequence.
        seedRandom(seed);
        const int scene = randomIndex(3.9f);
        const int galaxy = randomIndex(2.9f);
        const int cycle = randomIndex(3.8f);
        seedRandom(seed);
        // Cleared and set to 5 first, so the checks below show that startShow turned dust on and
        // reset the clock.
        dustEnabled = false;
        sceneTime = 5.0f;
        startShow(director_);
        EXPECT_TRUE(dustEnabled);
        EXPECT_EQ(sceneTime, 0.0f);
        EXPECT_EQ(cycleCounter, cycle);
        ASSERT_NE(currentWorld, nullptr);
        EXPECT_STREQ(currentWorld->name, galaxies[galaxy]);
        EXPECT_STREQ(director_.sceneDir, "else\\");  // the galaxy scene's "world" command
        // The successor's file number is the cycle draw modulo 2.
        EXPECT_STREQ(director_.nextScene, ("after" + std::to_string(cycle % 2) + ".txt").c_str());
        EXPECT_EQ(director_.cameraTrack.size(), 2u);
        EXPECT_EQ(firstScene, std::string(galaxies[galaxy]) + "\\scene" + std::to_string(scene) + ".txt");
    }
    // Reseeding with 1 leaves the generator in a known state for later tests.
    seedRandom(1);
}

TEST_F(StartShowTest, GalaxyOnPlaysTheGalaxySceneFirst)
{
    settings.Galaxy = true;
    startShow(director_);
    // Galaxy on: the galaxy scene's own track plays from 0.
    EXPECT_FALSE(director_.trackEnded);
    advanceScene(director_, 0.02);
    // A flight from 1 to 2 over 10 s has the hermite 1 + 0.1t, so 0.02 s gives 1.002.
    expectVecNear(director_.position, {1.002f, 0, 0}, 1e-4f);
    EXPECT_NE(std::string(currentWorld->name), "elsewhere");
}

TEST_F(StartShowTest, GalaxyOffShowsTheSuccessorFirst)
{
    settings.Galaxy = false;
    startShow(director_);
    // Galaxy off: startShow already marks the track ended, so the first frame switches to the
    // successor.
    EXPECT_TRUE(director_.trackEnded);
    advanceScene(director_, 0.02);
    // The first frame already shows the successor, in the world the galaxy scene named.
    ASSERT_NE(currentWorld, nullptr);
    EXPECT_STREQ(currentWorld->name, "elsewhere");
    // The clock runs on: the successor starts where the galaxy scene's clock stood.
    EXPECT_EQ(sceneTime, 0.02f);
    // The successor flies from 50 to 60 over 10 s, so 0.02 s gives 50.02.
    expectVecNear(director_.position, {50.02f, 0, 0}, 1e-4f);
    EXPECT_FALSE(director_.trackEnded);
}

TEST_F(SceneDirectorTest, StartingWorldFallsBack)
{
    World& first = addWorld("only", "only\\");
    archive_.add("only\\scene0.txt", flight({3, 0, 0}, {4, 0, 0}, 10));
    startShow(director_);
    // No world carries a galaxy name: the catalogue's first world plays.
    EXPECT_EQ(currentWorld, &first);
    EXPECT_STREQ(director_.sceneDir, "only\\");

    // An empty catalogue leaves no world; the camera holds still and nothing loops.
    worldCatalogue.clear();
    director_.position = {9, 9, 9};
    startShow(director_);
    EXPECT_EQ(currentWorld, nullptr);
    EXPECT_STREQ(director_.sceneDir, "");
    for (int frame = 0; frame < 3; ++frame)
        advanceScene(director_, 1.0);
    // Three 1 s frames later, the pose set by hand is still there.
    EXPECT_EQ(director_.position, Vec3(9, 9, 9));
}

TEST_F(SceneDirectorTest, TrackThatEndsAtOnceReloadsOncePerFrame)
{
    // The first key at 2: every load ends at once, one script a frame, never a loop within one.
    archive_.add("s\\a0.txt", "scene\nKEYFRAMES\nkeyframe\ntime 2\nend\nkeyframe\ntime 4\nend\nENDKEYS\nnext a\nend\n");
    static int loads;
    loads = 0;
    SceneListener listener;
    listener.sceneLoaded = [](const char*, float) { ++loads; };
    setSceneListener(listener);
    // The first load, then three frames. In each frame the new track ends at once and one more
    // load follows: 1 + 3 = 4.
    director_.loadSceneScript();
    for (int frame = 0; frame < 3; ++frame)
        advanceScene(director_, 0.5);
    EXPECT_EQ(loads, 4);
}

class DirectorViewTest : public SceneDirectorTest {
protected:
    // A 16 by 16 offscreen GL context, so applyView sets a real modelview matrix that can be read
    // back.
    OffscreenGL gl_{16, 16};
};

TEST_F(DirectorViewTest, ApplyViewLooksFromThePositionAlongLook)
{
    // Without a context the matrix read-back would mean nothing, so the test stops here.
    ASSERT_TRUE(gl_.ok());
    director_.position = {0, 0, 10};
    director_.look = {0, 0, -2};
    director_.up = {0, 1, 0};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The identity was loaded first, so the matrix read back is the view alone.
    director_.applyView();
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // Column-major. Looking down -z from (0,0,10) is only a translation of -10 in z, and look's
    // length of 2 does not change it.
    const GLfloat expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -10, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m[i], expected[i], 1e-5f) << i;

    // Looking along +x with +z up: the point one unit ahead lands on the eye's -z axis.
    director_.position = {1, 2, 3};
    director_.look = {1, 0, 0};
    director_.up = {0, 0, 1};
    glLoadIdentity();
    director_.applyView();
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    const float ahead[3] = {2, 2, 3};
    // Applies the column-major matrix to the point: eye z uses row 2 (elements 2, 6, 10, 14), x
    // row 0 and y row 1.
    const float z = m[2] * ahead[0] + m[6] * ahead[1] + m[10] * ahead[2] + m[14];
    const float x = m[0] * ahead[0] + m[4] * ahead[1] + m[8] * ahead[2] + m[12];
    const float y = m[1] * ahead[0] + m[5] * ahead[1] + m[9] * ahead[2] + m[13];
    EXPECT_NEAR(z, -1.0f, 1e-5f);
    EXPECT_NEAR(x, 0.0f, 1e-5f);
    EXPECT_NEAR(y, 0.0f, 1e-5f);
}

}  // namespace
