#pragma once
// Smooth noise in three dimensions, for pictures sampled on a sphere's surface (no seam, no
// pinching at the poles) and for domain warping.

#include <cstdint>

namespace content {

struct Point3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

inline Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Point3 operator*(Point3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Point3 cross(Point3 a, Point3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Point3 normalised(Point3 p);

// Gradient noise, lattice spacing 1, roughly in [-1, 1], zero on every lattice point.
float gradientNoise(Point3 p, uint32_t seed);

// Octaves of gradient noise, each twice the frequency and `gain` times the weight of the one
// before, turned against each other so no lattice direction shows; divided by the total weight.
float fractalNoise3(Point3 p, int octaves, uint32_t seed, float gain = 0.5f);

// Octaves of 1 - |noise|, sharp crests along the noise's zero lines (ridges, cracks, veins);
// in [0, 1].
float ridgedNoise3(Point3 p, int octaves, uint32_t seed, float gain = 0.5f);

// p moved by a noise vector of the given length scale: the base of swirled, turbulent shapes.
Point3 warpPoint(Point3 p, float amount, float frequency, int octaves, uint32_t seed);

// A direction turned about an axis by angle (radians).
Point3 rotateAbout(Point3 p, Point3 axis, float angle);

} // namespace content
