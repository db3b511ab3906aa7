#pragma once
// The loading picture's artwork, shared by every picture made from it: the night sky, a planet's
// sunlit limb with the sun rising over it, and the title lettering.

#include "content/image.h"

namespace content {

// Painting size: the loading quad's 256 x 296 units at two pixels each.
constexpr int kLoadingArtWidth = 512;
constexpr int kLoadingArtHeight = 592;

// Rows from the top: the middle of the title, and where the sun rises over the limb.
constexpr int kLoadingTitleRow = 210;
constexpr int kLoadingSunriseRow = 422;

// The picture at painting size; FONT letters the title (none when it cannot be opened).
Image paintLoadingPicture(const char* fontPath);
// Its glow: the halos of the title and of the limb alone.
Image paintLoadingGlow(const char* fontPath);
// Fades a 40-pixel band at the edges to black, for a picture that sits on a black screen.
void fadeLoadingEdges(Image& image);

} // namespace content
