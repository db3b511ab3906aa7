/*
 * Tests loading, drawing and releasing the saver's content from an in-memory script archive. The
 * archive holds one environment and three galaxy worlds, each with four scenes of two keyframes at
 * times 0 and 5. Loading runs prepareDustAndDirector, then loadEnvironmentList, then
 * loadStaticObjects; worlds point into environments loaded earlier. chooseStart then picks a
 * galaxy world and its camera track, and drawFrame fills the per-pass frame lists. releaseContent
 * empties every list and clears currentWorld.
 */
#include "app/saver_content.h"

#include "app/input_state.h"
#include "core/scene_clock.h"
#include "core/settings.h"
#include "objects/dust_field.h"
#include "objects/object_file.h"
#include "render/frame.h"
#include "scene/scene_director.h"
#include "scene/scene_script.h"
#include "support/log_capture.h"
#include "support/scene_fixture.h"
#include "support/show_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three galaxy worlds in one environment, every first scene a short flight.
class SaverContentTest : public ShowGLTest {
protected:
    void SetUp() override
    {
        ShowGLTest::SetUp();
        // These globals are saved here and restored in TearDown, whatever a test does to them.
        saved_.cycleCounter = cycleCounter;
        saved_.pendingWorld = pendingWorld;
        saved_.dustEnabled = dustEnabled;
        // Both lists are cleared so the loads start empty.
        worldCatalogue.clear();
        environmentList.clear();
        archive_.add("env.txt", "env space\nend\nENV_END\n");
        std::string worlds;
        for (const std::string galaxy : {"blue_galaxy", "green_galaxy", "red_galaxy"}) {
            // Each world names the space environment and a scene folder ending in a backslash. The
            // archive keys use the same separator, e.g. red_galaxy\scene0.txt.
            worlds += "world " + galaxy + "\nenv space\nscenedir " + galaxy + "\\\nend\n";
            for (int n = 0; n < 4; ++n)
                archive_.add(galaxy + "\\scene" + std::to_string(n) + ".txt",
                             "scene\nKEYFRAMES\nkeyframe\ntime 0\nend\nkeyframe\ntime 5\nend\nENDKEYS\nend\n");
        }
        archive_.add("worlds.txt", worlds + "WORLD_END\n");
    }
    void TearDown() override
    {
        // Content is released before the globals and GL fixture are restored, so nothing outlives
        // the fixture.
        releaseContent();
        cycleCounter = saved_.cycleCounter;
        pendingWorld = saved_.pendingWorld;
        dustEnabled = saved_.dustEnabled;
        ShowGLTest::TearDown();
    }

    ScriptArchive archive_;

private:
    // The trailing {} zero-initialises the saved values until SetUp fills them.
    struct {
        int32_t cycleCounter;
        World* pendingWorld;
        bool dustEnabled;
    } saved_{};
};

TEST_F(SaverContentTest, TheLoadingStepsReadTheEnvironmentsThenTheWorlds)
{
    // A non-default position makes the reset to (0, 0, 1500) visible.
    director.position = {1, 2, 3};
    LogCapture log;
    prepareDustAndDirector();
    loadEnvironmentList();
    loadStaticObjects();
    // The archive holds no particle texture, so that load fails and is logged while loading goes
    // on.
    EXPECT_EQ(log.text(), "Load texture <textures\\particle.jpg> ...failed!\n"
                          "Load environment...done\n"
                          "Load static objects...done\n");
    EXPECT_EQ(director.position, Vec3(0, 0, 1500));
    EXPECT_EQ(dustField.mode, ParticleMode::Dust);
    EXPECT_EQ(dustField.count, 800);
    ASSERT_EQ(environmentList.size(), 1u);
    ASSERT_EQ(worldCatalogue.size(), 3u);
    // The world holds the address of the environment's list, not a copy of it.
    EXPECT_EQ(worldCatalogue[2]->firstPass, &environmentList[0]->firstPass);
    // The scene folder keeps the trailing backslash written in worlds.txt.
    EXPECT_STREQ(worldCatalogue[2]->sceneDir, "red_galaxy\\");
}

TEST_F(SaverContentTest, TheShowStartsInAGalaxyAndShutdownEmptiesEveryList)
{
    // With Galaxy on, the start is expected among the galaxy worlds.
    settings.Galaxy = true;
    loadEnvironmentList();
    loadStaticObjects();
    RecordingObject ship("ship"), sky("sky"), planet("planet"), flare("flare");
    appendObject(dynamicObjects, &ship);
    appendObject(environmentList[0]->firstPass, &sky);
    appendObject(environmentList[0]->postPass, &flare);
    // The same object goes into every world, so whichever world chooseStart picks has one object
    // to draw.
    for (auto& world : worldCatalogue)
        appendObject(world->objects, &planet);
    chooseStart();
    ASSERT_NE(currentWorld, nullptr);
    EXPECT_NE(std::string(currentWorld->name).find("_galaxy"), std::string::npos);
    // Two keyframes in the first scene give a camera track of size 2.
    EXPECT_EQ(director.cameraTrack.size(), 2u);
    EXPECT_FALSE(director.trackEnded);

    // The mouse movement is summed per frames-per-second window.
    mouseTotal = 5.0f;
    closeFrameWindowNow();
    // The window was closed, so this frame fires the listener. Each pass list then holds one
    // object: sky, planet or flare; the ship is dynamic and not in these lists.
    drawFrame(0.02f);
    EXPECT_EQ(mouseTotal, 0.0f);
    EXPECT_EQ(firstPassFrameList.size(), 1u);
    EXPECT_EQ(worldObjectsFrameList.size(), 1u);
    EXPECT_EQ(postPassFrameList.size(), 1u);

    releaseContent();
    EXPECT_TRUE(worldCatalogue.empty());
    EXPECT_TRUE(environmentList.empty());
    EXPECT_TRUE(dynamicObjects.empty());
    EXPECT_TRUE(firstPassFrameList.empty());
    EXPECT_TRUE(worldObjectsFrameList.empty());
    EXPECT_TRUE(postPassFrameList.empty());
    EXPECT_EQ(currentWorld, nullptr);
    // After shutdown a closing window no longer touches the input state.
    mouseTotal = 5.0f;
    // Gives drawFrame a world after release; reset to null below so TearDown does not act on the
    // fixture's world.
    currentWorld = &world_;
    closeFrameWindowNow();
    drawFrame(0.02f);
    EXPECT_EQ(mouseTotal, 5.0f);
    currentWorld = nullptr;
}

}  // namespace
