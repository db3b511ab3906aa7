#pragma once
// Ship lines of the recipes. "ship NAME KIND ..." adds a leg (a shot of that kind) to the path of
// the dynamic object NAME; legs follow each other from the scene's start. "formation NAME follows
// LEADER offset F R U" flies NAME at that offset (ahead, right, up) in the leader's frame. A ship is
// named before a formation or a chase refers to it.
#include "content/scene_recipe.h"

#include <string>
#include <vector>

bool isShipLine(const std::string& word);

// Adds the line's leg or formation to the scene; on a fault returns false with what is wrong.
bool parseShipLine(const std::vector<std::string>& w, int line, SceneRecipe& scene, std::string& error);
