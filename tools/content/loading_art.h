#pragma once
// The artwork of the loading picture: a planet's sunlit limb under a starry nebula with the
// title lettering, and the glow of its bright parts. The loading textures and the preview's
// picture are all painted from it.

#include "content/image.h"

namespace content {

// Painting size: the loading quad's 256 x 296 units at two pixels each.
constexpr int kLoadingArtWidth = 512;
constexpr int kLoadingArtHeight = 592;

struct LoadingArt {
    Image picture;
    Image glow;
};

// FONT is the title's TrueType font; without it the title is left out.
LoadingArt paintLoadingArt(const char* fontPath);

// Darkens a painting of the art's size towards its border over `band` pixels.
void fadeEdges(Image& image, float band);

} // namespace content
