#include "mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Vector = std::array<double, 3>;

Vector vectorOf(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }

Vector cross(const Vector& a, const Vector& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The unit vector along v, or none when v has no length to speak of.
bool unit(const Vector& v, std::array<float, 3>& out)
{
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (!(length > 0) || !std::isfinite(length))
        return false;
    for (int axis = 0; axis < 3; ++axis) out[axis] = float(v[axis] / length);
    return true;
}

// Twice the triangle's area along its normal.
Vector areaNormal(const ObjModel& model, const std::array<ObjCorner, 3>& triangle)
{
    const Vector a = vectorOf(model.positions[triangle[0].position]);
    const Vector b = vectorOf(model.positions[triangle[1].position]);
    const Vector c = vectorOf(model.positions[triangle[2].position]);
    return cross({b[0] - a[0], b[1] - a[1], b[2] - a[2]}, {c[0] - a[0], c[1] - a[1], c[2] - a[2]});
}

// Each face adds its area normal (the sum over its fan) to every one of its corners' positions, so
// that how a polygon was cut does not tilt the result.
std::vector<Vector> smoothSums(const ObjModel& model)
{
    std::vector<Vector> sums(model.positions.size(), Vector{0, 0, 0});
    size_t first = 0;
    for (uint32_t fan : model.fanSizes) {
        Vector n = {0, 0, 0};
        for (size_t i = first; i < first + fan; ++i) {
            const Vector part = areaNormal(model, model.triangles[i]);
            for (int axis = 0; axis < 3; ++axis) n[axis] += part[axis];
        }
        auto add = [&](const ObjCorner& corner) {
            for (int axis = 0; axis < 3; ++axis) sums[corner.position][axis] += n[axis];
        };
        add(model.triangles[first][0]);
        add(model.triangles[first][1]);
        for (size_t i = first; i < first + fan; ++i) add(model.triangles[i][2]);
        first += fan;
    }
    return sums;
}

// A given normal as a unit vector; a computed one where none was given or it has no direction.
// Where the faces round a position cancel out, the corner takes its own face's normal, and a
// triangle of no area faces +z.
std::array<float, 3> cornerNormal(const ObjModel& model, const std::vector<Vector>& sums,
                                  const std::array<ObjCorner, 3>& triangle, const ObjCorner& corner)
{
    std::array<float, 3> n;
    if (corner.normal != ObjCorner::none && unit(vectorOf(model.normals[corner.normal]), n))
        return n;
    if (unit(sums[corner.position], n) || unit(areaNormal(model, triangle), n))
        return n;
    return {0, 0, 1};
}

// u along the lower-numbered of the two longest axes of the bounding box, v along the other.
void appendPlanarLayout(const ObjModel& model, std::vector<float>& texCoords)
{
    Vector low, high;
    low.fill(std::numeric_limits<double>::infinity());
    high.fill(-std::numeric_limits<double>::infinity());
    for (const auto& p : model.positions)
        for (int axis = 0; axis < 3; ++axis) {
            low[axis] = std::min(low[axis], double(p[axis]));
            high[axis] = std::max(high[axis], double(p[axis]));
        }
    std::array<int, 3> axes = {0, 1, 2};
    std::stable_sort(axes.begin(), axes.end(), [&](int a, int b) { return high[a] - low[a] > high[b] - low[b]; });
    const int u = std::min(axes[0], axes[1]), v = std::max(axes[0], axes[1]);
    auto scaled = [&](const std::array<float, 3>& p, int axis) {
        const double extent = high[axis] - low[axis];
        return extent > 0 ? float((p[axis] - low[axis]) / extent) : 0.0f;
    };
    for (const auto& p : model.positions) {
        texCoords.push_back(scaled(p, u));
        texCoords.push_back(scaled(p, v));
    }
}

}  // namespace

meshfile::MeshData buildMesh(const ObjModel& model)
{
    meshfile::MeshData mesh;
    for (const auto& p : model.positions) mesh.vertices.insert(mesh.vertices.end(), p.begin(), p.end());
    for (const auto& uv : model.texCoords) mesh.texCoords.insert(mesh.texCoords.end(), uv.begin(), uv.end());
    const uint32_t layoutStart = uint32_t(model.texCoords.size());
    if (model.cornerWithoutTexture)
        appendPlanarLayout(model, mesh.texCoords);

    const std::vector<Vector> sums = smoothSums(model);
    for (const auto& triangle : model.triangles)
        for (const ObjCorner& corner : triangle) {
            mesh.faces.push_back(corner.position);
            mesh.faceTexture.push_back(corner.texture != ObjCorner::none ? corner.texture : layoutStart + corner.position);
            const std::array<float, 3> n = cornerNormal(model, sums, triangle, corner);
            mesh.normals.insert(mesh.normals.end(), n.begin(), n.end());
        }
    return mesh;
}
