// Spiral galaxies seen face on: an exponential disc with logarithmic arms, dust lanes along the
// arms' inner edges, clumps of young stars in the arms, a bright bulge and core.

#include "content/galaxies.h"

#include <cmath>

#include "content/noise.h"
#include "content/noise3d.h"
#include "content/paint.h"
#include "content/sprite_canvas.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;

struct Spiral {
    const SpiralLook& look;
    float windRate;  // radians of turn per unit of log radius
    float barAngle;  // the arms leave the bar's ends

    // The arm's angle at radius r, so that "angle - armAngle(r)" is 0 along an arm's crest.
    float armAngle(float r) const { return std::log(std::max(r, 0.02f) / start()) * windRate; }
    float start() const { return look.bar > 0.0f ? look.bar : 0.1f; }

    // 1 on an arm's crest, falling between the arms; `lead` shifts toward the inner edge.
    float arm(float angle, float r, float lead, float sharpness) const {
        float phase = look.arms * (angle - barAngle - armAngle(r)) - lead;
        return std::pow(0.5f + 0.5f * std::cos(phase), sharpness);
    }
};

Rgb galaxyLight(const Spiral& spiral, float x, float y) {
    const SpiralLook& look = spiral.look;
    Point3 at{x * 3.0f, y * 3.0f, static_cast<float>(look.seed % 97u)};
    float r = std::sqrt(x * x + y * y);
    float angle = std::atan2(y, x);
    // Ragged arms: their angle wanders a little with position.
    float wander = 0.5f * fractalNoise3(at, 3, look.seed + 1u);
    float armR = look.bar > 0.0f ? std::max(r, look.bar) : r;
    float arms = spiral.arm(angle + wander, armR, 0.0f, 3.0f);
    float dust = spiral.arm(angle + wander, armR, 0.7f, 10.0f) *
                 smoothstep(-0.1f, 0.2f, fractalNoise3(at * 4.0f, 4, look.seed + 2u));
    float clumps = clamp01(0.5f + 1.5f * fractalNoise3(at * 5.0f, 4, look.seed + 3u));
    float disc = std::exp(-r / 0.3f);
    float outer = smoothstep(0.92f, 0.55f, r);
    float armLight = disc * (0.2f + 2.0f * arms * (0.4f + 0.9f * clumps)) * outer;
    armLight *= 1.0f - 0.75f * dust * smoothstep(0.04f, 0.15f, r);
    float bulge = std::exp(-std::pow(r / 0.09f, 1.2f));
    if (look.bar > 0.0f) {
        float c = std::cos(spiral.barAngle), s = std::sin(spiral.barAngle);
        float along = x * c + y * s, across = -x * s + y * c;
        bulge += 0.6f * std::exp(-std::pow(along / look.bar, 2.0f) - std::pow(across / 0.04f, 2.0f));
    }
    float core = std::exp(-r * r / 0.0004f);
    Rgb arm = mix(look.armColour, look.coreColour, smoothstep(0.35f, 0.05f, r));
    return arm * armLight + look.coreColour * (0.9f * bulge) + Rgb{1.0f, 1.0f, 1.0f} * (0.8f * core);
}

// Knots of young stars where the arms are, and a sprinkle of foreground-looking stars.
void addKnots(Image& image, const Spiral& spiral) {
    const SpiralLook& look = spiral.look;
    Random random(look.seed + 10u);
    int size = image.width();
    float pixel = 2.0f / size;
    int knots = 500 * size / 1024;
    for (int placed = 0, tries = 0; placed < knots && tries < 40 * knots; ++tries) {
        float r = 0.08f + 0.75f * static_cast<float>(random.fraction());
        float angle = static_cast<float>(random.fraction()) * 2.0f * kPi;
        float armR = look.bar > 0.0f ? std::max(r, look.bar) : r;
        if (random.fraction() > spiral.arm(angle, armR, -0.3f, 4.0f) * smoothstep(0.9f, 0.6f, r)) continue;
        ++placed;
        float x = r * std::cos(angle), y = r * std::sin(angle);
        float sigma = pixel * (0.6f + 1.4f * static_cast<float>(random.fraction()));
        float brightness = (0.15f + 0.5f * static_cast<float>(std::pow(random.fraction(), 3.0))) *
                           smoothstep(0.92f, 0.5f, r);
        int cx = static_cast<int>((x + 1.0f) * 0.5f * size), cy = static_cast<int>((1.0f - y) * 0.5f * size);
        int reach = static_cast<int>(std::ceil(3.0f * sigma / pixel));
        for (int py = cy - reach; py <= cy + reach; ++py)
            for (int px = cx - reach; px <= cx + reach; ++px) {
                float dx = ((px + 0.5f) / size * 2.0f - 1.0f) - x, dy = (1.0f - (py + 0.5f) / size * 2.0f) - y;
                image.add(px, py, look.knotColour, brightness * std::exp(-0.5f * (dx * dx + dy * dy) / (sigma * sigma)));
            }
    }
}

} // namespace

Image paintSpiralGalaxy(int width, int height, const SpiralLook& look) {
    Spiral spiral{look, 1.0f / std::tan(look.pitchDegrees * kPi / 180.0f), look.bar > 0.0f ? 0.3f : 0.0f};
    Image image = paintSprite(width, height, 0.8f, [&](float x, float y) { return galaxyLight(spiral, x, y); });
    addKnots(image, spiral);
    // The knots stay inside the disc, but fade the border once more so it is exactly black.
    return paintSprite(width, height, 0.8f, [&](float x, float y) {
        int px = std::clamp(static_cast<int>((x + 1.0f) * 0.5f * width), 0, width - 1);
        int py = std::clamp(static_cast<int>((1.0f - y) * 0.5f * height), 0, height - 1);
        return image.at(px, py);
    });
}

std::vector<TextureRecipe> galaxyRecipes() {
    auto galaxy = [](const char* file, SpiralLook look) {
        return TextureRecipe{file, 1024, 1024, TextureLayout::Sprite, 92,
                             [look](int width, int height) { return paintSpiralGalaxy(width, height, look); }};
    };
    auto nebula = [](const char* file, NebulaLook look) {
        return TextureRecipe{file, 512, 512, TextureLayout::Sprite, 92,
                             [look](int width, int height) { return paintNebula(width, height, look); }};
    };
    return {
        galaxy("galaxy_blue.jpg", {11u, 2, 20.0f, 0.0f, rgb8(90, 150, 255), rgb8(170, 210, 255), rgb8(255, 236, 210)}),
        galaxy("galaxy_green.jpg", {22u, 3, 26.0f, 0.0f, rgb8(80, 220, 140), rgb8(190, 255, 210), rgb8(244, 255, 214)}),
        galaxy("galaxy_red.jpg", {33u, 2, 22.0f, 0.16f, rgb8(255, 96, 76), rgb8(255, 176, 160), rgb8(255, 226, 190)}),
        nebula("nebula1.jpg", {44u, rgb8(255, 120, 110), rgb8(120, 60, 200)}),
        nebula("nebula2.jpg", {55u, rgb8(110, 230, 230), rgb8(60, 80, 220)}),
    };
}

} // namespace content
