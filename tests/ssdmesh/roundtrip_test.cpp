// A cube imported with its texture coordinates and normals, read back by the program's own mesh
// parser and loader: the same triangles, corners, coordinates and normals, in the fan order.
#include "ssdmesh_fixture.h"

#include "resources/mesh_geometry.h"
#include "support/archive_gl_test.h"
#include "support/gl_feedback.h"

namespace meshtest {
namespace {

// Corner k of fan triangle t of face f: its position, coordinate and normal in the OBJ.
struct Corner {
    std::array<float, 3> position;
    std::array<float, 2> texCoord;
    std::array<float, 3> normal;
};

// Maps fan corner k to polygon corner fanCorner(t, k): triangle 0 takes corners 0, 1, 2 and
// triangle 1 takes corners 0, 2, 3. The coordinate is indexed by that polygon corner because
// cubeObj gives corner k coordinate k, and the normal is the face's own.
Corner cubeCorner(int f, int t, int k)
{
    const int polygonCorner = fanCorner(t, k);
    return {cubePositions[cubeFaces[f][polygonCorner]], cubeTexCoords[polygonCorner], cubeFaceNormals[f]};
}

TEST_F(SsdmeshTest, TheProgramsParserReadsTheModelBack)
{
    // With negative on, cubeObj writes each index counted back from its list's end, so cube vertex
    // 0 becomes -8. The parsed mesh must match the positive form exactly.
    for (bool negative : {false, true}) {
        SCOPED_TRACE(negative ? "negative indices" : "positive indices");
        ASSERT_EQ(import(cubeObj({.texture = true, .normals = true, .negative = negative})).status, 0);
        const MeshData mesh = parsedOutput();
        // Six quads each split into two fan triangles, kept face by face, so triangle 2f + t
        // belongs to face f.
        ASSERT_EQ(mesh.triangles.size(), 12u);
        for (int f = 0; f < 6; ++f)
            for (int t = 0; t < 2; ++t)
                for (int k = 0; k < 3; ++k) {
                    const MeshTriangle& triangle = mesh.triangles[2 * f + t];
                    const Corner want = cubeCorner(f, t, k);
                    // The parsed vertex index is zero-based, one less than the 1-based OBJ index.
                    EXPECT_EQ(triangle.vertex[k], uint32_t(cubeFaces[f][fanCorner(t, k)]));
                    EXPECT_EQ(mesh.vertices[triangle.vertex[k]], want.position);
                    EXPECT_EQ(mesh.texCoords[triangle.texture[k]], want.texCoord);
                    // Normals are held per triangle corner, not as indices into a list.
                    EXPECT_EQ(triangle.normal[k], want.normal);
                }
    }
}

// Adds a MeshFolder to the GL archive fixture so the tool's output can be served from a test
// archive.
class SsdmeshLoaded : public ArchiveGLTest {
protected:
    MeshFolder files_;
};

TEST_F(SsdmeshLoaded, TheProgramsLoaderDrawsWhatTheModelSays)
{
    ASSERT_EQ(files_.import(cubeObj({.texture = true, .normals = true})).status, 0);
    TestArchive archive;
    // The converted file goes into the archive under the same backslash path that loadGeometry is
    // then given.
    archive.entry(storedEntry("meshes\\cube.dat", files_.output()));
    useArchive(archive);
    MeshGeometry slot;
    ASSERT_TRUE(loadGeometry(slot, "meshes\\cube.dat"));

    FeedbackOptions options;
    options.litFromFront = true;
    const std::vector<FeedbackPolygon> polygons = captureFeedback([&] { glCallList(slot.displayList); }, options);
    // All twelve triangles must come back, each as its own three-corner polygon.
    ASSERT_EQ(polygons.size(), 12u);
    for (int f = 0; f < 6; ++f)
        for (int t = 0; t < 2; ++t) {
            ASSERT_EQ(polygons[2 * f + t].size(), 3u);
            for (int k = 0; k < 3; ++k) {
                const FeedbackCorner& drawn = polygons[2 * f + t][k];
                const Corner want = cubeCorner(f, t, k);
                EXPECT_FLOAT_EQ(drawn.x, windowX(want.position[0]));
                EXPECT_FLOAT_EQ(drawn.y, windowY(want.position[1]));
                EXPECT_FLOAT_EQ(drawn.texture[0], want.texCoord[0]);
                EXPECT_FLOAT_EQ(drawn.texture[1], want.texCoord[1]);
                // With light from the front, the expected red channel is the normal's z clamped at
                // zero. That is 1 for face 1 (0, 0, 1) and 0 for face 0 and the four sides.
                EXPECT_NEAR(drawn.colour[0], std::max(0.0f, want.normal[2]), 1e-3) << "lit by its normal";
            }
        }
}

}  // namespace
}  // namespace meshtest
