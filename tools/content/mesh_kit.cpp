#include "content/mesh_kit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

float length(Point3 p) { return std::sqrt(dot(p, p)); }

Point3 centroid(const Ring& ring) {
    Point3 sum;
    for (Point3 p : ring) sum = sum + p;
    return sum * (1.0f / ring.size());
}

// Newell's normal of a closed polygon.
Point3 ringNormal(const Ring& ring) {
    Point3 n;
    for (size_t i = 0; i < ring.size(); ++i) n = n + cross(ring[i], ring[(i + 1) % ring.size()]);
    return normalised(n);
}

float mapInto(float from, float to, float local) {
    local = std::clamp(local, 0.0f, 1.0f);
    return from + kAtlasInset + (to - from - 2.0f * kAtlasInset) * local;
}

// Surface coordinates (along, round) in model units, tiled: the tile is chosen by the face's
// middle so each face takes one whole copy of the rectangle.
struct Tiler {
    AtlasRect rect;
    float tileA, tileB;
    Tiler(const Surface& s)
        : rect(s.rect), tileA(s.unitsAcross),
          tileB(s.unitsAcross * (s.rect.v1 - s.rect.v0) / (s.rect.u1 - s.rect.u0)) {}
    void place(const float a[], const float b[], int count, float u[], float v[]) const {
        float meanA = 0.0f, meanB = 0.0f;
        for (int k = 0; k < count; ++k) meanA += a[k] / count, meanB += b[k] / count;
        float baseA = std::floor(meanA / tileA), baseB = std::floor(meanB / tileB);
        for (int k = 0; k < count; ++k) {
            u[k] = mapInto(rect.u0, rect.u1, a[k] / tileA - baseA);
            v[k] = mapInto(rect.v0, rect.v1, b[k] / tileB - baseB);
        }
    }
};

} // namespace

float MeshKit::sides(Part& part, const std::vector<Ring>& rings, const Surface& side, bool closedRound) {
    size_t n = rings[0].size(), count = rings.size();
    std::vector<float> along(count + 1, 0.0f);
    for (size_t j = 1; j <= count; ++j)
        along[j] = along[j - 1] + length(centroid(rings[j % count]) - centroid(rings[j - 1]));
    std::vector<std::vector<float>> round(count, std::vector<float>(n + 1, 0.0f));
    for (size_t j = 0; j < count; ++j)
        for (size_t i = 1; i <= n; ++i) round[j][i] = round[j][i - 1] + length(rings[j][i % n] - rings[j][i - 1]);
    // Every ring takes the mean perimeter, so panels narrow with a tapering part instead of
    // shearing, and a whole number of tiles goes round, so the picture joins where the rings close.
    float perimeter = 0.0f;
    for (const std::vector<float>& r : round) perimeter += r[n] / count;
    for (std::vector<float>& r : round) {
        float scale = perimeter / r[n];
        for (float& b : r) b *= scale;
    }
    Tiler tiler(side);
    tiler.tileB = perimeter / std::max(1.0f, std::round(perimeter / tiler.tileB));
    size_t steps = closedRound ? count : count - 1;
    for (size_t j = 0; j < steps; ++j) {
        size_t jn = (j + 1) % count;
        for (size_t i = 0; i < n; ++i) {
            int p[4] = {int(j * n + i), int(j * n + (i + 1) % n), int(jn * n + (i + 1) % n), int(jn * n + i)};
            float a[4] = {along[j], along[j], along[j + 1], along[j + 1]};
            float b[4] = {round[j][i], round[j][i + 1], round[jn][i + 1], round[jn][i]};
            float u[4], v[4];
            tiler.place(a, b, 4, u, v);
            for (int k : {0, 1, 2, 0, 2, 3}) part.corners.push_back({p[k], u[k], v[k]});
        }
    }
    return perimeter;
}

