// Moons: worn ground covered in craters, lit by relief shading; fresh craters throw bright rays.

#include <cmath>

#include "content/craters.h"
#include "content/noise3d.h"
#include "content/paint.h"
#include "content/planets.h"
#include "content/sphere_map.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;

// The smallest crater two pixels across at the map's width.
float pixelAngle(int width) { return 2.0f * kPi / width; }

} // namespace

Image paintGreyMoon(int width, int height) {
    // Builds a low height field, 0.04 times six noise octaves, before the craters, so that relief
    // shading sees both.
    Mask terrain = sampleSphereField(width, height, [](Point3 p) { return 0.04f * fractalNoise3(p * 4.0f, 6, 9001u); });
    Mask rays(width, height);
    // The third value is 1.5 times the angle one column spans. For width 512 that is 1.5 × 2π/512
    // ≈ 0.018 rad. rays is filled here and later read as a brightening weight.
    addCraters(terrain, &rays, {9002u, 900, 1.5f * pixelAngle(width), 0.3f, 0.2f, 0.05f});
    // Shading comes after addCraters, so crater rims and floors catch the light.
    Mask shade = reliefShading(terrain, 0.9f);
    SphereGrid grid(width, height);
    Image map(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Point3 p = grid.direction(x, y);
            // Dark lava plains in the old basins.
            float maria = smoothstep(0.04f, 0.14f, fractalNoise3(warpPoint(p, 0.35f, 1.4f, 3, 9003u) * 1.3f, 5, 9004u));
            float grain = fractalNoise3(p * 20.0f, 4, 9005u);
            Rgb highland = rgb8(172, 170, 166), plain = rgb8(92, 92, 96);
            // grain shifts brightness by about ±10%.
            Rgb ground = mix(highland, plain, maria) * (1.0f + 0.1f * grain);
            // A ray value of 1 moves the colour 55% toward near-white. Values of 1/0.55 ≈ 1.82 or
            // more clamp to the full mix.
            ground = mix(ground, rgb8(222, 222, 220), clamp01(0.55f * rays.at(x, y)));
            map.at(x, y) = ground * shade.at(x, y);
        }
    return map;
}

Image paintIcyMoon(int width, int height) {
    Mask terrain = sampleSphereField(width, height, [](Point3 p) { return 0.03f * fractalNoise3(p * 5.0f, 5, 9101u); });
    Mask rays(width, height);
    // The icy moon uses the same steps with 1.2 column angles and its own settings.
    addCraters(terrain, &rays, {9102u, 700, 1.2f * pixelAngle(width), 0.2f, 0.18f, 0.12f});
    Mask shade = reliefShading(terrain, 0.9f);
    SphereGrid grid(width, height);
    Image map(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Point3 p = grid.direction(x, y);
            Point3 q = warpPoint(p, 0.25f, 1.6f, 3, 9103u);
            // Old dark crust, broken by lanes of bright, grooved ice.
            float icy = smoothstep(0.02f, 0.1f, fractalNoise3(q * 1.8f, 5, 9104u));
            // y is scaled by 30 against 9 for x and z, so the crests change fastest along y and
            // the grooves stretch out across it.
            float grooves = ridgedNoise3(Point3{q.x * 9.0f, q.y * 30.0f, q.z * 9.0f}, 3, 9105u);
            float grain = fractalNoise3(p * 18.0f, 4, 9106u);
            Rgb crust = rgb8(104, 84, 66) * (1.0f + 0.15f * grain);
            Rgb ice = mix(rgb8(150, 136, 116), rgb8(190, 182, 168), grooves);
            Rgb ground = mix(crust, ice, icy);
            ground = mix(ground, rgb8(226, 230, 236), clamp01(0.6f * rays.at(x, y)));
            // Frost at the poles.
            ground = mix(ground, rgb8(206, 208, 212), 0.6f * smoothstep(0.88f, 0.98f, std::abs(p.y)));
            map.at(x, y) = ground * shade.at(x, y);
        }
    return map;
}

} // namespace content
