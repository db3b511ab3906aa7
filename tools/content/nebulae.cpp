// Nebula clouds: warped fractal noise, denser and warmer toward the middle, with thin veils
// round the edge that fade out well inside the square.

#include <cmath>

#include "content/galaxies.h"
#include "content/noise3d.h"
#include "content/paint.h"
#include "content/sprite_canvas.h"

namespace content {

Image paintNebula(int width, int height, const NebulaLook& look) {
    float depth = static_cast<float>(look.seed % 89u);
    return paintSprite(width, height, 0.55f, [&](float x, float y) {
        Point3 p{x * 1.5f, y * 1.5f, depth};
        Point3 q = warpPoint(p, 0.6f, 1.2f, 4, look.seed);
        float r = std::sqrt(x * x + y * y);
        // A ragged outline: the cloud's reach depends on the direction.
        float reach = 0.85f + 0.2f * fractalNoise3(normalised({x, y, 0.0f}) * 1.5f + Point3{0.0f, 0.0f, depth}, 3, look.seed + 1u);
        float envelope = smoothstep(reach, 0.3f * reach, r);
        float cloud = fractalNoise3(q * 2.0f, 6, look.seed + 2u);
        float veils = std::pow(ridgedNoise3(q * 3.0f, 4, look.seed + 3u), 3.0f);
        float density = envelope * (smoothstep(-0.15f, 0.35f, cloud) + 0.5f * veils * envelope);
        Rgb colour = mix(look.outer, look.inner, smoothstep(0.3f, 1.1f, density + 0.3f * envelope));
        return colour * (1.2f * density);
    });
}

} // namespace content
