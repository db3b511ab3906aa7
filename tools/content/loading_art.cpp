// The artwork of the loading picture, shared by every picture painted from it.
#include "content/loading_art.h"

#include <algorithm>
#include <cmath>

#include "content/lettering.h"
#include "content/noise.h"

namespace content {
namespace {

// The picture's size comes from the header, so every picture painted from this art shares one
// coordinate frame.
constexpr int kWidth = kLoadingArtWidth;
constexpr int kHeight = kLoadingArtHeight;

// The planet stands below the picture; only its lit upper limb shows.
constexpr float kPlanetX = 300.0f, kPlanetY = 1270.0f, kPlanetRadius = 850.0f;
constexpr float kSunX = 360.0f;  // where the sun rises over the limb

const char* const kTitle = "Vantrelle";

// With edge0 greater than edge1 the ramp falls instead of rising. The clamp keeps the result
// within 0 to 1 on both sides.
float smoothstep(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// 1 in the middle, 0 at the border, with a soft band of `band` pixels.
float edgeFade(int x, int y, float band) {
    // d is the pixel's distance to the nearest border. For example, with band 20, a pixel 10 from
    // an edge keeps 0.5 of its brightness.
    float d = static_cast<float>(std::min(std::min(x, kWidth - 1 - x), std::min(y, kHeight - 1 - y)));
    return smoothstep(0.0f, band, d);
}

// Signed distance from the planet's limb: negative inside the planet.
float limbDistance(float x, float y) {
    // The top of the planet lies at y = 1270 - 850 = 420. Points above it are positive.
    return std::hypot(x - kPlanetX, y - kPlanetY) - kPlanetRadius;
}

// The sun is placed where the vertical line x = kSunX meets the upper half of the circle. With dx
// = 60, sqrt(722500 - 3600) ≈ 847.9, which gives y ≈ 422.1.
float sunY() { return kPlanetY - std::sqrt(kPlanetRadius * kPlanetRadius - (kSunX - kPlanetX) * (kSunX - kPlanetX)); }

void paintSky(Image& image) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float haze = fractalNoise(x / 90.0f, y / 90.0f, 5, 7);
            float wisps = fractalNoise(x / 40.0f + 11.0f, y / 55.0f, 4, 19);
            float nebula = smoothstep(0.45f, 0.85f, haze) * (0.6f + 0.4f * wisps);
            // height is 1 at the top of the picture and 0 at the bottom, so the nebula leans red
            // higher up and blue lower down.
            float height = 1.0f - y / static_cast<float>(kHeight);
            image.at(x, y) = {0.010f + 0.16f * nebula * height + 0.03f * nebula,
                              0.012f + 0.05f * nebula,
                              0.030f + 0.22f * nebula * (1.0f - 0.5f * height)};
        }
}

void paintStars(Image& image) {
    // A fixed seed places the same 700 stars on every run.
    Random random(20260611u);
    for (int i = 0; i < 700; ++i) {
        float x = static_cast<float>(random.fraction() * kWidth);
        float y = static_cast<float>(random.fraction() * kHeight);
        // The fourth power leaves most stars faint. Brightness spans 0.06 to 1.66.
        float brightness = static_cast<float>(std::pow(random.fraction(), 4.0) * 1.6 + 0.06);
        float tint = static_cast<float>(random.fraction());
        Rgb colour{0.85f + 0.15f * tint, 0.88f, 1.0f - 0.25f * tint};
        // sigma grows from 0.55 to 1.05 with brightness. reach = ceil(3 sigma) + 1, for example 5
        // at sigma 1.05, covers the visible gaussian. Image::add drops any part that falls off the
        // picture.
        float sigma = 0.55f + 0.5f * std::min(1.0f, brightness);
        int reach = static_cast<int>(std::ceil(sigma * 3.0f)) + 1;
        for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py)
            for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
                // Each pixel is measured from its centre, hence the + 0.5.
                float dx = px + 0.5f - x, dy = py + 0.5f - y;
                image.add(px, py, colour, brightness * std::exp(-0.5f * (dx * dx + dy * dy) / (sigma * sigma)));
            }
    }
}

