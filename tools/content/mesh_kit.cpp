/*
 * Builds solid triangle meshes from rings of points. loft and loop copy the rings' points into a
 * Part ring after ring, so point i of ring j has index j * n + i. sides() stitches neighbouring
 * rings into quads and tiles atlas coordinates over them, and closeEnd() fans the end rings to a
 * centre or an apex. add() then turns the part outward, smooths its normals within the crease
 * angle and appends it to the shared MeshData. Texture coordinates are shared across every part of
 * the kit through texIndex_.
 */
#include "content/mesh_kit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace content {

namespace {

constexpr float kPi = 3.14159265358979f;

float length(Point3 p) { return std::sqrt(dot(p, p)); }

// A plain mean of the points, not an area centroid, so closely spaced points pull it towards them.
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

// Maps 0..1 into the rectangle shrunk by kAtlasInset on each side, clamping first: from 0.25 to
// 0.5 with local 0.5 gives 0.25 + 0.004 + 0.242 * 0.5 = 0.375.
float mapInto(float from, float to, float local) {
    local = std::clamp(local, 0.0f, 1.0f);
    return from + kAtlasInset + (to - from - 2.0f * kAtlasInset) * local;
}

// Surface coordinates (along, round) in model units, tiled: the tile is chosen by the face's
// middle so each face takes one whole copy of the rectangle.
struct Tiler {
    AtlasRect rect;
    // Model units per tile along the part (tileA) and round it (tileB).
    float tileA, tileB;
    // A whole number of tiles goes round a part of this perimeter, so the picture joins where
    // the rings close.
    Tiler(const Surface& s, float perimeter) : rect(s.rect), tileA(s.unitsAcross) {
        // The tile's height in model units at the rectangle's aspect: unitsAcross 4 on a 0.5 by
        // 0.25 rectangle gives 2. A perimeter of 7 then takes round(3.5) = 4 tiles of 1.75, and
        // the max keeps at least one tile on short rings.
        float tile = s.unitsAcross * (s.rect.v1 - s.rect.v0) / (s.rect.u1 - s.rect.u0);
        tileB = perimeter / std::max(1.0f, std::round(perimeter / tile));
    }
    void place(const float a[], const float b[], int count, float u[], float v[]) const {
        float meanA = 0.0f, meanB = 0.0f;
        for (int k = 0; k < count; ++k) meanA += a[k] / count, meanB += b[k] / count;
        // The tile is chosen from the face's mean, so all of a face's corners share one offset.
        // Corners that fall past the tile's edge are clamped by mapInto.
        float baseA = std::floor(meanA / tileA), baseB = std::floor(meanB / tileB);
        for (int k = 0; k < count; ++k) {
            u[k] = mapInto(rect.u0, rect.u1, a[k] / tileA - baseA);
            v[k] = mapInto(rect.v0, rect.v1, b[k] / tileB - baseB);
        }
    }
};

// Includes the closing edge from the last point back to the first.
float perimeterOf(const Ring& ring) {
    float sum = 0.0f;
    for (size_t i = 0; i < ring.size(); ++i) sum += length(ring[(i + 1) % ring.size()] - ring[i]);
    return sum;
}

// Texture coordinates of a flat cap's fan (middle, ring[i], ring[i + 1]): the whole cap fitted
// into the rectangle's middle square, so the picture keeps its proportions.
void flatCapTexture(const Ring& ring, const AtlasRect& rect, size_t i, float u[3], float v[3]) {
    // A frame in the ring's plane: e1 points at the first point, e2 lies at right angles to it.
    // reach is the farthest point, so the cap spans at most the unit square.
    Point3 middle = centroid(ring), e1 = normalised(ring[0] - middle), e2 = cross(ringNormal(ring), e1);
    float reach = 0.0f;
    for (Point3 q : ring) reach = std::max(reach, length(q - middle));
    float width = rect.u1 - rect.u0, height = rect.v1 - rect.v0;
    // A rectangle twice as wide as tall gives squeezeU 0.5, so the cap takes the middle half in u
    // and stays round in texture space.
    float squeezeU = std::min(1.0f, height / width), squeezeV = std::min(1.0f, width / height);
    Point3 corners[3] = {middle, ring[i], ring[(i + 1) % ring.size()]};
    for (int k = 0; k < 3; ++k) {
        u[k] = mapInto(rect.u0, rect.u1, 0.5f + squeezeU * dot(corners[k] - middle, e1) / (2.0f * reach));
        v[k] = mapInto(rect.v0, rect.v1, 0.5f + squeezeV * dot(corners[k] - middle, e2) / (2.0f * reach));
    }
}

// An apex fan's coordinates, carrying the sides' tiling on past the ring.
void apexTexture(const Ring& ring, size_t i, float apexAlong, float ringAlong, float perimeter, const Tiler& tiler,
                 float u[3], float v[3]) {
    // The same round coordinate as the sides give this ring, scaled to the shared perimeter.
    float scale = perimeter / perimeterOf(ring), roundAt = 0.0f;
    // The distance round the ring to point i, scaled like the sides' round coordinates, so the fan
    // meets the side faces without a jump.
    for (size_t k = 0; k < i; ++k) roundAt += length(ring[k + 1] - ring[k]) * scale;
    float step = length(ring[(i + 1) % ring.size()] - ring[i]) * scale;
    float a[3] = {apexAlong, ringAlong, ringAlong}, b[3] = {roundAt + step / 2, roundAt, roundAt + step};
    tiler.place(a, b, 3, u, v);
}

} // namespace

