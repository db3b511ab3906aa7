// ssdmesh import: the counts polygons and optional data give, texts that must convert alike, and
// the normals and texture layout made for models that bring none.
#include "ssdmesh_fixture.h"

#include <cmath>

namespace meshtest {
namespace {

struct Shape {
    const char* what;
    std::string obj;
    // texCoords is the count in the output file. Without vt lines, one coordinate is made per
    // position.
    uint32_t vertices, triangles, texCoords;
};

const std::string square = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n";
const std::string pentagon = square + "v 0.5 1.5 0\n";
const std::string hexagon = pentagon + "v -0.5 1 0\n";

// A polygon of n corners round a circle, its face on one line.
std::string circle(int n)
{
    // Corner i sits at angle 2π·i/n. std::to_string writes six decimals, and the face lists every
    // index on one line.
    std::string text, face = "f";
    for (int i = 0; i < n; ++i) {
        const double angle = 6.283185307179586 * i / n;
        text += "v " + std::to_string(std::cos(angle)) + " " + std::to_string(std::sin(angle)) + " 0\n";
        face += " " + std::to_string(i + 1);
    }
    return text + face + "\n";
}

// A polygon of n corners gives n − 2 triangles: 3 for the pentagon, 4 + 1 for the hexagon and the
// triangle, and 19998 for the circle. Indices go on across objects and groups, so "f 5 6 7" uses
// the second square. With some vt given, the count is those given plus one per position, 2 + 4.
std::vector<Shape> shapes()
{
    return {
        {"cube, positions only", cubeObj({}), 8, 12, 8},
        {"cube with texture coordinates", cubeObj({.texture = true}), 8, 12, 4},
        {"cube with normals", cubeObj({.normals = true}), 8, 12, 8},
        {"cube with both", cubeObj({.texture = true, .normals = true}), 8, 12, 4},
        {"one triangle", square + "f 1 2 3\n", 4, 1, 4},
        {"a quad", square + "f 1 2 3 4\n", 4, 2, 4},
        {"a pentagon", pentagon + "f 1 2 3 5 4\n", 5, 3, 5},
        {"a hexagon and a triangle", hexagon + "f 1 2 3 5 4 6\nf 1 2 3\n", 6, 5, 6},
        {"two objects in groups, merged", "o a\ng top\n" + square + "f 1 2 3 4\no b\ng low\n" + square + "f 5 6 7\n", 8, 3, 8},
        {"some corners without texture: the layout follows the given ones",
         square + "vt 0 0\nvt 1 1\nf 1/1 2/2 3\n", 4, 1, 2 + 4},
        {"lines of any length: a polygon of 20000 corners", circle(20000), 20000, 19998, 20000},
        {"lines of any length: a comment of a megabyte", "#" + std::string(1 << 20, 'x') + "\n" + square + "f 1 2 3\n", 4, 1, 4},
        {"no faces", square, 4, 0, 0},
        {"nothing at all", "", 0, 0, 0},
    };
}

TEST_F(SsdmeshTest, PolygonsBecomeFansAndCountsFollowTheData)
{
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.what);
        const ToolRun result = import(shape.obj);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out + result.err, "");
        const Bytes bytes = output();
        ASSERT_GE(bytes.size(), 12u);
        // The products are made in 64 bits. For example, a quad gives 12 + 48 + 120 + 32 = 212
        // bytes.
        const uint64_t expectedSize = 12 + 12 * uint64_t(shape.vertices) + 60 * uint64_t(shape.triangles) + 8 * uint64_t(shape.texCoords);
        EXPECT_EQ(bytes.size(), expectedSize);
        const MeshData mesh = parseMesh(bytes.data(), bytes.size());
        EXPECT_EQ(mesh.vertices.size(), shape.vertices);
        EXPECT_EQ(mesh.triangles.size(), shape.triangles) << "every index in range";
        EXPECT_EQ(mesh.texCoords.size(), shape.texCoords);
    }
}

TEST_F(SsdmeshTest, APolygonIsCutIntoAFanAroundItsFirstCorner)
{
    // One-based "f 2 3 5 4 6 1" is zero-based 1 2 4 3 5 0. Fanning around corner 1 gives (1,2,4),
    // (1,4,3), (1,3,5) and (1,5,0).
    ASSERT_EQ(import(hexagon + "f 2 3 5 4 6 1\n").status, 0);
    const MeshData mesh = parsedOutput();
    const std::vector<std::array<uint32_t, 3>> fan = {{1, 2, 4}, {1, 4, 3}, {1, 3, 5}, {1, 5, 0}};
    ASSERT_EQ(mesh.triangles.size(), fan.size());
    for (size_t t = 0; t < fan.size(); ++t) EXPECT_EQ(mesh.triangles[t].vertex, fan[t]) << t;
}

