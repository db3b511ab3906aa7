/*
 * Runs single frame steps and the whole main loop on the fixture's offscreen GL buffer, where no
 * events arrive. A sample pixel shows whether a frame was drawn: SetUp paints it red and a drawn
 * frame clears it. The tests check four things. A key ends the show only after its frame is drawn,
 * and objects are updated then rendered with the frame's seconds. The frame-window listener
 * restarts the mouse total, and a stop signal ends the loop before any frame.
 */
#include "app/main_loop.h"

#include "app/input_state.h"
#include "core/settings.h"
#include "app/stop_signals.h"
#include "core/frame_timer.h"
#include "objects/object_file.h"
#include "render/frame.h"
#include "support/show_fixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Without a window the loop still draws into and "swaps" the offscreen buffer, and no events arrive.
class MainLoopTest : public ShowGLTest {
protected:
    // Input flags, the stop request and the timer are process-wide. They are reset on both sides
    // of each test so no test sees another's state. Starting the timer first gives
    // lastFrameSeconds a base.
    void SetUp() override
    {
        ShowGLTest::SetUp();
        resetInputState();
        clearStopRequest();
        frameTimer.start();
        paintRed();
    }
    void TearDown() override
    {
        resetInputState();
        clearStopRequest();
        ShowGLTest::TearDown();
    }
    // A zero red channel means the red paint from SetUp was cleared by a frame.
    bool cleared() const { return gl_.pixel(400, 300)[0] == 0; }
};

TEST_F(MainLoopTest, TheFrameInWhichAKeyEndsTheShowIsStillDrawn)
{
    // A set key flag makes frameStep return false, yet glFinish and the pixel show the frame was
    // still drawn and timed.
    keyFlags[0] = 1;
    EXPECT_FALSE(frameStep(nullptr));
    glFinish();
    EXPECT_TRUE(cleared());
    EXPECT_GE(lastFrameSeconds(), 0.0);
}

TEST_F(MainLoopTest, AFrameWithoutInputGoesOn)
{
    EXPECT_TRUE(frameStep(nullptr));
    glFinish();
    EXPECT_TRUE(cleared());
}

TEST_F(MainLoopTest, AFrameStepMovesAndDrawsTheShow)
{
    RecordingObject ship("ship");
    appendObject(dynamicObjects, &ship);
    currentWorld = &world_;
    EXPECT_TRUE(frameStep(nullptr));
    EXPECT_EQ(RecordingObject::calls(), (std::vector<std::string>{"update ship", "render ship"}));
    EXPECT_EQ(ship.lastSeconds, lastFrameSeconds());
    EXPECT_EQ(framesThisWindow, 1);
}

TEST_F(MainLoopTest, TheMouseTotalRestartsWithTheFrameWindowListener)
{
    setFrameWindowListener(resetMouseTotal);  // as the saver run sets it
    currentWorld = &world_;
    mouseTotal = 5.0f;
    EXPECT_TRUE(frameStep(nullptr));
    // The total survives while the frame window stays open. closeFrameWindowNow makes the next
    // frame fire the listener, which zeroes it.
    EXPECT_EQ(mouseTotal, 5.0f);  // the window is still open
    closeFrameWindowNow();
    EXPECT_TRUE(frameStep(nullptr));
    EXPECT_EQ(mouseTotal, 0.0f);
}

TEST_F(MainLoopTest, TheLoopEndsAfterTheFrameInWhichAnExitFired)
{
    keyFlags[0] = 1;
    runMainLoop(nullptr);
    glFinish();
    EXPECT_TRUE(cleared());
}

TEST_F(MainLoopTest, AStopSignalEndsTheLoopBeforeAnotherFrame)
{
    installStopSignals();
    // raise runs the installed handler before it returns, so the stop request is set before the
    // loop starts. The pixel staying red proves no frame ran.
    std::raise(SIGTERM);
    runMainLoop(nullptr);
    glFinish();
    EXPECT_FALSE(cleared());
    // Restores default handling of the three signals so later tests are not affected by this
    // handler.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

}  // namespace