// along holds count + 1 cumulative centroid distances, so a loop's closing step back to ring 0 has
// its own length. round holds n + 1 entries per ring, so the closing edge ends at the full
// perimeter instead of wrapping to 0.
float MeshKit::sides(Part& part, const std::vector<Ring>& rings, const Surface& side, bool closedRound) {
    size_t n = rings[0].size(), count = rings.size();
    std::vector<float> along(count + 1, 0.0f);
    for (size_t j = 1; j <= count; ++j)
        along[j] = along[j - 1] + length(centroid(rings[j % count]) - centroid(rings[j - 1]));
    std::vector<std::vector<float>> round(count, std::vector<float>(n + 1, 0.0f));
    for (size_t j = 0; j < count; ++j)
        for (size_t i = 1; i <= n; ++i) round[j][i] = round[j][i - 1] + length(rings[j][i % n] - rings[j][i - 1]);
    // Every ring takes the mean perimeter, so panels narrow with a tapering part instead of shearing.
    float perimeter = 0.0f;
    for (const std::vector<float>& r : round) perimeter += r[n] / count;
    for (std::vector<float>& r : round) {
        float scale = perimeter / r[n];
        for (float& b : r) b *= scale;
    }
    Tiler tiler(side, perimeter);
    // A loft leaves its last ring open for closeEnd, while a loop also stitches the last ring to
    // the first.
    size_t steps = closedRound ? count : count - 1;
    for (size_t j = 0; j < steps; ++j) {
        size_t jn = (j + 1) % count;
        for (size_t i = 0; i < n; ++i) {
            // Corners i and i + 1 on ring j, then i + 1 and i on the next ring; they are split
            // into the triangles 0-1-2 and 0-2-3.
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
    float along = 0.0f;
    // The same centroid spacing as sides' along[count - 1], used to place the last end beyond it.
    for (size_t j = 1; j < rings.size(); ++j) along += length(centroid(rings[j]) - centroid(rings[j - 1]));
    Tiler tiler(side, perimeter);
    // The first apex sits at a negative along coordinate and the last one past the far ring, so
    // the tiling carries on beyond both ends.
    closeEnd(part, rings.front(), 0, first, true, [&](size_t i, Point3 apex, float u[3], float v[3]) {
        apexTexture(rings.front(), i, -length(apex - centroid(rings.front())), 0.0f, perimeter, tiler, u, v);
    });
    // Index of the last ring's first point under the ring-after-ring layout.
    int lastBase = int((rings.size() - 1) * rings[0].size());
    closeEnd(part, rings.back(), lastBase, last, false, [&](size_t i, Point3 apex, float u[3], float v[3]) {
        apexTexture(rings.back(), i, along + length(apex - centroid(rings.back())), along, perimeter, tiler, u, v);
    });
    add(std::move(part));
}

void MeshKit::closeEnd(Part& part, const Ring& ring, int base, const End& end, bool first,
                       const std::function<void(size_t, Point3, float*, float*)>& apexTextureAt) {
    size_t n = ring.size();
    // The fan's centre is appended after every ring point: the apex for an Apex end, the ring's
    // centroid for a Flat one.
    int centre = int(part.points.size());
    part.points.push_back(end.kind == EndKind::Apex ? end.apex : centroid(ring));
    for (size_t i = 0; i < n; ++i) {
        float u[3], v[3];
        if (end.kind == EndKind::Flat) flatCapTexture(ring, end.capRect, i, u, v);
        else apexTextureAt(i, end.apex, u, v);
        // The first end's triangles run against the sides' ring order, the last end's with it.
        Corner middle{centre, u[0], v[0]}, here{base + int(i), u[1], v[1]}, ahead{base + int((i + 1) % n), u[2], v[2]};
        Corner fan[3] = {middle, first ? ahead : here, first ? here : ahead};
        part.corners.insert(part.corners.end(), fan, fan + 3);
    }
}

void MeshKit::loop(const std::vector<Ring>& rings, const Surface& side) {
    Part part;
    part.crease = side.crease;
    for (const Ring& ring : rings) part.points.insert(part.points.end(), ring.begin(), ring.end());
    sides(part, rings, side, true);
    add(std::move(part));
}

uint32_t MeshKit::textureIndex(float u, float v) {
    // try_emplace adds the pair only the first time it is seen, with its index set to the count
    // stored so far. Equality is exact, so values that differ only by rounding get separate
    // entries.
    auto [place, added] = texIndex_.try_emplace({u, v}, static_cast<uint32_t>(mesh_.texCoords.size() / 2));
    if (added) mesh_.texCoords.insert(mesh_.texCoords.end(), {u, v});
    return place->second;
}

void MeshKit::add(Part part) {
    size_t triangles = part.corners.size() / 3;
    Point3 middle = centroid(part.points);
    auto at = [&](size_t t, int k) { return part.points[part.corners[3 * t + k].point] - middle; };
    // Six times the signed volume of the closed part, taken about its centroid; it is positive
    // when the faces wind counter-clockwise from outside. A negative sum flips every triangle.
    double volume = 0.0;
    for (size_t t = 0; t < triangles; ++t) volume += dot(at(t, 0), cross(at(t, 1), at(t, 2)));
    // The rings may run either way round; turn the part so it faces out.
    if (volume < 0.0)
        for (size_t t = 0; t < triangles; ++t) std::swap(part.corners[3 * t + 1], part.corners[3 * t + 2]);

    std::vector<Point3> faceNormal(triangles);
    std::vector<std::vector<size_t>> touching(part.points.size());
    for (size_t t = 0; t < triangles; ++t) {
        // Left unnormalised: its length is twice the triangle's area, so larger faces weigh more
        // in the smoothed sum.
        faceNormal[t] = cross(at(t, 1) - at(t, 0), at(t, 2) - at(t, 0));
        for (int k = 0; k < 3; ++k) touching[part.corners[3 * t + k].point].push_back(t);
    }
    // A crease of 30 gives 0.866. Neighbours within 30 degrees of a face join its corner normal,
    // and the face itself always counts because its dot product with itself is 1.
    float limit = std::cos(part.crease * kPi / 180.0f);
    // The part's points follow the mesh's existing vertices, three floats each, so face indices
    // are shifted by this count.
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
            // Normals and texture indices are stored per corner, three per triangle in face order,
            // so a point on a crease can carry different normals.
            mesh_.normals.insert(mesh_.normals.end(), {normal.x, normal.y, normal.z});
            mesh_.faces.push_back(offset + static_cast<uint32_t>(corner.point));
            mesh_.faceTexture.push_back(textureIndex(corner.u, corner.v));
        }
    }
}

