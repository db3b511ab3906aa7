// Sky domes: a faint Milky Way band round a great circle, with dark dust rifts and a brighter
// bulge; coloured nebulae; and stars placed on the sphere, drawn round on it whatever the map's
// stretch, a pixel or two across so that they stay sharp through JPEG and mipmapping.

#include "content/sky_domes.h"

#include <cmath>

#include "content/noise.h"
#include "content/noise3d.h"
#include "content/paint.h"
#include "content/sphere_map.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;

struct Galaxy {
    Point3 pole;    // normal of the band's great circle
    Point3 centre;  // direction of the bulge, on the band
};

Galaxy galaxyFor(uint32_t seed) {
    Random random(seed);
    Point3 pole = normalised({static_cast<float>(random.fraction()) - 0.5f, 1.2f, static_cast<float>(random.fraction()) - 0.5f});
    Point3 side = normalised(cross(pole, {1.0f, 0.0f, 0.0f}));
    float turn = static_cast<float>(random.fraction()) * 2.0f * kPi;
    return {pole, rotateAbout(side, pole, turn)};
}

// The band's light, 0 to about 1: a glow that thins away from the plane and brightens toward
// the bulge, broken into star clouds and cut by dust lanes along the middle. Noise is sampled
// in the galaxy's own frame, squeezed across the band, so clouds and lanes run along it.
float milkyWayAt(Point3 p, const Galaxy& galaxy, uint32_t seed) {
    float latitude = dot(p, galaxy.pole);
    float towardCentre = dot(p, galaxy.centre);
    float bulge = std::exp(-(1.0f - towardCentre) * 3.0f);
    float thickness = 0.13f + 0.08f * bulge;
    float wobble = 0.05f * fractalNoise3(p * 2.0f, 3, seed + 1u);
    float b = latitude + wobble;
    float band = std::exp(-b * b / (thickness * thickness));
    if (band < 0.002f) return 0.0f;
    Point3 side = cross(galaxy.pole, galaxy.centre);
    Point3 g{dot(p, galaxy.centre), 3.0f * latitude, dot(p, side)};
    float clouds = clamp01(0.5f + 1.5f * fractalNoise3(g * 6.0f, 5, seed + 2u));
    float dust = smoothstep(-0.05f, 0.2f, fractalNoise3(g * 5.0f + Point3{9.0f, 0.0f, 0.0f}, 5, seed + 4u));
    float lane = std::exp(-std::pow((b + 0.015f) / (0.5f * thickness), 2.0f));
    float light = band * (0.3f + 0.7f * clouds) * (0.7f + 1.2f * bulge);
    return light * (1.0f - 0.8f * lane * dust);
}

float nebulaAt(Point3 p, uint32_t seed) {
    float region = smoothstep(-0.08f, 0.22f, fractalNoise3(p * 1.3f, 3, seed + 11u));
    if (region <= 0.0f) return 0.0f;
    Point3 q = warpPoint(p, 0.18f, 2.5f, 3, seed + 12u);
    float cloud = fractalNoise3(q * 4.0f, 6, seed + 13u);
    float filaments = std::pow(ridgedNoise3(q * 6.0f, 3, seed + 14u), 4.0f);
    return region * (smoothstep(-0.1f, 0.35f, cloud) * 0.8f + 0.5f * filaments * smoothstep(-0.2f, 0.2f, cloud));
}

Rgb starColour(float temperature) {
    if (temperature < 0.25f) return mix(rgb8(255, 190, 140), rgb8(255, 226, 186), temperature / 0.25f);
    if (temperature < 0.6f) return mix(rgb8(255, 236, 210), rgb8(248, 248, 255), (temperature - 0.25f) / 0.35f);
    return mix(rgb8(236, 242, 255), rgb8(186, 210, 255), (temperature - 0.6f) / 0.4f);
}

