// The gas giant and the cloud layer: flows on the sphere, made of bands sheared by latitude,
// domain-warped turbulence and vortices that turn the surrounding gas about their centres.

#include <cmath>
#include <vector>

#include "content/noise.h"
#include "content/noise3d.h"
#include "content/paint.h"
#include "content/planets.h"
#include "content/sphere_map.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;

Point3 directionAt(float latitudeDegrees, float longitudeDegrees) {
    float lat = latitudeDegrees * kPi / 180.0f, lon = longitudeDegrees * kPi / 180.0f;
    return {std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon)};
}

// A whirl: points near the centre are turned about it, most at the middle, by `turn` radians.
// Width and height (radians) make it oval, longer east-west.
struct Vortex {
    Point3 centre;
    float width, height, turn;

    // 0 at the centre, 1 on the oval's edge.
    float ovalDistance(Point3 p) const {
        if (dot(p, centre) < 0.5f) return 10.0f;  // the far side of the sphere
        Point3 east = normalised(cross(Point3{0.0f, 1.0f, 0.0f}, centre));
        Point3 north = cross(centre, east);
        Point3 d = p - centre;
        float e = dot(d, east) / width, n = dot(d, north) / height;
        return std::sqrt(e * e + n * n);
    }
    Point3 swirl(Point3 p) const {
        float d = ovalDistance(p);
        if (d > 3.0f) return p;
        return rotateAbout(p, centre, turn * std::exp(-d * d));
    }
};

std::vector<Vortex> scatterVortices(uint32_t seed, int count, float minLatitude, float maxLatitude, float size,
                                    float turn, bool bothHemispheres) {
    Random random(seed);
    std::vector<Vortex> vortices;
    for (int i = 0; i < count; ++i) {
        float lat = minLatitude + static_cast<float>(random.fraction()) * (maxLatitude - minLatitude);
        float lon = static_cast<float>(random.fraction()) * 360.0f;
        float scale = 0.6f + 0.8f * static_cast<float>(random.fraction());
        bool south = bothHemispheres && (random.next() & 0x10000u);
        // Cyclones turn opposite ways in the two hemispheres.
        float spin = (south ? -1.0f : 1.0f) * turn * (0.7f + 0.6f * static_cast<float>(random.fraction()));
        vortices.push_back({directionAt(south ? -lat : lat, lon), size * scale * 1.6f, size * scale, spin});
    }
    return vortices;
}

Point3 swirlAll(Point3 p, const std::vector<Vortex>& vortices) {
    for (const Vortex& v : vortices) p = v.swirl(p);
    return p;
}

struct BandStop {
    float latitude;  // degrees
    Rgb colour;
};

// Zones (light) and belts (dark) from pole to pole; both poles share one colour, so the
// texture's repeat at the top and bottom edges shows no line.
Rgb bandColour(float latitude) {
    static const BandStop stops[] = {
        {-90, rgb8(112, 100, 92)},  {-64, rgb8(124, 108, 94)},  {-52, rgb8(170, 146, 118)},
        {-44, rgb8(140, 96, 66)},   {-36, rgb8(214, 192, 152)}, {-28, rgb8(204, 178, 138)},
        {-22, rgb8(150, 86, 52)},   {-15, rgb8(184, 116, 72)},  {-8, rgb8(232, 214, 178)},
        {0, rgb8(222, 194, 146)},   {7, rgb8(238, 222, 190)},   {12, rgb8(146, 82, 50)},
        {19, rgb8(176, 108, 68)},   {26, rgb8(228, 206, 166)},  {33, rgb8(158, 110, 76)},
        {41, rgb8(210, 186, 150)},  {50, rgb8(150, 122, 96)},   {62, rgb8(130, 112, 96)},
        {90, rgb8(112, 100, 92)},
    };
    for (std::size_t i = 1; i < std::size(stops); ++i)
        if (latitude <= stops[i].latitude) {
            float t = (latitude - stops[i - 1].latitude) / (stops[i].latitude - stops[i - 1].latitude);
            return mix(stops[i - 1].colour, stops[i].colour, smoothstep(0.0f, 1.0f, t));
        }
    return stops[std::size(stops) - 1].colour;
}

float latitudeDegrees(Point3 p) { return std::asin(std::clamp(p.y, -1.0f, 1.0f)) * 180.0f / kPi; }

