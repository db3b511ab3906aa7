#pragma once
// Letterbox rows and frustum proportions, computed at start from the screen's size and WideScreen.
#include <cstdint>

extern uint32_t letterboxTop;
extern uint32_t letterboxBottom;
extern int32_t sceneViewportHeight;
extern float frustumHalfWidth;
extern float frustumHalfHeight;

// The proportions are those of a 4:3 screen; a width of another shape widens or narrows the
// frustum so that the scene keeps its proportions (0: a 4:3 screen).
void computeDisplayGeometry(uint32_t height, bool wideScreen, uint32_t width = 0);
