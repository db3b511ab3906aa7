#pragma once
// The scene script text: the "scene" line, the recipe's commands, a "set" line and keyframe block per
// ship, the camera's keyframe block and "end". Numbers have fixed decimals, so the same recipe always
// gives the same bytes.
#include "content/camera_track.h"

#include <string>

std::string writeSceneScript(const SceneRecipe& scene, const std::vector<CameraKey>& keys);