// Faster winds in some latitudes than others: turning each latitude about the pole by its own
// angle drags the turbulence into long streaks along the bands.
Point3 shearByLatitude(Point3 p, float strength) {
    float angle = strength * std::sin(p.y * 9.0f) + 0.5f * strength * std::sin(p.y * 23.0f);
    return rotateAbout(p, {0.0f, 1.0f, 0.0f}, angle);
}

} // namespace

Image paintGasGiant(int width, int height) {
    const Vortex greatStorm{directionAt(-22.0f, 250.0f), 0.26f, 0.13f, 3.2f};
    std::vector<Vortex> eddies = scatterVortices(7001u, 70, 8.0f, 60.0f, 0.07f, 2.4f, true);
    std::vector<Vortex> whiteOvals = scatterVortices(7002u, 6, 37.0f, 40.0f, 0.05f, 2.5f, false);
    for (Vortex& v : whiteOvals) v.centre.y = -v.centre.y;  // a string of them in the south
    auto colourAt = [&](Point3 p) {
        Point3 q = swirlAll(greatStorm.swirl(p), eddies);
        q = swirlAll(q, whiteOvals);
        q = shearByLatitude(q, 0.35f);
        q = warpPoint(q, 0.045f, 4.0f, 4, 7101u);
        q = normalised(warpPoint(q, 0.012f, 16.0f, 3, 7102u));
        float latitude = latitudeDegrees(q);
        Rgb colour = bandColour(latitude);
        // Fine streaks along the bands, more contrast in the turbulent mid-latitudes.
        float streaks = fractalNoise3(Point3{q.x * 4.0f, q.y * 70.0f, q.z * 4.0f}, 5, 7103u);
        float mottling = fractalNoise3(q * 22.0f, 4, 7104u);
        colour = colour * (1.0f + 0.5f * streaks + 0.18f * mottling);
        // The great storm: a brick-red oval with a pale collar round it.
        float d = greatStorm.ovalDistance(p);
        if (d < 1.8f) {
            float inner = fractalNoise3(greatStorm.swirl(greatStorm.swirl(p)) * 30.0f, 3, 7105u);
            Rgb storm = mix(rgb8(196, 92, 58), rgb8(222, 140, 96), clamp01(0.5f + 2.0f * inner));
            colour = mix(colour, rgb8(236, 220, 192), 0.55f * smoothstep(1.7f, 1.15f, d) * smoothstep(0.8f, 1.05f, d));
            colour = mix(colour, storm, smoothstep(1.0f, 0.75f, d));
        }
        for (const Vortex& oval : whiteOvals) {
            float o = oval.ovalDistance(p);
            if (o < 1.2f) colour = mix(colour, rgb8(242, 236, 222), 0.85f * smoothstep(1.1f, 0.6f, o));
        }
        // The poles darken and lose their colour.
        float polar = smoothstep(0.8f, 1.0f, std::abs(p.y));
        return mix(colour, rgb8(104, 104, 112), 0.35f * polar);
    };
    return paintSphereMap(width, height, colourAt);
}

Image paintCloudLayer(int width, int height) {
    std::vector<Vortex> cyclones = scatterVortices(8001u, 9, 38.0f, 60.0f, 0.2f, 2.2f, true);
    std::vector<Vortex> hurricanes = scatterVortices(8002u, 3, 12.0f, 22.0f, 0.05f, 4.0f, true);
    auto valueAt = [&](Point3 p) {
        Point3 q = swirlAll(swirlAll(p, cyclones), hurricanes);
        q = shearByLatitude(q, 0.06f);
        q = warpPoint(q, 0.3f, 2.5f, 4, 8101u);
        float lat = std::abs(q.y);
        // Wet tropics, dry subtropics, stormy middle latitudes.
        float climate = 0.10f * std::exp(-std::pow(q.y / 0.12f, 2.0f)) -
                        0.12f * std::exp(-std::pow((lat - 0.45f) / 0.12f, 2.0f)) +
                        0.06f * std::exp(-std::pow((lat - 0.78f) / 0.15f, 2.0f));
        float body = fractalNoise3(Point3{q.x * 3.0f, q.y * 5.0f, q.z * 3.0f}, 6, 8102u);
        float cover = smoothstep(-0.02f, 0.16f, body + climate);
        float detail = fractalNoise3(p * 12.0f, 5, 8103u);
        return cover * clamp01(0.85f + 1.2f * detail);
    };
    Mask field = sampleSphereField(width, height, valueAt);
    Image map(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float v = field.at(x, y);
            map.at(x, y) = {v, v, v};
        }
    return map;
}

} // namespace content