// The bright parts of the limb: the thin sunlit rim and the sun's glare where it rises.
Mask limbLight() {
    Mask light(kWidth, kHeight);
    float sy = sunY();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float d = limbDistance(x + 0.5f, y + 0.5f);
            float alongRim = std::exp(-std::abs(x - kSunX) / 260.0f);
            // The rim is a gaussian across the limb: 3 px from the limb it is exp(-0.5) ≈ 0.61.
            // alongRim makes it brightest near the sun and keeps it at least 0.35 far from it.
            float rim = std::exp(-d * d / 18.0f) * (0.35f + 0.65f * alongRim);
            float dx = x - kSunX, dy = y - sy;
            // The glare is a round spot on the sunrise point plus a streak that is wide along x
            // and only a few pixels tall along y.
            float glare = 1.2f * std::exp(-(dx * dx + dy * dy) / 300.0f) +
                          0.35f * std::exp(-(dx * dx) / 9000.0f - (dy * dy) / 30.0f);
            light.at(x, y) = rim + glare;
        }
    return light;
}

void paintPlanet(Image& image, const Mask& light) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            float d = limbDistance(x + 0.5f, y + 0.5f);
            Rgb& p = image.at(x, y);
            // Inside the planet the existing sky and stars are replaced. Above the limb they are
            // kept and brightened by the air.
            if (d < 0.0f) {
                // Night side with a faint sunlit band under the rim and dim cloud texture.
                float clouds = fractalNoise(x / 50.0f, y / 14.0f, 4, 41);
                // dusk fades inward over about 28 px and sideways over about 300 px from the
                // sunrise.
                float dusk = std::exp(d / 28.0f) * std::exp(-std::abs(x - kSunX) / 300.0f);
                // cover is 1 at the limb and 0 deeper than 1.5 px inside, which blends the sky
                // into the planet over about a pixel and a half to antialias the limb.
                float cover = smoothstep(-1.5f, 0.0f, d);
                p = {p.r * cover + (0.010f + 0.05f * dusk * clouds) * (1.0f - cover),
                     p.g * cover + (0.012f + 0.10f * dusk * clouds) * (1.0f - cover),
                     p.b * cover + (0.020f + 0.16f * dusk * clouds) * (1.0f - cover)};
            } else {
                // Atmosphere scattering just above the limb.
                float air = std::exp(-d / 16.0f) * (0.25f + 0.75f * std::exp(-std::abs(x - kSunX) / 220.0f));
                p.r += 0.10f * air;
                p.g += 0.30f * air;
                p.b += 0.55f * air;
            }
        }
    // The limb light is added after the planet, so the rim and glare lie over both the night side
    // and the sky.
    addMasked(image, light, {0.75f, 0.90f, 1.0f});
}

Mask titleMask(const char* fontPath) {
    Mask mask(kWidth, kHeight);
    Lettering font;
    // If the font fails to open, the mask stays empty and neither the picture nor the glow gets
    // any title.
    if (!font.open(fontPath)) return mask;
    font.setTracking(5);
    int size = 84;
    TextBox box;
    // The size drops by 2 px from 84 until the measured title is at most 400 px wide.
    for (; size > 20; size -= 2) {
        font.setPixelSize(size);
        box = font.measure(kTitle);
        if (box.right - box.left <= 400) break;
    }
    int baseline = 210 + (box.top - box.bottom) / 2 + box.bottom;
    // Subtracting box.left places the inked extent, not the pen origin, centred across the
    // picture.
    font.draw(mask, kTitle, (kWidth - (box.right - box.left)) / 2 - box.left, baseline);
    return mask;
}

} // namespace

// Every channel is scaled by the fade, so the borders go to black over `band` pixels.
void fadeEdges(Image& image, float band) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            float f = edgeFade(x, y, band);
            Rgb& p = image.at(x, y);
            p = {p.r * f, p.g * f, p.b * f};
        }
}

// The order of steps matters. The sky comes first because paintPlanet blends with what is already
// there, and the stars come before the planet so that the planet covers those inside its limb.
LoadingArt paintLoadingArt(const char* fontPath) {
    Mask title = titleMask(fontPath);
    Mask light = limbLight();

    LoadingArt art{Image(kWidth, kHeight), Image(kWidth, kHeight)};
    paintSky(art.picture);
    paintStars(art.picture);
    paintPlanet(art.picture, light);
    // A wide, dim blue blur sits under the sharp title and reads as a halo.
    addMasked(art.picture, gaussianBlur(title, 6.0f), {0.10f, 0.22f, 0.45f});
    addMasked(art.picture, title, {0.90f, 0.95f, 1.0f});

    // The glow image starts black and receives only blurred light: two blurs of the title and one
    // of the limb light.
    addMasked(art.glow, gaussianBlur(title, 12.0f), {0.45f, 0.70f, 1.0f});
    addMasked(art.glow, gaussianBlur(title, 3.5f), {0.55f, 0.70f, 0.85f});
    addMasked(art.glow, gaussianBlur(light, 10.0f), {0.45f, 0.65f, 0.90f});
    return art;
}

} // namespace content
