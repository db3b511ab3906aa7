#pragma once
// Deep-sky billboards: spiral galaxies and nebula clouds, black at their borders.

#include <cstdint>
#include <vector>

#include "content/image.h"
#include "content/texture_recipe.h"

namespace content {

struct SpiralLook {
    uint32_t seed;
    int arms;
    float pitchDegrees;  // how open the arms wind
    float bar;           // length of the central bar (0: none), in half-sides
    Rgb armColour;
    Rgb knotColour;  // young star clusters along the arms
    Rgb coreColour;
};

// galaxies.cpp
Image paintSpiralGalaxy(int width, int height, const SpiralLook& look);

struct NebulaLook {
    uint32_t seed;
    Rgb inner;  // the dense, bright parts
    Rgb outer;  // the thin outer veils
};

// nebulae.cpp
Image paintNebula(int width, int height, const NebulaLook& look);

std::vector<TextureRecipe> galaxyRecipes();

} // namespace content
