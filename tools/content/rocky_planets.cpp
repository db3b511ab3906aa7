// Rocky worlds: a height field on the sphere gives coasts, relief shading and the colour zones.

#include <cmath>

#include "content/craters.h"
#include "content/noise3d.h"
#include "content/paint.h"
#include "content/planets.h"
#include "content/sphere_map.h"

namespace content {

namespace {

// Continents: broad warped shapes with mountain chains along ridges and fine detail.
float oceanWorldHeight(Point3 p) {
    // Continents and mountains are sampled on the warped point. Detail uses the unwarped p, so the
    // fine texture is not smeared.
    Point3 q = warpPoint(p, 0.45f, 1.1f, 3, 11);
    float continents = fractalNoise3(q * 1.1f, 5, 21);
    float mountains = ridgedNoise3(q * 2.6f + Point3{3.0f, 0.0f, 1.0f}, 5, 41);
    float detail = fractalNoise3(p * 9.0f, 5, 31);
    // Mountains begin once continents exceed 0.02 and get their full weight at 0.2, so ridges rise
    // on land rather than on the sea floor. Continents of 0.11 give half weight.
    return continents + 0.12f * mountains * smoothstep(0.02f, 0.2f, continents) + 0.07f * detail;
}

Rgb oceanColour(float depth) {
    Rgb shelf = rgb8(42, 120, 150), open = rgb8(16, 52, 108), deep = rgb8(8, 24, 66);
    // Depth 0 gives shelf, 0.15 gives open water and 1 gives deep. Depths past 1, below the abyss
    // level, clamp to deep.
    return depth < 0.15f ? mix(shelf, open, smoothstep(0.0f, 0.15f, depth))
                         : mix(open, deep, smoothstep(0.15f, 1.0f, depth));
}

Rgb landColour(Point3 p, float elevation, float latitude) {
    // Moisture centres on 0.65, and the noise is scaled by 2.2 to spread it.
    float moisture = fractalNoise3(p * 2.5f + Point3{7.0f, 3.0f, 1.0f}, 5, 51) * 2.2f + 0.65f;
    // Dry belts round 25 degrees, wetter near the equator and in the temperate zones.
    moisture -= 0.45f * std::exp(-std::pow((latitude - 0.42f) / 0.16f, 2.0f));
    // Height adds to latitude, so peaks turn cold nearer the equator. At latitude 0.3, cold begins
    // at elevation 0.71.
    float cold = smoothstep(0.55f, 0.85f, latitude + 0.35f * elevation);
    Rgb forest = rgb8(38, 78, 34), grass = rgb8(92, 114, 54), sand = rgb8(196, 168, 112);
    Rgb tundra = rgb8(112, 108, 86), rock = rgb8(118, 102, 84), snow = rgb8(236, 238, 244);
    // Moisture below 0.15 gives sand and above 0.45 gives vegetation, which turns to forest from
    // 0.55 to 0.85.
    Rgb lowland = mix(sand, mix(grass, forest, smoothstep(0.55f, 0.85f, moisture)), smoothstep(0.15f, 0.45f, moisture));
    lowland = mix(lowland, tundra, cold);
    Rgb ground = mix(lowland, rock, smoothstep(0.35f, 0.7f, elevation));
    // Full cold lowers the snow line by 0.4, so cold ground whitens from elevation 0.4.
    return mix(ground, snow, smoothstep(0.8f, 0.95f, elevation + 0.4f * cold));
}

} // namespace

Image paintOceanWorld(int width, int height) {
    Mask terrain = sampleSphereField(width, height, oceanWorldHeight);
    // The three areaQuantile levels mark sea level, the depth that counts as deep and the height
    // that counts as top. Heights below sea become ocean.
    float sea = areaQuantile(terrain, 0.66f), abyss = areaQuantile(terrain, 0.15f), peak = areaQuantile(terrain, 0.995f);
    Mask ground(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ground.at(x, y) = std::max(terrain.at(x, y), sea) - sea;
    Mask shade = reliefShading(ground, 1.2f);
    SphereGrid grid(width, height);
    Image map(width, height);
    for (int y = 0; y < height; ++y) {
        float latitude = std::abs(grid.sinLatitude(y));
        for (int x = 0; x < width; ++x) {
            Point3 p = grid.direction(x, y);
            float h = terrain.at(x, y);
            Rgb colour;
            if (h < sea) {
                // Depth is normalised so that it reaches 1 at the abyss level.
                colour = oceanColour((sea - h) / (sea - abyss));
            } else {
                colour = landColour(p, (h - sea) / (peak - sea), latitude) * shade.at(x, y);
                // A thin lighter rim of beach and surf along the coast.
                colour = mix(colour, rgb8(170, 170, 140), 0.35f * (1.0f - smoothstep(0.0f, 0.012f, (h - sea) / (peak - sea))));
            }
            // Polar ice: a ragged edge of broken floes, wind-streaked sheets further in.
            float floes = fractalNoise3(p * 24.0f, 4, 71);
            // Land holds its ice further from the pole than the sea does.
            float capEdge = (h < sea ? 0.935f : 0.88f) + 0.04f * fractalNoise3(p * 4.0f, 5, 61);
            // The ice edge is 0.02 wide in latitude, and the floes jitter it by up to ±0.025,
            // which breaks up the line.
            float ice = smoothstep(capEdge - 0.01f, capEdge + 0.01f, latitude + 0.025f * floes);
            // y is scaled by 3 against 14 for x and z, so the streaks stretch along y.
            float streaks = fractalNoise3(Point3{p.x * 14.0f, p.y * 3.0f, p.z * 14.0f}, 4, 81);
            Rgb iceColour = mix(rgb8(214, 224, 236), rgb8(242, 245, 250), clamp01(0.6f + 1.2f * streaks));
            // Ice takes only a quarter of the relief shading, so the caps stay bright.
            map.at(x, y) = mix(colour, iceColour * (0.75f + 0.25f * shade.at(x, y)), ice);
        }
    }
    return map;
}

Image paintIceWorld(int width, int height) {
    // Cracks: the sharp crests of ridged noise at two scales, the larger ones warped into arcs.
    auto crackAt = [](Point3 p) {
        // Each term is a single octave. Raising it to a high power keeps only values near 1:
        // 0.98^40 ≈ 0.45, while 0.95^40 ≈ 0.13.
        float wide = ridgedNoise3(warpPoint(p, 0.25f, 1.5f, 3, 12) * 2.0f, 1, 13);
        float middle = ridgedNoise3(warpPoint(p, 0.1f, 3.0f, 2, 14) * 5.0f, 1, 15);
        float fine = ridgedNoise3(p * 11.0f, 1, 16);
        // The strongest of the three scales wins, with the middle and fine cracks weighted down to
        // 0.8 and 0.5.
        return std::max({std::pow(wide, 40.0f), 0.8f * std::pow(middle, 50.0f), 0.5f * std::pow(fine, 60.0f)});
    };
    Mask crack = sampleSphereField(width, height, crackAt);
    // The base height is low, 0.05 times the noise, so the small crack bump added next still shows
    // in the shading.
    Mask terrain = sampleSphereField(width, height, [](Point3 p) { return 0.05f * fractalNoise3(p * 3.0f, 4, 17); });
    // Each crack is a groove between two low ridges.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) terrain.at(x, y) += 0.004f * crack.at(x, y);
    Mask shade = reliefShading(terrain, 0.5f);
    SphereGrid grid(width, height);
    Image map(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Point3 p = grid.direction(x, y);
            float age = fractalNoise3(warpPoint(p, 0.3f, 1.2f, 3, 18) * 2.0f, 5, 19);
            float grain = fractalNoise3(p * 16.0f, 3, 20);
            Rgb fresh = rgb8(236, 242, 248), old = rgb8(170, 196, 220), dusty = rgb8(204, 196, 186);
            // Age below -0.05 gives fresh ice and above 0.2 gives old ice.
            Rgb ice = mix(fresh, old, smoothstep(-0.05f, 0.2f, age));
            ice = mix(ice, dusty, 0.4f * smoothstep(0.1f, 0.3f, fractalNoise3(p * 2.5f + Point3{4.0f, 0.0f, 0.0f}, 4, 21)));
            ice = ice * (1.0f + 0.05f * grain);
            float c = crack.at(x, y);
            // Cracks in older ice take the brownish colour, and cracks in younger ice the blue.
            Rgb crackColour = mix(rgb8(96, 130, 170), rgb8(150, 112, 92), smoothstep(0.0f, 0.15f, age));
            // A crack value of 2/3 or more gives the full crack colour.
            Rgb colour = mix(ice, crackColour, clamp01(1.5f * c));
            colour = mix(colour, rgb8(246, 248, 252), 0.8f * smoothstep(0.9f, 0.98f, std::abs(p.y)));
            map.at(x, y) = colour * shade.at(x, y);
        }
    return map;
}

namespace {

float desertHeight(Point3 p) {
    // Only the broad shapes are warped: warping fine detail draws it out into streaks.
    Point3 q = warpPoint(p, 0.3f, 1.0f, 2, 21);
    return fractalNoise3(q * 1.6f, 3, 22) + 0.3f * fractalNoise3(p * 7.0f, 4, 23);
}

} // namespace

Image paintDesertWorld(int width, int height) {
    Mask terrain = sampleSphereField(width, height, desertHeight);
    // basin marks where the dark lowlands end. low and high span the elevation range used for
    // colour.
    float basin = areaQuantile(terrain, 0.22f), low = areaQuantile(terrain, 0.05f), high = areaQuantile(terrain, 0.98f);
    Mask relief(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) relief.at(x, y) = 0.12f * terrain.at(x, y);
    // 6.2832/width is one column's angle. For width 1024, three of them are about 0.018 rad.
    addCraters(relief, nullptr, {24u, 120, 3.0f * 6.2832f / width, 0.12f, 0.08f, 0.0f});
    Mask shade = reliefShading(relief, 0.9f);
    SphereGrid grid(width, height);
    Image map(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Point3 p = grid.direction(x, y);
            float h = terrain.at(x, y);
            float elevation = (h - low) / (high - low);
            float tint = fractalNoise3(p * 2.0f, 3, 25);
            Rgb highland = mix(rgb8(196, 122, 70), rgb8(222, 168, 104), clamp01(0.5f + 2.5f * tint));
            Rgb rock = rgb8(150, 96, 62);
            Rgb dark = mix(rgb8(62, 46, 40), rgb8(96, 70, 54), clamp01(0.5f + 2.0f * tint));
            Rgb ground = mix(highland, rock, smoothstep(0.75f, 0.95f, elevation));
            // Below basin - 0.03 the ground is fully dark. Above basin + 0.05 the normal ground
            // colour shows.
            ground = mix(dark, ground, smoothstep(basin - 0.03f, basin + 0.05f, h));
            // Dune seas: crests across the east-west winds, in the lower plains.
            float dunes = ridgedNoise3(Point3{p.x * 90.0f, p.y * 45.0f, p.z * 90.0f}, 1, 27);
            // Dunes need lowland: they are full below elevation 0.4 and gone above 0.6.
            float field = smoothstep(0.05f, 0.2f, fractalNoise3(p * 2.2f, 4, 28)) * smoothstep(0.6f, 0.4f, elevation);
            ground = mix(ground, mix(rgb8(214, 156, 96), rgb8(230, 178, 116), dunes), 0.6f * field);
            ground = ground * shade.at(x, y);
            // The frost edge is jittered by up to ±0.06 in |p.y|.
            float frost = smoothstep(0.945f, 0.96f, std::abs(p.y) + 0.06f * fractalNoise3(p * 4.0f, 5, 29));
            map.at(x, y) = mix(ground, rgb8(236, 232, 228) * (0.9f + 0.1f * shade.at(x, y)), frost);
        }
    return map;
}

Image paintLavaWorld(int width, int height) {
    Mask terrain = sampleSphereField(width, height, [](Point3 p) {
        return 0.08f * fractalNoise3(warpPoint(p, 0.3f, 1.3f, 3, 31) * 2.0f, 6, 32);
    });
    // Fissures follow the crests of warped ridged noise; molten lakes fill the lowest basins.
    Mask fissure = sampleSphereField(width, height, [](Point3 p) {
        Point3 q = warpPoint(p, 0.2f, 2.0f, 4, 33);
        float active = smoothstep(-0.1f, 0.15f, fractalNoise3(p * 1.5f, 3, 34));
        // High powers thin the single-octave crests to lines. The veins use a higher power, so
        // they come out finer.
        float rifts = std::pow(ridgedNoise3(q * 2.5f, 1, 35), 30.0f);
        float veins = std::pow(ridgedNoise3(q * 8.0f, 1, 39), 60.0f);
        // active scales the fissures between 40% and full strength.
        return std::max(rifts, 0.8f * veins) * (0.4f + 0.6f * active);
    });
    float lakeLevel = areaQuantile(terrain, 0.08f);
    Mask shade = reliefShading(terrain, 1.2f);
    SphereGrid grid(width, height);
    Image map(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Point3 p = grid.direction(x, y);
            float grain = fractalNoise3(p * 20.0f, 3, 36);
            float ash = smoothstep(0.0f, 0.2f, fractalNoise3(p * 2.5f, 4, 37));
            Rgb rock = mix(rgb8(40, 34, 31), rgb8(78, 70, 64), ash) * (1.0f + 0.15f * grain) * shade.at(x, y);
            float f = fissure.at(x, y);
            // The edges are reversed, so the result is 1 below the lake level, 0 above it, and
            // blends over ±0.004.
            float lake = smoothstep(lakeLevel + 0.004f, lakeLevel - 0.004f, terrain.at(x, y));
            // Molten rock under a broken dark crust.
            float crust = std::pow(ridgedNoise3(p * 40.0f, 2, 38), 6.0f);
            // Lakes glow at between 30% and full heat, depending on the crust. Fissures reach full
            // heat at a value of 1/1.2.
            float heat = std::max(clamp01(1.2f * f), lake * (0.3f + 0.7f * crust));
            // Two ramps: heat 0.25 is halfway from dark red to orange, and heat 0.75 is halfway
            // from orange to pale yellow.
            Rgb glow = heat < 0.5f ? mix(rgb8(120, 20, 4), rgb8(255, 96, 16), heat * 2.0f)
                                   : mix(rgb8(255, 96, 16), rgb8(255, 226, 140), heat * 2.0f - 1.0f);
            Rgb colour = mix(rock, glow, smoothstep(0.0f, 0.35f, heat));
            colour = mix(colour, rgb8(120, 116, 114), 0.6f * smoothstep(0.93f, 0.99f, std::abs(p.y)));
            // Only the rock was multiplied by shade, so the molten glow shows at full strength
            // whatever the relief.
            map.at(x, y) = colour;
        }
    return map;
}

} // namespace content