// Angle 0 gives (x, cy, cz + rz); increasing angles turn towards +y, since y takes the sine and z
// the cosine.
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

// Without a bevel the ring runs through the corners (-y,+z), (+y,+z), (+y,-z), (-y,-z). With one,
// each corner is cut back by bevel along both of its edges, giving two points per side.
Ring boxRingX(float x, float cy, float cz, float halfY, float halfZ, float bevel) {
    if (bevel <= 0.0f)
        return {{x, cy - halfY, cz + halfZ}, {x, cy + halfY, cz + halfZ}, {x, cy + halfY, cz - halfZ}, {x, cy - halfY, cz - halfZ}};
    float y0 = cy - halfY, y1 = cy + halfY, z0 = cz - halfZ, z1 = cz + halfZ;
    return {{x, y0 + bevel, z1}, {x, y1 - bevel, z1}, {x, y1, z1 - bevel}, {x, y1, z0 + bevel},
            {x, y1 - bevel, z0}, {x, y0 + bevel, z0}, {x, y0, z0 + bevel}, {x, y0, z1 - bevel}};
}

// Two rings at centre.x minus and plus half.x, for a loft whose ends close the box.
std::vector<Ring> boxAlongX(Point3 centre, Point3 half, float bevel) {
    return {boxRingX(centre.x - half.x, centre.y, centre.z, half.y, half.z, bevel),
            boxRingX(centre.x + half.x, centre.y, centre.z, half.y, half.z, bevel)};
}

// Negating y reverses each ring's winding; add() turns a part outward by its signed volume, so
// mirrored parts still face out.
std::vector<Ring> mirroredY(std::vector<Ring> rings) {
    for (Ring& ring : rings)
        for (Point3& p : ring) p.y = -p.y;
    return rings;
}

// A counter-clockwise turn seen from +z, applied before the offset.
std::vector<Ring> turnedAboutZ(std::vector<Ring> rings, float angle, Point3 offset) {
    float c = std::cos(angle), s = std::sin(angle);
    for (Ring& ring : rings)
        for (Point3& p : ring) p = Point3{c * p.x - s * p.y, s * p.x + c * p.y, p.z} + offset;
    return rings;
}

} // namespace content
