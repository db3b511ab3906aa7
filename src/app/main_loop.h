#pragma once
// The running show: a non-blocking event pump that draws a frame whenever no event waits.
#include "app/show_window.h"
#include "platform/platform.h"

// Runs until an exit rule fires, a close or quit arrives, or a stop signal came. In a host's window
// no input is an exit rule.
void runMainLoop(platform::Window* mainWindow, ShowWindowKind kind = ShowWindowKind::FullScreen);

// One frame: the exit tests, the window's size, the frame time, the show's step (scene, updates,
// aim, drawing) and the swap. Returns whether the show goes on; the frame in which an exit fires
// is still drawn.
bool frameStep(platform::Window* mainWindow, ShowWindowKind kind = ShowWindowKind::FullScreen);

// The frame's time step as the last frameStep measured it, in seconds.
double lastFrameSeconds();