void scatterStars(Image& map, const SphereGrid& grid, const Galaxy& galaxy, uint32_t seed, float milkyWay) {
    Random random(seed + 21u);
    float pixel = 2.0f * kPi / map.width();
    // The same number of stars per pixel at every size.
    int count = static_cast<int>(40000.0f * map.width() * map.height() / (2048.0f * 1024.0f));
    for (int placed = 0; placed < count;) {
        float z = static_cast<float>(random.fraction()) * 2.0f - 1.0f;
        float angle = static_cast<float>(random.fraction()) * 2.0f * kPi;
        float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
        Point3 centre{ring * std::cos(angle), z, ring * std::sin(angle)};
        // Many faint stars, few bright ones.
        float brightness = 0.03f + 1.6f * static_cast<float>(std::pow(random.fraction(), 12.0));
        Rgb colour = starColour(static_cast<float>(random.fraction()));
        // More stars crowd into the band.
        float latitude = dot(centre, galaxy.pole);
        float keep = 0.3f + 0.7f * milkyWay * std::exp(-latitude * latitude / 0.03f);
        if (random.fraction() > keep) continue;
        ++placed;
        float sigma = pixel * (0.5f + 0.35f * std::min(1.0f, brightness));
        bool halo = brightness > 0.7f;
        visitSphereCap(grid, centre, (halo ? 6.0f : 2.5f) * sigma, [&](int x, int y, float d) {
            float r2 = d * d / (sigma * sigma);
            float weight = brightness * std::exp(-0.5f * r2);
            if (halo) weight += 0.04f * brightness * std::exp(-0.5f * r2 / 9.0f);
            map.add(x, y, colour, weight);
        });
    }
}

} // namespace

Image paintSkyDome(int width, int height, const DomeLook& look) {
    Galaxy galaxy = galaxyFor(look.seed);
    SphereGrid grid(width, height);
    Image map(width, height);
    Rgb bandColour = rgb8(222, 212, 196), bulgeColour = rgb8(255, 222, 180);
    // Nebulae are soft: half the resolution is plenty and a quarter of the work.
    Mask nebula(width, height);
    if (look.nebulaAmount > 0.0f)
        nebula = upsampleSphereField(
            sampleSphereField(width / 2, height / 2, [&](Point3 p) { return nebulaAt(p, look.seed); }), width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Point3 p = grid.direction(x, y);
            float glow = look.milkyWay * milkyWayAt(p, galaxy, look.seed);
            Rgb sky = rgb8(2, 2, 4) * (1.0f + 0.5f * gradientNoise(p * 3.0f, look.seed + 31u));
            Rgb band = mix(bandColour, bulgeColour, std::exp(-(1.0f - dot(p, galaxy.centre)) * 4.0f));
            Rgb colour = sky + band * (0.4f * glow);
            if (look.nebulaAmount > 0.0f) {
                float n = nebula.at(x, y);
                colour = colour + mix(look.nebulaEdge, look.nebula, smoothstep(0.2f, 0.9f, n)) * (look.nebulaAmount * n);
            }
            map.at(x, y) = colour;
        }
    scatterStars(map, grid, galaxy, look.seed, look.milkyWay);
    return map;
}

std::vector<TextureRecipe> domeRecipes() {
    auto dome = [](const char* file, DomeLook look) {
        return TextureRecipe{file, 2048, 1024, TextureLayout::SphereMap, 93,
                             [look](int width, int height) { return paintSkyDome(width, height, look); }};
    };
    return {
        dome("stars.jpg", {101u, 1.0f, rgb8(0, 0, 0), rgb8(0, 0, 0), 0.0f}),
        dome("dome_blue.jpg", {202u, 0.5f, rgb8(70, 130, 255), rgb8(30, 50, 150), 0.5f}),
        dome("dome_green.jpg", {303u, 0.5f, rgb8(80, 230, 170), rgb8(20, 90, 110), 0.45f}),
        dome("dome_red.jpg", {404u, 0.5f, rgb8(255, 90, 70), rgb8(140, 30, 70), 0.5f}),
        dome("dome_violet.jpg", {505u, 0.5f, rgb8(190, 110, 255), rgb8(90, 30, 150), 0.5f}),
    };
}

} // namespace content
