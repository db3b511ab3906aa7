/*
 * Checks the one-line reports written when a scene loads or the show switches world, the rule that
 * decides whether they are wanted, and the hook that sends them to standard error stamped with the
 * global sceneTime.
 */
#include "app/show_report.h"

#include "core/scene_clock.h"
#include "scene/scene_events.h"

#include <gtest/gtest.h>

namespace {

TEST(ShowReport, LineShapes)
{
    // Times print with two decimals, rounded, so 12.345678 becomes 12.35; an empty world name
    // leaves two spaces after the colon.
    EXPECT_EQ(sceneReportLine("blue\\scene2.txt", 0.0f), "scene: blue\\scene2.txt at 0.00 s");
    EXPECT_EQ(worldReportLine("blue_galaxy", 12.345678f), "world: blue_galaxy at 12.35 s");
    EXPECT_EQ(worldReportLine("", 0.5f), "world:  at 0.50 s");
}

TEST(ShowReport, TheOptionOrTheEnvironmentAsksForIt)
{
    // Each row gives the option, the environment value (null for unset) and the expected answer.
    // The option alone turns it on. With the option off, empty and 0 count as off, while 1 and yes
    // count as on.
    const struct {
        bool option;
        const char* environment;
        bool verbose;
    } cases[] = {
        {false, nullptr, false}, {false, "", false}, {false, "0", false}, {false, "1", true},
        {false, "yes", true},    {true, nullptr, true}, {true, "0", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(verboseRequested(c.option, c.environment), c.verbose)
            << c.option << " " << (c.environment ? c.environment : "(unset)");
}

TEST(ShowReport, ScenesAndWorldsGoToStandardErrorWithTheSceneClock)
{
    // sceneTime is global, so it is saved here and put back, just as the listener is removed once
    // output has been captured.
    const float savedTime = sceneTime;
    // This is installed before capture starts, and both reports then take their time, 1.5, from
    // sceneTime.
    reportShowOnStandardError();
    testing::internal::CaptureStderr();
    sceneTime = 1.5f;
    reportWorldSwitched("red_galaxy");
    reportSceneLoaded("red\\scene0.txt");
    const std::string written = testing::internal::GetCapturedStderr();
    // An empty listener unhooks the reports so that later tests write nothing to stderr.
    setSceneListener({});
    sceneTime = savedTime;
    EXPECT_EQ(written, "world: red_galaxy at 1.50 s\nscene: red\\scene0.txt at 1.50 s\n");
}

}  // namespace
