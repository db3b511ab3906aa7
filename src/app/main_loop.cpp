/*
 * Drives the running show. runMainLoop handles one pending event per pass, or calls frameStep when
 * none waits. frameStep runs the exit tests, which are skipped in a host's window, then follows
 * the window size, times the frame, draws it and swaps buffers. The loop ends on a false result or
 * a stop request. loopWindow is shared so the cursor-centring callback can reach the window.
 */
#include "app/main_loop.h"

#include "app/input_state.h"
#include "app/settings.h"
#include "app/stop_signals.h"
#include "app/window_input.h"
#include "app/window_size.h"
#include "core/frame_timer.h"
#include "render/show_frame.h"

namespace {

platform::Window* loopWindow = nullptr;
double frameSeconds = 0.0;

void recentreCursor() { centreCursor(loopWindow); }

}  // namespace

double lastFrameSeconds() { return frameSeconds; }

bool frameStep(platform::Window* mainWindow, ShowWindowKind kind)
{
    loopWindow = mainWindow;
    // In a host's window the host owns the input: it stops the show with a signal.
    const bool running = kind == ShowWindowKind::Host || !runExitTests(settings.MouseExit, recentreCursor);
    // The window size is followed before drawing, so the frame uses the current size.
    followWindowSize(mainWindow);
    frameTimer.elapsed();
    frameTimer.start();
    frameSeconds = frameTimer.elapsedSeconds;
    showFrame(frameSeconds);
    platform::swapBuffers(mainWindow);
    return running;
}

void runMainLoop(platform::Window* mainWindow, ShowWindowKind kind)
{
    bool running = true;
    while (running && !stopRequested()) {
        platform::Event event;
        if (platform::pollEvent(event))
            running = dispatchEvent(event, mainWindow);
        else
            running = frameStep(mainWindow, kind);
    }
}
