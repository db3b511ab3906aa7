/*
 * Fills an image pixel by pixel from the caller's colour function, scales each colour by an edge
 * fade and clamps its channels at zero; fully faded pixels are skipped.
 */
#include "content/sprite_canvas.h"

#include <cmath>

#include "content/paint.h"

namespace content {

Image paintSprite(int width, int height, float fadeFrom, const std::function<Rgb(float, float)>& colourAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixel centres map onto [-1, 1]: with width 4, x = 0 gives u = -0.75 and x = 3 gives
            // 0.75.
            float u = (x + 0.5f) / width * 2.0f - 1.0f;
            float v = 1.0f - (y + 0.5f) / height * 2.0f;
            float fade = smoothstep(0.97f, fadeFrom, std::sqrt(u * u + v * v));
            if (fade <= 0.0f) continue;
            Rgb c = colourAt(u, v) * fade;
            image.at(x, y) = {std::max(0.0f, c.r), std::max(0.0f, c.g), std::max(0.0f, c.b)};
        }
    return image;
}

} // namespace content
