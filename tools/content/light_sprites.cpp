/*
 * Paints the glow and lens-flare sprites. Each painter passes paintSprite a closure that returns
 * the colour at a point, built from exponential falloffs plus two shared shapes: cross-shaped
 * spikes and noise-driven rays around a circle. spriteRecipes ties each painter to its file name
 * and size for the texture build.
 */
#include "content/light_sprites.h"

#include <algorithm>
#include <cmath>

#include "content/noise3d.h"
#include "content/paint.h"
#include "content/sprite_canvas.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;
const Rgb kWhite{1.0f, 1.0f, 1.0f};

// Thin rays along the x and y axes, `width` wide at the middle, dying out at `length`.
float crossSpikes(float x, float y, float width, float length) {
    // Each spike narrows from width at its centre to 0.3 x width at length, and its brightness
    // falls as the square of the remaining distance. For example, halfway along, w = 0.65 x width
    // and the falloff is 0.25. Beyond length it is zero.
    auto spike = [&](float along, float across) {
        float w = width * (1.0f - 0.7f * std::min(1.0f, std::abs(along) / length));
        return std::exp(-across * across / (w * w)) * std::pow(std::max(0.0f, 1.0f - std::abs(along) / length), 2.0f);
    };
    return spike(x, y) + spike(y, x);
}

// Rays in every direction, each its own length and brightness: noise round the circle.
float radialRays(float x, float y, uint32_t seed, float count) {
    // The noise is sampled on a circle of radius count in the noise domain, so a larger count
    // gives more rays around the circle. Because the sample depends only on the angle, each ray
    // runs straight outward.
    float angle = std::atan2(y, x);
    Point3 onCircle{std::cos(angle) * count, std::sin(angle) * count, 0.5f};
    float fine = fractalNoise3(onCircle, 2, seed);
    // The fourth power sharpens the rays. For example, noise 0.1 gives 0.7^4 = 0.24, and anything
    // at or below -0.25 gives 0.
    return std::pow(clamp01(0.5f + 2.0f * fine), 4.0f);
}

} // namespace

Image paintStarGlow(int width, int height) {
    return paintSprite(width, height, 0.75f, [](float x, float y) {
        float r2 = x * x + y * y;
        // The core is very tight, dropping to about 1/e at r of roughly 0.039. The two exponential
        // glows spread much further.
        float core = std::exp(-r2 / 0.0015f);
        float glow = 0.45f * std::exp(-std::sqrt(r2) / 0.09f) + 0.12f * std::exp(-std::sqrt(r2) / 0.3f);
        float spikes = 0.7f * crossSpikes(x, y, 0.008f, 0.95f);
        Rgb halo{0.75f, 0.85f, 1.0f};
        return kWhite * (core + spikes) + halo * glow;
    });
}

Image paintSunGlow(int width, int height) {
    return paintSprite(width, height, 0.6f, [](float x, float y) {
        float r = std::sqrt(x * x + y * y);
        // The edges are given high to low, so the disc is full inside r = 0.12 and gone by r =
        // 0.16, which gives a soft, antialiased limb.
        float disc = smoothstep(0.16f, 0.12f, r);
        float glow = 0.8f * std::exp(-r / 0.12f) + 0.25f * std::exp(-r / 0.35f);
        // smoothstep(0.1, 0.2, r) holds the corona rays back inside the disc, so they start near
        // its rim.
        float corona = 0.3f * radialRays(x, y, 3u, 9.0f) * std::exp(-r / 0.25f) * smoothstep(0.1f, 0.2f, r);
        return Rgb{1.0f, 0.98f, 0.92f} * disc + Rgb{1.0f, 0.82f, 0.5f} * (glow + corona);
    });
}

Image paintFlare(int width, int height) {
    return paintSprite(width, height, 0.7f, [](float x, float y) {
        float r = std::sqrt(x * x + y * y);
        float core = std::exp(-r * r / 0.004f) + 0.5f * std::exp(-r / 0.08f);
        float rays = radialRays(x, y, 5u, 24.0f) * std::exp(-r / 0.35f) * 0.8f;
        // The streak is a thin horizontal line, about 0.02 across, that fades along x over 0.45.
        float streak = 0.6f * std::exp(-y * y / 0.0004f) * std::exp(-std::abs(x) / 0.45f);
        // A faint blue ring peaks at r = 0.62, well away from the core.
        float ring = 0.12f * std::exp(-std::pow((r - 0.62f) / 0.025f, 2.0f));
        Rgb ringColour{0.6f, 0.8f, 1.0f};
        return kWhite * (core + rays + streak) + ringColour * ring;
    });
}