// Each pair must give the same file, byte for byte.
struct SameFile {
    const char* what;
    std::string obj, reference;
};

// Each case is a spelling that must give the same bytes as a plain reference. Examples are
// negative indices counted back from the entries read so far, CR LF, comments, continued lines,
// ignored statements, extra weights and depths, a lone u, and other spellings of the same numbers.
std::vector<SameFile> sameFiles()
{
    const std::string cube = cubeObj({.texture = true, .normals = true});
    const std::string triangle = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\n";
    std::string crlf;
    // Every \n becomes \r\n, so the text differs from cube only in its line ends.
    for (char c : cube) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return {
        {"indices counted back from the latest entry", cubeObj({.texture = true, .normals = true, .negative = true}), cube},
        {"negative indices without texture or normals", cubeObj({.negative = true}), cubeObj({})},
        {"negative indices before the later entries",
         "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf -3/-3 -2/-2 -1/-1\nv 9 9 9\n",
         "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\nv 9 9 9\n"},
        {"line ends CR LF", crlf, cube},
        {"names, groups, smoothing, materials and comments are passed over",
         "# made by hand\nmtllib ship.mtl\no hull\ng left right\ns 1\nusemtl steel\n" + triangle + "s off # flat\n", triangle},
        {"comments after the values", "v 0 0 0 # origin\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3 # one\n", triangle},
        {"a backslash continues the line", "v 0 0 \\\n 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf 1/1 \\\n2/2 \\\n3/3\n", triangle},
        {"blank lines, tabs and spaces", "\n  v\t0 0 0\nv 1  0 0\n\nv 0 1 0   \nvt 0 0\nvt 1 0\nvt 0 1\n\tf 1/1 2/2 3/3", triangle},
        {"a position's weight and a coordinate's depth are not used",
         "v 0 0 0 1\nv 1 0 0 1\nv 0 1 0 1\nvt 0 0 0\nvt 1 0 0.5\nvt 0 1 0\nf 1/1 2/2 3/3\n", triangle},
        {"a coordinate given by u alone has v 0", "v 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0\nvt 1\nvt 0 1\nf 1/1 2/2 3/3\n", triangle},
        {"numbers in other spellings", "v 0.0 0e3 +0\nv 1e0 0 0\nv 0 .1e1 0\nvt 0 0\nvt 1 0\nvt 0 1\nf +1/1 2/2 3/+3\n", triangle},
    };
}

TEST_F(SsdmeshTest, TextsThatMeanTheSameConvertAlike)
{
    for (const SameFile& pair : sameFiles()) {
        SCOPED_TRACE(pair.what);
        // The reference is converted first and its bytes kept, since the next import overwrites
        // the same output.
        ASSERT_EQ(import(pair.reference).status, 0);
        const Bytes reference = output();
        const ToolRun result = import(pair.obj);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(output(), reference);
    }
}

void expectNear(const std::array<float, 3>& got, const std::array<double, 3>& want, const std::string& where)
{
    // Each axis is allowed 1e-6, which covers the float rounding of the stored normals.
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(got[axis], want[axis], 1e-6) << where << " axis " << axis;
}

TEST_F(SsdmeshTest, WithoutNormalsEachPositionGetsTheAverageOfItsFaces)
{
    ASSERT_EQ(import(cubeObj({})).status, 0);
    const MeshData mesh = parsedOutput();
    ASSERT_EQ(mesh.triangles.size(), 12u);
    const double third = 1 / std::sqrt(3.0);
    for (const MeshTriangle& triangle : mesh.triangles)
        for (int k = 0; k < 3; ++k) {
            const auto& p = mesh.vertices[triangle.vertex[k]];
            // The expected normal is the position scaled by 1/√3. It is unit length only if the
            // corner lies at ±1 on each axis, so it is the diagonal from the centre through the
            // corner.
            expectNear(triangle.normal[k], {p[0] * third, p[1] * third, p[2] * third}, "corner of the cube");
        }
}

TEST_F(SsdmeshTest, SmoothNormalsWeighFacesByTheirArea)
{
    // At the origin: a face of area 2 facing +z and one of area 0.5 facing +x.
    const std::string obj = "v 0 0 0\nv 2 0 0\nv 0 2 0\nv 0 1 0\nv 0 0 1\nf 1 2 3\nf 1 4 5\n";
    ASSERT_EQ(import(obj).status, 0);
    const MeshData mesh = parsedOutput();
    ASSERT_EQ(mesh.triangles.size(), 2u);
    // The area-weighted sum at the origin is (0.5, 0, 2), and its length is √4.25 ≈ 2.06, which
    // gives the expected unit normal.
    const double length = std::sqrt(2.0 * 2.0 + 0.5 * 0.5);
    expectNear(mesh.triangles[0].normal[0], {0.5 / length, 0, 2 / length}, "shared corner");
    expectNear(mesh.triangles[1].normal[0], {0.5 / length, 0, 2 / length}, "shared corner");
    expectNear(mesh.triangles[0].normal[1], {0, 0, 1}, "corner of the large face only");
    expectNear(mesh.triangles[1].normal[2], {1, 0, 0}, "corner of the small face only");
}

