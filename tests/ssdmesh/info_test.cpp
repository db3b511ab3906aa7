// ssdmesh info: the counts, bounds, size and index check of a mesh file, one "name: value" line each.
#include "ssdmesh_fixture.h"

#include "support/mesh_maker.h"

namespace meshtest {
namespace {

// One case: the bytes written as mesh.dat, the exit status and stdout lines expected from "info",
// and the stderr reason. An empty reason means stderr must be empty.
struct Report {
    const char* what;
    Bytes file;
    int status;
    std::vector<std::string> lines;
    std::string error;  // after "mesh.dat: "
};

// The expected sizes follow the layout makeMeshFile writes: 12 header bytes, then 12 per vertex,
// 12 + 12 + 36 per triangle for its vertex indices, texture indices and normals, and 8 per
// coordinate. The unit triangle comes to 12 + 36 + 60 + 24 = 132.
std::vector<Report> reports()
{
    const MeshRecipe unit = unitTriangleRecipe();
    MeshRecipe badIndex = unit;
    // The copied triangle becomes triangle 1. Its texture index 3 equals the count of three
    // coordinates, one past the last valid index 2, so one of the two triangles is reported out of
    // range.
    badIndex.triangles.push_back(unit.triangles[0]);
    badIndex.triangles[1].texture = {0, 1, 3};
    const Bytes whole = makeMeshFile(unit);
    // Dropping the last byte leaves 131 bytes against the 132 the counts need. The expected index
    // line then counts the one triangle as out of range or missing.
    const Bytes cut(whole.begin(), whole.end() - 1);
    Bytes longer = whole;
    // One trailing zero byte gives 133 bytes, a mismatch, while every index still reads as in
    // range.
    longer.push_back(0);
    // The all-0xFF header claims 4294967295 of each, so 12 + 80 × 4294967295 = 343597383612 bytes
    // are needed and min and max are none. Eleven zero bytes cannot hold the three counts, so
    // nothing is printed on stdout.
    return {
        {"the unit triangle", whole, 0,
         {"vertices: 3", "triangles: 1", "texcoords: 3", "min: 0 0 0", "max: 1 1 0", "size: 132 bytes, as the counts need",
          "indices: all in range"}, ""},
        {"a texture index past the coordinates", makeMeshFile(badIndex), 1,
         {"vertices: 3", "triangles: 2", "texcoords: 3", "min: 0 0 0", "max: 1 1 0", "size: 192 bytes, as the counts need",
          "indices: 1 of 2 triangles out of range or missing"}, "some triangles have indices out of range"},
        {"one byte short", cut, 1,
         {"vertices: 3", "triangles: 1", "texcoords: 3", "min: 0 0 0", "max: 1 1 0", "size: 131 bytes, but the counts need 132",
          "indices: 1 of 1 triangles out of range or missing"}, "the size does not match the counts"},
        {"one byte long", longer, 1,
         {"vertices: 3", "triangles: 1", "texcoords: 3", "min: 0 0 0", "max: 1 1 0", "size: 133 bytes, but the counts need 132",
          "indices: all in range"}, "the size does not match the counts"},
        {"an empty mesh", makeMeshFile(MeshRecipe{}), 0,
         {"vertices: 0", "triangles: 0", "texcoords: 0", "min: none", "max: none", "size: 12 bytes, as the counts need",
          "indices: all in range"}, ""},
        {"counts far beyond the bytes", Bytes(12, 0xFF), 1,
         {"vertices: 4294967295", "triangles: 4294967295", "texcoords: 4294967295", "min: none", "max: none",
          "size: 12 bytes, but the counts need 343597383612", "indices: 4294967295 of 4294967295 triangles out of range or missing"},
         "the size does not match the counts"},
        {"too short for the counts", Bytes(11, 0), 1, {}, "too short for a mesh file (11 bytes)"},
    };
}

TEST_F(SsdmeshTest, InfoReportsCountsBoundsSizeAndIndices)
{
    for (const Report& report : reports()) {
        // All cases share one test, so the trace names the case in any failure message.
        SCOPED_TRACE(report.what);
        // Each case overwrites the same mesh.dat, so every run sees only that case's bytes.
        write("mesh.dat", std::string(report.file.begin(), report.file.end()));
        const ToolRun result = run("info mesh.dat");
        EXPECT_EQ(result.status, report.status);
        EXPECT_EQ(linesOf(result.out), report.lines);
        EXPECT_EQ(result.err, report.error.empty() ? "" : "mesh.dat: " + report.error + "\n");
    }
}

TEST_F(SsdmeshTest, InfoOnAnImportedModelGivesItsBounds)
{
    // Bounds are taken per axis over the three vertices: x of -2, 4, 0 gives -2..4, y of 0.5,
    // -1.25, 0 gives -1.25..0.5, and z of 3, 3, -7 gives -7..3. All corners share the one vt, so
    // the size is 12 + 36 + 60 + 8 = 116.
    ASSERT_EQ(import("v -2 0.5 3\nv 4 -1.25 3\nv 0 0 -7\nvt 0 0\nf 1/1 2/1 3/1\n").status, 0);
    const ToolRun result = run("info out.dat");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(linesOf(result.out), (std::vector<std::string>{"vertices: 3", "triangles: 1", "texcoords: 1", "min: -2 -1.25 -7",
                                                             "max: 4 0.5 3", "size: 116 bytes, as the counts need",
                                                             "indices: all in range"}));
}

}  // namespace
}  // namespace meshtest
