#pragma once
// Impact craters stamped into a sphere map's height field (and, for fresh ones, bright rays
// into a brightness field).

#include <cstdint>

#include "content/image.h"

namespace content {

struct CraterField {
    uint32_t seed;
    int count;
    float smallest;     // radius in radians
    float largest;      // radius in radians
    float depth;        // bowl depth as a fraction of the radius
    float freshShare;   // share of craters that throw bright rays (0 for none)
};

// Craters with many more small than large ones (the count above a radius falls as its square),
// centred uniformly over the sphere. Rays, when asked for, brighten `rays` (same size as height).
void addCraters(Mask& height, Mask* rays, const CraterField& field);

} // namespace content
