#pragma once
// Shot lines of the recipes: a kind word, then parameter words each followed by its numbers. The
// camera's shots and the legs of a ship's path share them.
#include "content/scene_recipe.h"

#include <string>
#include <vector>

enum class ShotUse { Camera, Ship };

// Whether the word is a shot kind that `use` may fly (only the camera chases a ship).
bool isShotKind(const std::string& word, ShotUse use);

// Reads the shot whose kind word is w[kindAt]; a chase names its ship in the next word. On a fault
// returns false with what is wrong in error.
bool parseShot(const std::vector<std::string>& w, size_t kindAt, ShotUse use, Shot& shot, std::string& error);

// The whole word as a number.
bool readNumber(const std::string& word, double& value);