void MeshKit::loft(const std::vector<Ring>& rings, const Surface& side, const End& first, const End& last) {
    Part part;
    part.crease = side.crease;
    for (const Ring& ring : rings) part.points.insert(part.points.end(), ring.begin(), ring.end());
    float perimeter = sides(part, rings, side, false);
    size_t n = rings[0].size();
    Tiler tiler(side);
    tiler.tileB = perimeter / std::max(1.0f, std::round(perimeter / tiler.tileB));
    for (int which = 0; which < 2; ++which) {
        const End& end = which == 0 ? first : last;
        const Ring& ring = which == 0 ? rings.front() : rings.back();
        int base = which == 0 ? 0 : int((rings.size() - 1) * n);
        Point3 middle = centroid(ring);
        int centre = int(part.points.size());
        part.points.push_back(end.kind == EndKind::Apex ? end.apex : middle);
        // The first end's triangles run against the sides' ring order, the last end's with it.
        auto emit = [&](size_t i, const float u[3], const float v[3]) {
            int ahead = base + int((i + 1) % n), here = base + int(i);
            part.corners.push_back({centre, u[0], v[0]});
            if (which == 0) {
                part.corners.push_back({ahead, u[2], v[2]});
                part.corners.push_back({here, u[1], v[1]});
            } else {
                part.corners.push_back({here, u[1], v[1]});
                part.corners.push_back({ahead, u[2], v[2]});
            }
        };
        if (end.kind == EndKind::Flat) {
            Point3 normal = ringNormal(ring), e1 = normalised(ring[0] - middle), e2 = cross(normal, e1);
            float reach = 0.0f;
            for (Point3 q : ring) reach = std::max(reach, length(q - middle));
            // Into the rectangle's middle square, so the picture keeps its proportions.
            float width = end.capRect.u1 - end.capRect.u0, height = end.capRect.v1 - end.capRect.v0;
            float squeezeU = std::min(1.0f, height / width), squeezeV = std::min(1.0f, width / height);
            auto fit = [&](Point3 q, float& u, float& v) {
                u = mapInto(end.capRect.u0, end.capRect.u1, 0.5f + squeezeU * dot(q - middle, e1) / (2.0f * reach));
                v = mapInto(end.capRect.v0, end.capRect.v1, 0.5f + squeezeV * dot(q - middle, e2) / (2.0f * reach));
            };
            for (size_t i = 0; i < n; ++i) {
                float u[3], v[3];
                fit(middle, u[0], v[0]);
                fit(ring[i], u[1], v[1]);
                fit(ring[(i + 1) % n], u[2], v[2]);
                emit(i, u, v);
            }
        } else {
            float reachAlong = length(end.apex - middle);
            float edgeA = 0.0f;
            for (size_t j = 1; j < rings.size(); ++j) edgeA += length(centroid(rings[j]) - centroid(rings[j - 1]));
            float ringA = which == 0 ? 0.0f : edgeA, apexA = which == 0 ? -reachAlong : edgeA + reachAlong;
            float ringPerimeter = 0.0f;
            for (size_t i = 0; i < n; ++i) ringPerimeter += length(ring[(i + 1) % n] - ring[i]);
            float roundAt = 0.0f;
            for (size_t i = 0; i < n; ++i) {
                float step = length(ring[(i + 1) % n] - ring[i]) * perimeter / ringPerimeter;
                float a[3] = {apexA, ringA, ringA}, b[3] = {roundAt + step / 2, roundAt, roundAt + step};
                float u[3], v[3];
                tiler.place(a, b, 3, u, v);
                emit(i, u, v);
                roundAt += step;
            }
        }
    }
    add(std::move(part));
}

void MeshKit::loop(const std::vector<Ring>& rings, const Surface& side) {
    Part part;
    part.crease = side.crease;
    for (const Ring& ring : rings) part.points.insert(part.points.end(), ring.begin(), ring.end());
    sides(part, rings, side, true);
    add(std::move(part));
}

uint32_t MeshKit::textureIndex(float u, float v) {
    auto [place, added] = texIndex_.try_emplace({u, v}, static_cast<uint32_t>(mesh_.texCoords.size() / 2));
    if (added) mesh_.texCoords.insert(mesh_.texCoords.end(), {u, v});
    return place->second;
}