// Given normals are made unit length; those with no direction, and corners that give none, take
// the computed one.
TEST_F(SsdmeshTest, GivenNormalsAreKeptAsDirections)
{
    // vn 3 is (3 4 0) of length 5, which becomes (0.6, 0.8, 0). vn 1 (0 0 5) becomes (0, 0, 1). vn
    // 2 has no direction. The second face lists the same corners in reverse, so its normal is −z,
    // and the two faces cancel at every shared position.
    const std::string obj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 5\nvn 0 0 0\nvn 3 4 0\nf 1//3 2//1 3//2\nf 1 3 2\n";
    ASSERT_EQ(import(obj).status, 0);
    const MeshData mesh = parsedOutput();
    ASSERT_EQ(mesh.triangles.size(), 2u);
    expectNear(mesh.triangles[0].normal[0], {0.6, 0.8, 0}, "scaled to unit length");
    expectNear(mesh.triangles[0].normal[1], {0, 0, 1}, "already unit length");
    expectNear(mesh.triangles[0].normal[2], {0, 0, 1}, "(0 0 0): the face normal, as the two faces cancel");
    expectNear(mesh.triangles[1].normal[0], {0, 0, -1}, "none given: the two faces cancel, its own face");
}

// The planar layout spans the two longest sides of the bounding box, u along the first axis.
struct Layout {
    const char* what;
    std::string obj;
    int uAxis, vAxis;
};

TEST_F(SsdmeshTest, WithoutTextureCoordinatesPositionsAreProjectedOntoTheLargestSides)
{
    // In "flat in y" the sizes are 4, 0.5 and 2, so x and z are used. In "flat in x" the sizes are
    // 0.1, 4 and 8, so y and z are used, with u on y, the lower axis, even though z is longer. In
    // "long in z" the sizes are 1, 0.5 and 9, so x and z are used.
    const std::vector<Layout> layouts = {
        {"a cube: x and y", cubeObj({}), 0, 1},
        {"flat in y", "v 0 0 0\nv 4 0 0\nv 4 0.5 2\nv 0 0.5 2\nf 1 2 3 4\n", 0, 2},
        {"flat in x", "v 0 -1 -3\nv 0.1 3 -3\nv 0.1 3 5\nf 1 2 3\n", 1, 2},
        {"long in z", "v 0 0 0\nv 1 0 0\nv 1 0.5 9\nf 1 2 3\n", 0, 2},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        ASSERT_EQ(import(layout.obj).status, 0);
        const MeshData mesh = parsedOutput();
        ASSERT_EQ(mesh.texCoords.size(), mesh.vertices.size());
        // This finds the bounding box of the positions, against which the coordinates are expected
        // in 0 to 1.
        std::array<float, 3> low = mesh.vertices[0], high = mesh.vertices[0];
        for (const auto& p : mesh.vertices)
            for (int axis = 0; axis < 3; ++axis) low[axis] = std::min(low[axis], p[axis]), high[axis] = std::max(high[axis], p[axis]);
        for (const MeshTriangle& triangle : mesh.triangles)
            for (int k = 0; k < 3; ++k) {
                // A generated layout has one coordinate per position, so the texture index equals
                // the position index.
                EXPECT_EQ(triangle.texture[k], triangle.vertex[k]) << "one coordinate per position";
                const auto& p = mesh.vertices[triangle.vertex[k]];
                const auto& uv = mesh.texCoords[triangle.texture[k]];
                const int u = layout.uAxis, v = layout.vAxis;
                EXPECT_NEAR(uv[0], (p[u] - low[u]) / (high[u] - low[u]), 1e-6);
                EXPECT_NEAR(uv[1], (p[v] - low[v]) / (high[v] - low[v]), 1e-6);
            }
    }
}

TEST_F(SsdmeshTest, AFlatModelInOnePointLaysItsCoordinatesAtZero)
{
    // All three corners are at one point, so the bounding box has zero size. The coordinates must
    // come out at 0, and a triangle of no area takes the normal +z.
    ASSERT_EQ(import("v 1 1 1\nv 1 1 1\nv 1 1 1\nf 1 2 3\n").status, 0);
    const MeshData mesh = parsedOutput();
    ASSERT_EQ(mesh.triangles.size(), 1u);
    EXPECT_EQ(mesh.texCoords[0], (std::array<float, 2>{0, 0}));
    expectNear(mesh.triangles[0].normal[0], {0, 0, 1}, "a triangle of no area faces +z");
}

}  // namespace
}  // namespace meshtest
