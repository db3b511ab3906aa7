#pragma once
// Lights and specks drawn additively: star and sun glows, the flare and its lens elements, the
// engine flame and spark sprites. All black at their borders.

#include <vector>

#include "content/image.h"
#include "content/texture_recipe.h"

namespace content {

Image paintStarGlow(int width, int height);
Image paintSunGlow(int width, int height);
Image paintFlare(int width, int height);
Image paintLensRing(int width, int height);
Image paintLensHexagon(int width, int height);
Image paintLensDisc(int width, int height);
Image paintFlameSpeck(int width, int height);
Image paintSpark(int width, int height);

std::vector<TextureRecipe> spriteRecipes();

} // namespace content
