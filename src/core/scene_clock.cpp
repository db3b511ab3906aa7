/*
 * Defines the scene clock and switches, starting at time 0 with fog off and dust on.
 */
#include "core/scene_clock.h"

float sceneTime = 0.0f;
bool fogEnabled = false;
bool dustEnabled = true;
