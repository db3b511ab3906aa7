/*
 * Runs the saver's monitor enumeration and startup under SDL's dummy video driver, where a display
 * exists but no main window can be made, and checks the monitor records and log text each path
 * leaves. The fixture picks the driver through the environment before video starts, and it sets
 * the global settings that the startup log echoes, restoring them afterwards. The tests fill
 * SaverApp by hand to steer runSaver: a record without a handle is skipped, a record with one asks
 * for a window, and a host-window request ends before any mode is set.
 */
#include "app/saver_run.h"

#include "app/monitors.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

// SDL's display-less driver: one display, and no OpenGL, so no main window can be made.
class DummyVideo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The environment variable is set first because SDL chooses its video driver when video
        // starts.
        ASSERT_TRUE(platform::startVideo());
        // Taken before the overrides below, so TearDown can write the old values back and no test
        // sees another's settings.
        saved_ = settings;
        // These 800x600 and /somewhere values reappear in the expected log lines of runSaver.
        settings.Width = 800;
        settings.Height = 600;
        settings.Path = "/somewhere";
    }
    void TearDown() override
    {
        settings = saved_;
        platform::stopVideo();
        ::unsetenv("SDL_VIDEODRIVER");
    }
    Settings saved_;
};

TEST_F(DummyVideo, EachDisplayTakesARecordWithItsBounds)
{
    SaverApp app;
    enumerateMonitors(app);
    // There is one record per display the platform reports.
    ASSERT_EQ(app.monitorCount, uint32_t(platform::displayCount()));
    ASSERT_GE(app.monitorCount, 1u);
    const MonitorInfo& first = app.monitors[0];
    EXPECT_NE(first.monitorHandle, nullptr);
    EXPECT_EQ(first.displayIndex, 0);
    EXPECT_EQ(std::string(first.monitorName), platform::displayName(0));
    platform::Rect bounds;
    ASSERT_TRUE(platform::displayBounds(0, bounds));
    // Only sizes are compared: the record keeps edges, while the platform rect gives a width and a
    // height.
    EXPECT_EQ(first.monitorRect.right - first.monitorRect.left, bounds.width());
    EXPECT_EQ(first.monitorRect.bottom - first.monitorRect.top, bounds.height());
    // Enumeration alone makes no window.
    EXPECT_EQ(first.window, nullptr);
}

TEST_F(DummyVideo, AWindowThatCannotBeMadeEndsTheRunAtOnce)
{
    SaverApp app;
    // Two records, but only the second has a handle, so runSaver tries a single window, and that
    // fails on the dummy driver.
    app.monitorCount = 2;
    std::strcpy(app.monitors[1].monitorName, "second");
    app.monitors[1].monitorHandle = &app;  // the first record has none and is skipped
    app.monitors[1].monitorRect = MonitorRect{0, 0, 1280, 1024};
    LogCapture log;
    EXPECT_EQ(runSaver(app), 0);
    // The log ends right after the window line's dots, with no result and no newline, and runSaver
    // still returns 0.
    EXPECT_EQ(log.text(), "............... Start screensaver ...............\n"
                          "Path is </somewhere>\n"
                          "Set resolution: 800x600 ...done\n"
                          "Create window for monitor <second>:1280x1024...");
    EXPECT_EQ(app.monitors[1].window, nullptr);
}

TEST_F(DummyVideo, WithoutAUsedDisplayNoWindowIsMade)
{
    SaverApp app;
    app.monitorCount = 1;
    LogCapture log;
    EXPECT_EQ(runSaver(app), 0);
    EXPECT_EQ(log.text(), "............... Start screensaver ...............\n"
                          "Path is </somewhere>\n"
                          "Set resolution: 800x600 ...done\n");
}

TEST_F(DummyVideo, AHostWindowThatIsNotThereEndsTheRunWithoutTouchingTheDisplay)
{
    SaverApp app;
    app.monitorCount = 1;
    app.monitors[0].monitorHandle = &app;
    LogCapture log;
    // Window number 42 appears in hexadecimal in the log as 0x2a.
    EXPECT_EQ(runSaver(app, ShowWindow{ShowWindowKind::Host, false, 42}), 0);
    // No mode is set and no window is made on any display.
    EXPECT_EQ(log.text(), "............... Start screensaver ...............\n"
                          "Path is </somewhere>\n"
                          "Use host window <0x2a>...");
    EXPECT_EQ(app.monitors[0].window, nullptr);
    EXPECT_EQ(hostWindowName(0), "root");
}

}  // namespace
