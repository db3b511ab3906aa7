// The ships and the station: closed, wound and lit from outside, laid inside their atlases, of the
// size and weight the scenes expect, and readable by the program's own mesh reader. Their engine
// and light points sit where flames and flares will be attached.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/ship_models.h"
#include "content/ship_points.h"
#include "content/ship_textures.h"
#include "content/sphere_mesh.h"
#include "resources/mesh_geometry.h"

namespace {

using content::ship_points::Point;
using Vec = std::array<double, 3>;

Vec sub(Vec a, Vec b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
// The cross product of two edges is twice the triangle's area in length, and it points along the
// side the winding faces.
Vec crossOf(Vec a, Vec b) { return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]}; }
double dotOf(Vec a, Vec b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// One model to check: its builder, the axis along which it should be longest, the allowed length
// range, a triangle budget, and its listed engine and light points.
struct ModelCase {
    const char* name;
    content::MeshData (*make)();
    int longAxis;  // 0 x, 1 y, 2 z
    float minLength, maxLength;
    size_t maxTriangles;
    std::vector<Point> nozzles;
    std::vector<Point> lights;
};

// Copies a fixed array into a vector, with N taken from the array's type.
template <size_t N> std::vector<Point> points(const Point (&array)[N]) { return {array, array + N}; }

// The station core is measured along z and the others along x. Neither station model lists
// nozzles.
std::vector<ModelCase> models() {
    namespace sp = content::ship_points;
    return {
        {"fighter", content::makeFighter, 0, 5.5f, 6.8f, 600, points(sp::kFighterNozzles), points(sp::kFighterLights)},
        {"freighter", content::makeFreighter, 0, 22.0f, 26.0f, 1500, points(sp::kFreighterNozzles), points(sp::kFreighterLights)},
        {"station", content::makeStation, 0, 54.0f, 64.0f, 3000, {}, points(sp::kStationLights)},
        {"station_core", content::makeStationCore, 2, 13.0f, 15.0f, 1200, {}, {}},
    };
}

class ShipModelTest : public ::testing::TestWithParam<ModelCase> {
protected:
    void SetUp() override { mesh_ = GetParam().make(); }
    size_t triangles() const { return mesh_.faces.size() / 3; }
    // Vertices are flat xyz triples and faces are flat index triples. Normals hold nine floats per
    // triangle, three for each corner.
    Vec vertex(uint32_t index) const {
        return {mesh_.vertices[3 * index], mesh_.vertices[3 * index + 1], mesh_.vertices[3 * index + 2]};
    }
    Vec corner(size_t t, int k) const { return vertex(mesh_.faces[3 * t + k]); }
    Vec faceTurn(size_t t) const { return crossOf(sub(corner(t, 1), corner(t, 0)), sub(corner(t, 2), corner(t, 0))); }
    std::pair<Vec, Vec> bounds() const {
        // The bounds start at ±1e9 so the first vertex replaces them, and i % 3 picks the axis of
        // each float.
        Vec low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
        for (size_t i = 0; i < mesh_.vertices.size(); ++i) {
            low[i % 3] = std::min(low[i % 3], double(mesh_.vertices[i]));
            high[i % 3] = std::max(high[i % 3], double(mesh_.vertices[i]));
        }
        return {low, high};
    }
    content::MeshData mesh_;
};

// Each directed edge may occur once, and its reverse must also occur. For example, a triangle
// 0,1,2 gives 0→1, 1→2 and 2→0, so the neighbour across 1-2 must run 2→1.
TEST_P(ShipModelTest, EveryEdgeIsSharedByTwoTrianglesRunningItOppositeWays) {
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t t = 0; t < triangles(); ++t)
        for (int k = 0; k < 3; ++k) ++edges[{mesh_.faces[3 * t + k], mesh_.faces[3 * t + (k + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
        ASSERT_EQ(count, 1) << "edge " << edge.first << "-" << edge.second << " used twice the same way";
        auto back = edges.find({edge.second, edge.first});
        ASSERT_TRUE(back != edges.end()) << "edge " << edge.first << "-" << edge.second << " is open";
    }
}

// Each part (triangles joined through shared vertices) encloses a positive volume, so its
// winding faces out, and every corner's normal lies on the outer side of its triangle.
TEST_P(ShipModelTest, PartsAreWoundOutwardAndNormalsAgree) {
    // This is a union-find over vertex indices, and root shortens each path it walks by pointing
    // nodes at their grandparents.
    std::vector<uint32_t> parent(mesh_.vertices.size() / 3);
    std::iota(parent.begin(), parent.end(), 0u);
    auto root = [&](uint32_t v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    for (size_t t = 0; t < triangles(); ++t)
        for (int k = 1; k < 3; ++k) parent[root(mesh_.faces[3 * t + k])] = root(mesh_.faces[3 * t]);
    std::map<uint32_t, double> volume;
    for (size_t t = 0; t < triangles(); ++t) {
        Vec turn = faceTurn(t);
        // a·(b×c)/6 is the signed volume of the tetrahedron from the origin to the triangle.
        // Summed over a closed part, it is positive only when the winding faces out.
        volume[root(mesh_.faces[3 * t])] += dotOf(corner(t, 0), crossOf(corner(t, 1), corner(t, 2))) / 6.0;
        double area = std::sqrt(dotOf(turn, turn));
        ASSERT_GT(area, 1e-9) << "triangle " << t << " has no area";
        for (int k = 0; k < 3; ++k) {
            const float* n = &mesh_.normals[9 * t + 3 * k];
            Vec normal{n[0], n[1], n[2]};
            ASSERT_NEAR(dotOf(normal, normal), 1.0, 1e-4) << "triangle " << t;
            // Each normal must be unit length and lean toward the face's outward side: a cosine
            // above 0.2 allows at most about 78 degrees.
            ASSERT_GT(dotOf(normal, turn) / area, 0.2) << "triangle " << t << " corner " << k;
        }
    }
    EXPECT_GE(volume.size(), 1u);
    for (const auto& [part, enclosed] : volume) EXPECT_GT(enclosed, 0.0) << "part at vertex " << part;
}

TEST_P(ShipModelTest, TextureCoordinatesStayInsideTheAtlas) {
    for (float value : mesh_.texCoords) {
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
}

TEST_P(ShipModelTest, SizeAndWeightSuitTheScenes) {
    const ModelCase& model = GetParam();
    auto [low, high] = bounds();
    double length = high[model.longAxis] - low[model.longAxis];
    EXPECT_GE(length, model.minLength);
    EXPECT_LE(length, model.maxLength);
    // No axis may be longer than the long axis.
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(high[axis] - low[axis], length + 1e-4) << "axis " << axis;
    EXPECT_LE(triangles(), model.maxTriangles);
    // At least a fifth of the budget is required, so 120 triangles for the fighter's 600.
    EXPECT_GE(triangles(), model.maxTriangles / 5);
}

TEST_P(ShipModelTest, TheProgramReadsTheFileBackWhole) {
    // The bytes must be the same from a freshly built mesh.
    std::vector<unsigned char> bytes = content::serializeMesh(mesh_);
    EXPECT_EQ(bytes, content::serializeMesh(GetParam().make())) << "not the same bytes twice";
    ::MeshData read = parseMesh(bytes.data(), bytes.size());
    ASSERT_EQ(read.triangles.size(), triangles());
    ASSERT_EQ(read.vertices.size(), mesh_.vertices.size() / 3);
    for (size_t t = 0; t < triangles(); ++t)
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(read.triangles[t].vertex[k], mesh_.faces[3 * t + k]);
            // The texture index addresses both the read table and the mesh's flat uv pairs, so
            // both use the same numbering.
            uint32_t q = read.triangles[t].texture[k];
            ASSERT_EQ(read.texCoords[q][0], mesh_.texCoords[2 * q]);
            ASSERT_EQ(read.triangles[t].normal[k][2], mesh_.normals[9 * t + 3 * k + 2]);
        }
}

// A nozzle is the middle of an engine's rear cap (a vertex of the model) at the back of the
// ship; a light stands on or just off the hull.
TEST_P(ShipModelTest, EngineAndLightPointsSitOnTheModel) {
    const ModelCase& model = GetParam();
    auto [low, high] = bounds();
    double length = high[model.longAxis] - low[model.longAxis];
    for (Point p : model.nozzles) {
        Vec at{p.x, p.y, p.z};
        bool onCap = false;
        // A nozzle must coincide with a vertex to within 1e-4, which is 1e-8 squared.
        for (uint32_t v = 0; v < mesh_.vertices.size() / 3; ++v) {
            Vec d = sub(vertex(v), at);
            onCap = onCap || dotOf(d, d) < 1e-8;
        }
        EXPECT_TRUE(onCap) << "nozzle at " << p.x << ", " << p.y << ", " << p.z;
        // The back is the lowest x, and for a 6-unit fighter a nozzle may sit at most 0.12 ahead
        // of it.
        EXPECT_LE(p.x, low[0] + 0.02 * length) << "nozzle not at the back";
    }
    for (Point p : model.lights) {
        Vec at{p.x, p.y, p.z};
        for (int axis = 0; axis < 3; ++axis) {
            // A light may stand off the bounding box by at most 3% of the length.
            EXPECT_GE(at[axis], low[axis] - 0.03 * length);
            EXPECT_LE(at[axis], high[axis] + 0.03 * length);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ShipModelTest, ::testing::ValuesIn(models()),
                         [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// The plain mean of the three channels.
float brightness(const content::Rgb& c) { return (c.r + c.g + c.b) / 3.0f; }

// Modulated over a hull, the detail map darkens its seams but keeps a steady mid grey, and it
// repeats without a visible edge.
TEST(ShipTextures, PanelDetailIsAMidGreyThatTiles) {
    content::Image detail = content::paintPanelDetail(256, 256);
    double sum = 0.0, edgeStep = 0.0, innerStep = 0.0;
    float darkest = 1.0f;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            float value = brightness(detail.at(x, y));
            sum += value;
            darkest = std::min(darkest, value);
            // Only red is compared with blue here.
            ASSERT_NEAR(detail.at(x, y).r, detail.at(x, y).b, 1e-6) << "not grey";
        }
    for (int y = 0; y < 256; ++y) {
        // This averages the jump where the tile wraps, from column 255 to column 0, and compares
        // it with the jump between inner columns 127 and 128. Up to twice that jump plus 0.02 is
        // allowed.
        edgeStep += std::abs(brightness(detail.at(255, y)) - brightness(detail.at(0, y))) / 256;
        innerStep += std::abs(brightness(detail.at(127, y)) - brightness(detail.at(128, y))) / 256;
    }
    double mean = sum / (256 * 256);
    // The mean must lie from 128/255, about 0.50, to 160/255, about 0.63.
    EXPECT_GE(mean, 128.0 / 255);
    EXPECT_LE(mean, 160.0 / 255);
    // The darkest pixel must lie at least 0.15 below the mean, which is taken as the presence of
    // seams.
    EXPECT_LT(darkest, mean - 0.15) << "no seams";
    EXPECT_LT(edgeStep, 2.0 * innerStep + 0.02) << "the left and right edges do not meet";
}

// A sphere map is a lit ball: dark outside its disc, a bright horizon across the middle, dark
// sky toward the top and bottom, and a warm glint.
TEST(ShipTextures, ChromeIsARoundReflectionWithAHorizon) {
    content::Image chrome = content::paintChromeReflection(256, 256);
    // Corner pixels lie outside the disc.
    EXPECT_LT(brightness(chrome.at(2, 2)), 0.05f);
    EXPECT_LT(brightness(chrome.at(253, 253)), 0.05f);
    float middle = 0.0f, top = 0.0f, bottom = 0.0f, warmest = -1.0f;
    // Rows 20, 128 and 236 are summed over the middle columns, 100 to 155.
    for (int x = 100; x < 156; ++x) {
        middle += brightness(chrome.at(x, 128));
        top += brightness(chrome.at(x, 20));
        bottom += brightness(chrome.at(x, 236));
    }
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) warmest = std::max(warmest, chrome.at(x, y).r - chrome.at(x, y).b);
    EXPECT_GT(middle, 3.0f * top);
    EXPECT_GT(middle, 3.0f * bottom);
    EXPECT_GT(warmest, 0.1f) << "no sun glint";
}

} // namespace
