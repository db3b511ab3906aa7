/*
 * Gradient noise in three dimensions, and the fractal, ridged and warped forms built on it.
 * gradientNoise hashes each corner of the unit lattice cell around a point into one of a fixed set
 * of gradients. It dots each gradient with the point's offset from that corner and blends the
 * eight results with a quintic fade. fractalNoise3 and ridgedNoise3 turn the point once, then sum
 * octaves, doubling and turning it between octaves and giving each octave its own seed, and divide
 * by the summed weights. warpPoint calls fractalNoise3 three times to build a displacement vector.
 * No state is kept between calls, so a result depends only on the point, the seed and the
 * settings.
 */
#include "content/noise3d.h"

#include <cmath>

namespace content {

namespace {

// Mixes the seed and the three coordinates by multiplying and xor-ing, then runs xor-shift and
// multiply rounds so that neighbouring corners get unrelated bits. Negative coordinates wrap
// through the unsigned cast.
uint32_t latticeHash(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^
                 static_cast<uint32_t>(y) * 0xC2B2AE35u ^ static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// One of the twelve cube-edge directions (four repeated), dotted with the offset.
float gradientDot(uint32_t h, float x, float y, float z) {
    // Only the low four bits pick the gradient. For example, h = 5 gives u = x and v = z, and bit
    // 0 negates u, so the result is -x + z.
    h &= 15u;
    float u = h < 8 ? x : y;
    float v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1u) ? -u : u) + ((h & 2u) ? -v : v);
}

// This is 6t^5 - 15t^4 + 10t^3. It is 0 at t = 0 and 1 at t = 1, with zero first and second
// derivatives at both ends, so neighbouring cells join without creases. fade(0.5) = 0.5.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }
float lerp(float a, float b, float t) { return a + (b - a) * t; }

// A fixed turn applied before the first octave too, so no crest lines up with a lattice axis.
Point3 turned(Point3 p) {
    // The rows of this matrix are unit length and at right angles to each other, so the turn keeps
    // distances.
    return {0.80f * p.y + 0.60f * p.z, -0.80f * p.x + 0.36f * p.y - 0.48f * p.z, -0.60f * p.x - 0.48f * p.y + 0.64f * p.z};
}

// Twice a rotation: each octave doubles the frequency and turns, so lattice axes never line up.
Point3 nextOctave(Point3 p) {
    // This is the same matrix as turned(), scaled by 2, plus a small offset. Without the offset
    // the origin, a lattice point where every octave is zero, would map onto itself at every
    // octave.
    return {2.0f * (0.80f * p.y + 0.60f * p.z) + 0.31f,
            2.0f * (-0.80f * p.x + 0.36f * p.y - 0.48f * p.z) - 0.17f,
            2.0f * (-0.60f * p.x - 0.48f * p.y + 0.64f * p.z) + 0.53f};
}

} // namespace

Point3 normalised(Point3 p) {
    float length = std::sqrt(dot(p, p));
    // A zero vector comes back unchanged instead of being divided by zero.
    return length > 0.0f ? p * (1.0f / length) : p;
}

float gradientNoise(Point3 p, uint32_t seed) {
    float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy), z0 = static_cast<int>(fz);
    // The floor, not truncation, puts negative coordinates in the right cell. For example, -0.3
    // lands in cell -1 with an offset of 0.7, so each offset lies in [0, 1).
    float x = p.x - fx, y = p.y - fy, z = p.z - fz;
    float u = fade(x), v = fade(y), w = fade(z);
    auto corner = [&](int i, int j, int k) {
        // At a corner, the offset from that corner is zero, which is why the noise is zero on
        // lattice points.
        return gradientDot(latticeHash(x0 + i, y0 + j, z0 + k, seed), x - i, y - j, z - k);
    };
    float x00 = lerp(corner(0, 0, 0), corner(1, 0, 0), u);
    float x10 = lerp(corner(0, 1, 0), corner(1, 1, 0), u);
    float x01 = lerp(corner(0, 0, 1), corner(1, 0, 1), u);
    float x11 = lerp(corner(0, 1, 1), corner(1, 1, 1), u);
    // Blends along x first, then y, then z, each with its faded weight.
    return lerp(lerp(x00, x10, v), lerp(x01, x11, v), w);
}

float fractalNoise3(Point3 p, int octaves, uint32_t seed, float gain) {
    p = turned(p);
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // The seed plus i gives each octave a different lattice hash.
        sum += gradientNoise(p, seed + static_cast<uint32_t>(i)) * weight;
        total += weight;
        weight *= gain;
        p = nextOctave(p);
    }
    // Dividing by the total weight keeps the result in the range of a single octave. For example,
    // three octaves at gain 0.5 weigh 1.75 in all. octaves must be at least 1, or total stays
    // zero.
    return sum / total;
}

float ridgedNoise3(Point3 p, int octaves, uint32_t seed, float gain) {
    p = turned(p);
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // 1 - |n| reaches 1 where the noise crosses zero, and squaring narrows those crests.
        float ridge = 1.0f - std::abs(gradientNoise(p, seed + static_cast<uint32_t>(i)));
        sum += ridge * ridge * weight;
        total += weight;
        weight *= gain;
        p = nextOctave(p);
    }
    return sum / total;
}

Point3 warpPoint(Point3 p, float amount, float frequency, int octaves, uint32_t seed) {
    Point3 q = p * frequency;
    // Each component samples at its own shifted point with its own seed, so the three axes move
    // independently.
    Point3 shift{fractalNoise3(q, octaves, seed), fractalNoise3(q + Point3{5.2f, 1.3f, -2.8f}, octaves, seed + 101u),
                 fractalNoise3(q + Point3{-3.7f, 8.1f, 4.4f}, octaves, seed + 202u)};
    return p + shift * amount;
}

Point3 rotateAbout(Point3 p, Point3 axis, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    Point3 along = axis * dot(axis, p);
    Point3 across = p - along;
    // Rotation about an axis in this form holds only for a unit-length axis, because `along` must
    // be p's projection onto the axis.
    return along + across * c + cross(axis, p) * s;
}

} // namespace content
