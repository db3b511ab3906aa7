#pragma once
// Star-field sky domes: equirectangular maps seen from inside the env sphere.

#include <cstdint>
#include <vector>

#include "content/image.h"
#include "content/texture_recipe.h"

namespace content {

struct DomeLook {
    uint32_t seed;
    float milkyWay;  // brightness of the galactic band
    Rgb nebula;      // main nebula colour; black for none
    Rgb nebulaEdge;  // the colour its thin outer parts take
    float nebulaAmount;
};

Image paintSkyDome(int width, int height, const DomeLook& look);

std::vector<TextureRecipe> domeRecipes();

} // namespace content