void MeshKit::add(Part part) {
    size_t triangles = part.corners.size() / 3;
    Point3 middle = centroid(part.points);
    auto at = [&](size_t t, int k) { return part.points[part.corners[3 * t + k].point] - middle; };
    double volume = 0.0;
    for (size_t t = 0; t < triangles; ++t) volume += dot(at(t, 0), cross(at(t, 1), at(t, 2)));
    // The rings may run either way round; turn the part so it faces out.
    if (volume < 0.0)
        for (size_t t = 0; t < triangles; ++t) std::swap(part.corners[3 * t + 1], part.corners[3 * t + 2]);

    std::vector<Point3> faceNormal(triangles);
    std::vector<std::vector<size_t>> touching(part.points.size());
    for (size_t t = 0; t < triangles; ++t) {
        faceNormal[t] = cross(at(t, 1) - at(t, 0), at(t, 2) - at(t, 0));
        for (int k = 0; k < 3; ++k) touching[part.corners[3 * t + k].point].push_back(t);
    }
    float limit = std::cos(part.crease * kPi / 180.0f);
    uint32_t offset = static_cast<uint32_t>(mesh_.vertices.size() / 3);
    for (Point3 p : part.points) mesh_.vertices.insert(mesh_.vertices.end(), {p.x, p.y, p.z});
    for (size_t t = 0; t < triangles; ++t) {
        Point3 own = normalised(faceNormal[t]);
        for (int k = 0; k < 3; ++k) {
            const Corner& corner = part.corners[3 * t + k];
            Point3 sum;
            for (size_t other : touching[corner.point])
                if (dot(own, normalised(faceNormal[other])) >= limit) sum = sum + faceNormal[other];
            Point3 normal = normalised(sum);
            mesh_.normals.insert(mesh_.normals.end(), {normal.x, normal.y, normal.z});
            mesh_.faces.push_back(offset + static_cast<uint32_t>(corner.point));
            mesh_.faceTexture.push_back(textureIndex(corner.u, corner.v));
        }
    }
}

Ring ellipseRingX(float x, float cy, float cz, float ry, float rz, int sides, float turn) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        float angle = 2.0f * kPi * i / sides + turn;
        ring.push_back({x, cy + ry * std::sin(angle), cz + rz * std::cos(angle)});
    }
    return ring;
}

Ring ellipseRingZ(float z, float cx, float cy, float rx, float ry, int sides, float turn) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        float angle = 2.0f * kPi * i / sides + turn;
        ring.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle), z});
    }
    return ring;
}

Ring boxRingX(float x, float cy, float cz, float halfY, float halfZ, float bevel) {
    if (bevel <= 0.0f)
        return {{x, cy - halfY, cz + halfZ}, {x, cy + halfY, cz + halfZ}, {x, cy + halfY, cz - halfZ}, {x, cy - halfY, cz - halfZ}};
    float y0 = cy - halfY, y1 = cy + halfY, z0 = cz - halfZ, z1 = cz + halfZ;
    return {{x, y0 + bevel, z1}, {x, y1 - bevel, z1}, {x, y1, z1 - bevel}, {x, y1, z0 + bevel},
            {x, y1 - bevel, z0}, {x, y0 + bevel, z0}, {x, y0, z0 + bevel}, {x, y0, z1 - bevel}};
}

std::vector<Ring> boxAlongX(Point3 centre, Point3 half, float bevel) {
    return {boxRingX(centre.x - half.x, centre.y, centre.z, half.y, half.z, bevel),
            boxRingX(centre.x + half.x, centre.y, centre.z, half.y, half.z, bevel)};
}

std::vector<Ring> mirroredY(std::vector<Ring> rings) {
    for (Ring& ring : rings)
        for (Point3& p : ring) p.y = -p.y;
    return rings;
}

std::vector<Ring> turnedAboutZ(std::vector<Ring> rings, float angle, Point3 offset) {
    float c = std::cos(angle), s = std::sin(angle);
    for (Ring& ring : rings)
        for (Point3& p : ring) p = Point3{c * p.x - s * p.y, s * p.x + c * p.y, p.z} + offset;
    return rings;
}

} // namespace content
