#pragma once
// Equirectangular planet and moon maps, every feature sampled on the sphere itself.

#include <vector>

#include "content/image.h"
#include "content/texture_recipe.h"

namespace content {

// Rocky worlds (rocky_planets.cpp).
Image paintOceanWorld(int width, int height);
Image paintIceWorld(int width, int height);
Image paintDesertWorld(int width, int height);
Image paintLavaWorld(int width, int height);
// Gas and vapour (gas_planets.cpp): the gas giant and the white-on-black cloud layer.
Image paintGasGiant(int width, int height);
Image paintCloudLayer(int width, int height);
// Moons (moons.cpp).
Image paintGreyMoon(int width, int height);
Image paintIcyMoon(int width, int height);

std::vector<TextureRecipe> planetRecipes();

} // namespace content
