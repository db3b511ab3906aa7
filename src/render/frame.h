#pragma once
// One frame of the show: the current world's lists copied and drawn in their fixed order, then
// the fades, the letterbox bars, the clock and the frames-per-second count.
#include "objects/object_list.h"

#include <cstdint>

class SceneDirector;

// The current world's lists as the last drawn frame copied them; the next frame updates these.
extern ObjectList firstPassFrameList;
extern ObjectList worldObjectsFrameList;
extern ObjectList postPassFrameList;

extern int32_t framesThisWindow;
extern int32_t framesPerSecond;  // frames of the last completed one-second window; 0 before

// Called whenever a one-second window closes (the main loop restarts its mouse total there).
using FrameWindowListener = void (*)();
void setFrameWindowListener(FrameWindowListener listener);

// Clears, then (with a current world) copies its lists, draws the four lists through the director's
// view, and the fades, bars, clock and count on top. Without a current world the frame stays black
// and nothing is counted.
void drawFrame(float frameSeconds);
// The scene fades active at the director's track time over the scene viewport; a window of zero
// length draws nothing.
void drawFades(const SceneDirector& director);
