#include "content/craters.h"

#include <cmath>

#include "content/noise.h"
#include "content/noise3d.h"
#include "content/paint.h"
#include "content/sphere_map.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;

// Height of the crater's profile at r radii from its centre: a bowl, a raised rim and the
// ejecta blanket falling away outside; large craters get a flat floor and a central peak.
float craterProfile(float r, float depth, bool large) {
    if (r < 1.0f) {
        float bowl = -depth * (1.0f - r * r) + 0.35f * depth * std::pow(r, 6.0f);
        if (large) bowl = std::max(bowl, -0.7f * depth) + 0.35f * depth * std::exp(-r * r / 0.02f);
        return bowl;
    }
    return 0.35f * depth * std::exp(-std::pow((r - 1.0f) / 0.4f, 2.0f));
}

Point3 randomDirection(Random& random) {
    float z = static_cast<float>(random.fraction()) * 2.0f - 1.0f;
    float angle = static_cast<float>(random.fraction()) * 2.0f * kPi;
    float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), z, ring * std::sin(angle)};
}

} // namespace

void addCraters(Mask& height, Mask* rays, const CraterField& field) {
    SphereGrid grid(height.width(), height.height());
    Random random(field.seed);
    float ratio = field.smallest / field.largest;
    for (int i = 0; i < field.count; ++i) {
        Point3 centre = randomDirection(random);
        float u = static_cast<float>(random.fraction());
        float radius = field.smallest / std::sqrt(1.0f - u * (1.0f - ratio * ratio));
        bool fresh = rays && random.fraction() < field.freshShare;
        // Older craters are worn shallower.
        float depth = field.depth * radius * (0.45f + 0.55f * static_cast<float>(random.fraction()));
        bool large = radius > 4.0f * field.smallest;
        uint32_t raySeed = random.next();
        visitSphereCap(grid, centre, (fresh ? 7.0f : 2.2f) * radius, [&](int x, int y, float angle) {
            float r = angle / radius;
            height.at(x, y) += craterProfile(r, depth, large);
            if (!fresh) return;
            // Rays: streaks whose brightness depends only on the bearing from the centre.
            Point3 p = grid.direction(x, y);
            Point3 bearing = normalised(p - centre * dot(p, centre));
            float streak = std::pow(clamp01(0.5f + 1.6f * fractalNoise3(bearing * 9.0f, 3, raySeed)), 3.0f);
            float reach = std::exp(-r / 2.2f) * smoothstep(0.8f, 1.3f, r);
            float floor = r < 1.3f ? 0.6f * (1.0f - smoothstep(0.9f, 1.3f, r)) : 0.0f;
            rays->at(x, y) += streak * reach + floor;
        });
    }
}

} // namespace content
