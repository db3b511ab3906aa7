#pragma once
// A generated texture: its file name, full size and how it is laid out, with the painter that
// makes it at any size (the tests paint small ones).

#include <functional>
#include <string>
#include <vector>

#include "content/image.h"

namespace content {

enum class TextureLayout {
    SphereMap,  // equirectangular, wrapped on the unit sphere: seamless at u = 0 / 1, one colour per pole
    Sprite,     // drawn additively on a square: black at the borders
    Model,      // laid on models by their texture coordinates (hull atlases, detail and reflection maps)
};

struct TextureRecipe {
    std::string file;  // name inside textures/
    int width;
    int height;
    TextureLayout layout;
    int quality;  // JPEG quality
    std::function<Image(int width, int height)> paint;
};

// The command line of every texture generator: `PROGRAM OUT_DIR [FILE...]` paints the recipes
// (only the named ones when names follow) at full size into OUT_DIR. Returns the exit status.
int runTextureGenerator(int argc, char** argv, const std::vector<TextureRecipe>& recipes);

} // namespace content
