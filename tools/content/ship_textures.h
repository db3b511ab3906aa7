#pragma once
// Pictures for the ships and the station: hull atlases laid out as hull_atlas.h describes, a
// tiling panel detail map and a sphere-mapped chrome reflection.

#include <vector>

#include "content/image.h"
#include "content/texture_recipe.h"

namespace content {

Image paintFighterHull(int width, int height);
Image paintFreighterHull(int width, int height);
Image paintStationHull(int width, int height);
// Mid grey with darker seams and rivets, repeating across its edges, for modulating over hulls.
Image paintPanelDetail(int width, int height);
// A sphere map: the surroundings as a chrome ball reflects them.
Image paintChromeReflection(int width, int height);

std::vector<TextureRecipe> shipTextureRecipes();

} // namespace content
