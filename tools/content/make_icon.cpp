// make_icon SIZE OUT.png: the program's icon, the demo's ocean world with its clouds, lit from the
// upper left, with a thin blue atmosphere on a transparent ground. Desktops show it in menus and
// screensaver lists, so it must read at 48 pixels as well as at 256.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/paint.h"
#include "content/planets.h"
#include "content/sphere_map.h"
#include "png_file.h"

namespace {

constexpr float kPlanetRadius = 0.84f;  // of the half side; the atmosphere's glow fills the rest
constexpr int kSamples = 4;             // per pixel side, for smooth edges
const content::Point3 kLight = {-0.55f, 0.55f, 0.63f};  // towards the sun: upper left, in front
const content::Rgb kAir = content::rgb8(90, 150, 255);

struct Maps {
    content::Image surface;
    content::Image clouds;
    content::SphereGrid grid;
};

content::Rgb sample(const content::Image& map, const content::SphereGrid& grid, content::Point3 direction) {
    double column = 0.0, row = 0.0;
    grid.locate(direction, column, row);
    int x = static_cast<int>(column) % map.width();
    int y = std::clamp(static_cast<int>(std::lround(row)), 0, map.height() - 1);
    return map.at(x, y);
}

// The planet turned so that an ocean coast faces the viewer, tilted a little towards them.
content::Point3 bodyDirection(content::Point3 n) {
    const float turn = 2.2f, tilt = 0.35f;
    float y = n.y * std::cos(tilt) - n.z * std::sin(tilt);
    float z = n.y * std::sin(tilt) + n.z * std::cos(tilt);
    return {n.x * std::cos(turn) + z * std::sin(turn), y, -n.x * std::sin(turn) + z * std::cos(turn)};
}

struct Sample {
    content::Rgb colour;
    float opacity = 0.0f;
};

// One point of the picture, x and y from -1 to 1 with y up.
Sample shade(const Maps& maps, float x, float y) {
    float r = std::hypot(x, y) / kPlanetRadius;
    content::Point3 light = kLight * (1.0f / std::sqrt(content::dot(kLight, kLight)));
    if (r >= 1.0f) {
        // The glow beyond the limb, brighter on the lit side.
        float facing = content::clamp01(0.35f + (x * light.x + y * light.y) / std::hypot(x, y));
        float glow = std::exp(-(r - 1.0f) * 28.0f) * facing;
        return {kAir, content::clamp01(glow)};
    }
    content::Point3 n = {x / kPlanetRadius, y / kPlanetRadius, std::sqrt(std::max(0.0f, 1.0f - r * r))};
    content::Point3 body = bodyDirection(n);
    content::Rgb ground = sample(maps.surface, maps.grid, body);
    float cloud = content::clamp01(sample(maps.clouds, maps.grid, body).r);
    content::Rgb colour = content::mix(ground, content::rgb8(245, 248, 255), 0.85f * cloud);
    float lit = content::clamp01(content::dot(n, light));
    float rim = std::pow(1.0f - n.z, 3.0f);
    colour = colour * (0.05f + 1.1f * lit) + kAir * (rim * (0.2f + 0.8f * lit));
    return {colour, 1.0f};
}

uint8_t toByte(float value) { return static_cast<uint8_t>(std::lround(content::clamp01(value) * 255.0f)); }

std::vector<uint8_t> paintIcon(int size, const Maps& maps) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            content::Rgb sum;  // colours weighted by opacity, so the edges keep their colour
            float opacity = 0.0f;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    float x = ((px + (sx + 0.5f) / kSamples) / size) * 2.0f - 1.0f;
                    float y = 1.0f - ((py + (sy + 0.5f) / kSamples) / size) * 2.0f;
                    Sample s = shade(maps, x, y);
                    sum = sum + s.colour * s.opacity;
                    opacity += s.opacity;
                }
            content::Rgb colour = opacity > 0.0f ? sum * (1.0f / opacity) : content::Rgb{};
            rgba.insert(rgba.end(), {toByte(colour.r), toByte(colour.g), toByte(colour.b),
                                     toByte(opacity / (kSamples * kSamples))});
        }
    return rgba;
}

}  // namespace

int main(int argc, char** argv) {
    int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: make_icon SIZE OUT.png   (SIZE 16 to 1024)\n");
        return 2;
    }
    // Maps fine enough that the visible half has about a texel a pixel.
    int mapWidth = std::max(128, size * 2);
    Maps maps{content::paintOceanWorld(mapWidth, mapWidth / 2), content::paintCloudLayer(mapWidth, mapWidth / 2),
              content::SphereGrid(mapWidth, mapWidth / 2)};
    if (!writePngRgba(argv[2], size, size, paintIcon(size, maps))) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
