#pragma once
// Square pictures drawn additively (black is transparent): coordinates and the edge fade.

#include <functional>

#include "content/image.h"

namespace content {

// Paints a square picture from a colour function of (x, y) in [-1, 1] (y up), then fades it
// to exact black before the border (radius `fadeFrom` to 0.97 of the half-side), so the
// square's edges never show.
Image paintSprite(int width, int height, float fadeFrom, const std::function<Rgb(float, float)>& colourAt);

} // namespace content
