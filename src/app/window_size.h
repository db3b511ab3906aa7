#pragma once
// The drawing follows its window's size: Width, Height and the display geometry become the
// window's whenever they differ (a display that refused the mode, a host resizing its window).
#include "platform/platform.h"

// Before the GL state exists; returns whether the size changed.
bool adoptWindowSize(const platform::Window* window);
// While drawing: the scene viewport follows as well.
void followWindowSize(const platform::Window* window);
// Puts the pointer in the middle of the window, where the mouse-exit test measures from.
void centreCursor(platform::Window* window);
