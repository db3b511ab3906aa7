#pragma once
// Scene scripts: one camera flight each. A script gives the camera's keyframes, animates and shows
// dynamic objects, aims the camera, sets fog, dust and fades, and names the scene and world that
// follow, so scripts chain into an endless show.
#include "scene/scene_fades.h"

#include <cstdint>

class SceneDirector;

// Varies which numbered variant of the next scene plays; 0..10.
extern int32_t cycleCounter;

// The scene number a "next" picks when n is the highest allowed: cycleCounter modulo n + 1, and
// 0 when n is 0 or less.
int32_t pickSceneNumber(int32_t n);

// Reads and applies the script named by the director's scene directory and next scene name. A
// script that cannot be opened is reported (a message box once per name, and the log) and another
// numbered variant of the same scene is tried; when none opens, the scene is empty and the camera
// holds still.
void loadSceneScript(SceneDirector& director);