Image paintLensRing(int width, int height) {
    return paintSprite(width, height, 0.9f, [](float x, float y) {
        float r = std::sqrt(x * x + y * y);
        // A rainbow edge: red reaches furthest out, blue stays inside.
        auto band = [r](float at) { return std::exp(-std::pow((r - at) / 0.05f, 2.0f)); };
        // The three channels peak at 0.76, 0.73 and 0.70, so red lies outermost and blue
        // innermost. A faint white fill covers the inside.
        return Rgb{band(0.76f), band(0.73f), band(0.70f)} + kWhite * (0.08f * smoothstep(0.75f, 0.0f, r));
    });
}

Image paintLensHexagon(int width, int height) {
    // pixel is 2/width, for example 2/128 ≈ 0.0156 for lens2.jpg. It makes the hexagon's edge ramp
    // two pixel steps wide at any size.
    float pixel = 2.0f / width;
    return paintSprite(width, height, 0.95f, [pixel](float x, float y) {
        float d = 0.0f;
        // The largest distance along the directions 0°, 60° and 120° is the hexagonal distance
        // from the centre, so d = 0.72 traces a regular hexagon.
        for (int side = 0; side < 3; ++side) {
            float angle = side * kPi / 3.0f;
            d = std::max(d, std::abs(x * std::cos(angle) + y * std::sin(angle)));
        }
        float inside = smoothstep(0.72f + pixel, 0.72f - pixel, d);
        // The rim peaks at d = 0.69, just inside the 0.72 edge. Multiplying it by inside cuts off
        // its outer half.
        float rim = std::exp(-std::pow((d - 0.69f) / 0.03f, 2.0f));
        return kWhite * (0.45f * inside + 0.5f * rim * inside);
    });
}

Image paintLensDisc(int width, int height) {
    return paintSprite(width, height, 0.9f, [](float x, float y) {
        float r = std::sqrt(x * x + y * y);
        // The disc reaches zero at r = sqrt(0.7) ≈ 0.84. The exponent 1.5 softens its shoulder.
        float disc = std::pow(clamp01(1.0f - r * r / 0.7f), 1.5f);
        return Rgb{0.9f, 0.95f, 1.0f} * disc;
    });
}

Image paintFlameSpeck(int width, int height) {
    return paintSprite(width, height, 0.7f, [](float x, float y) {
        float r2 = x * x + y * y;
        float core = std::exp(-r2 / 0.03f), glow = 0.5f * std::exp(-r2 / 0.15f);
        return kWhite * (core + glow);
    });
}

Image paintSpark(int width, int height) {
    return paintSprite(width, height, 0.7f, [](float x, float y) {
        float r2 = x * x + y * y;
        float core = std::exp(-r2 / 0.006f) + 0.3f * std::exp(-r2 / 0.05f);
        // These spikes are wider than the star's (0.03 against 0.008) so they stay visible on a 64
        // x 64 sprite.
        return Rgb{1.0f, 0.95f, 0.85f} * (core + 0.6f * crossSpikes(x, y, 0.03f, 0.9f));
    });
}

// Each entry names the output file and its size together with its painter. The lens elements and
// specks are painted smaller than the glows.
std::vector<TextureRecipe> spriteRecipes() {
    constexpr auto kSprite = TextureLayout::Sprite;
    return {
        {"star.jpg", 256, 256, kSprite, 95, paintStarGlow},
        {"sun.jpg", 256, 256, kSprite, 95, paintSunGlow},
        {"flare.jpg", 256, 256, kSprite, 95, paintFlare},
        {"lens1.jpg", 128, 128, kSprite, 95, paintLensRing},
        {"lens2.jpg", 128, 128, kSprite, 95, paintLensHexagon},
        {"lens3.jpg", 128, 128, kSprite, 95, paintLensDisc},
        {"flame.jpg", 64, 64, kSprite, 97, paintFlameSpeck},
        {"spark.jpg", 64, 64, kSprite, 97, paintSpark},
    };
}

} // namespace content
