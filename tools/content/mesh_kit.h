#pragma once
// A small kit for solid models: closed lofts through rings of points (boxes, tapered prisms,
// cylinders, lathes, wings) and closed loops of rings (tori), each part wound counter-clockwise
// from outside, with normals smoothed across edges flatter than the part's crease angle and
// texture coordinates tiled over a rectangle of a hull atlas at a fixed density.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "content/noise3d.h"
#include "content/sphere_mesh.h"

namespace content {

// Texture coordinates keep this far inside their rectangle, so mipmaps do not bleed neighbours in;
// painters repeat a rectangle's pattern with the inset rectangle's period.
constexpr float kAtlasInset = 0.004f;

// A rectangle of texture space (v up, as the program loads pictures).
struct AtlasRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

// How a part's faces take the atlas: the rectangle repeats every `unitsAcross` model units
// along the part (its height in proportion round it); edges bend smoothly below `crease` degrees.
struct Surface {
    AtlasRect rect;
    float unitsAcross = 4.0f;
    float crease = 30.0f;
};

using Ring = std::vector<Point3>;

enum class EndKind {
    Flat,  // a flat cap fanned from the ring's centre
    Apex,  // the ring drawn together into one point
};

struct End {
    EndKind kind = EndKind::Flat;
    Point3 apex;        // for Apex
    AtlasRect capRect;  // for Flat: the whole cap fitted into this rectangle once

    static End flat(AtlasRect rect) { return {EndKind::Flat, {}, rect}; }
    static End point(Point3 apex) { return {EndKind::Apex, apex, {}}; }
};

class MeshKit {
public:
    // A closed part through rings of equal size (at least three points each, each going round
    // the part once); the first and last rings are closed by their ends.
    void loft(const std::vector<Ring>& rings, const Surface& side, const End& first, const End& last);
    // The rings joined round into a closed loop (a torus-like part), no ends.
    void loop(const std::vector<Ring>& rings, const Surface& side);

    int triangleCount() const { return static_cast<int>(mesh_.faces.size() / 3); }
    const MeshData& mesh() const { return mesh_; }

private:
    struct Corner {
        int point;
        float u, v;
    };
    struct Part {
        std::vector<Point3> points;
        std::vector<Corner> corners;  // three per triangle
        float crease = 30.0f;
    };
    // The faces between the rings; returns the perimeter every ring is textured as.
    float sides(Part& part, const std::vector<Ring>& rings, const Surface& side, bool closedRound);
    // Closes a ring (its points from `base` in the part) by a flat cap or an apex.
    void closeEnd(Part& part, const Ring& ring, int base, const End& end, bool first,
                  const std::function<void(size_t, Point3, float*, float*)>& apexTextureAt);
    void add(Part part);
    uint32_t textureIndex(float u, float v);
    MeshData mesh_;
    std::map<std::pair<float, float>, uint32_t> texIndex_;
};

// Shapes the models are made of, as rings for MeshKit::loft.
// A ring of `sides` points round the x axis at x, an ellipse of half-widths ry (along y) and rz
// (along z) centred at (x, cy, cz), starting at +z and turning toward +y.
Ring ellipseRingX(float x, float cy, float cz, float ry, float rz, int sides, float turn = 0.0f);
// The same round the z axis at height z, centred at (cx, cy), starting at +x toward +y.
Ring ellipseRingZ(float z, float cx, float cy, float rx, float ry, int sides, float turn = 0.0f);
// A rectangle round the x axis (four points: a box section), corners chamfered by `bevel` when
// it is above zero (eight points).
Ring boxRingX(float x, float cy, float cz, float halfY, float halfZ, float bevel = 0.0f);
// An axis-aligned box as a two-ring loft along x.
std::vector<Ring> boxAlongX(Point3 centre, Point3 half, float bevel = 0.0f);
// Every point mirrored across the x-z plane (y negated).
std::vector<Ring> mirroredY(std::vector<Ring> rings);
// Every point turned about the z axis by angle (radians) and moved by offset.
std::vector<Ring> turnedAboutZ(std::vector<Ring> rings, float angle, Point3 offset = {});

} // namespace content
