#pragma once
// GL tests of the world objects: an 800 x 600 display set up as the show sets it up, and an
// archive holding the two unit spheres, a few plain-colour textures and the object file a test
// writes. Settings, display geometry, hooks, the multitexture state, the geometry a "geometry" line
// loads and the fog switch are put back after.
#include "core/gl_extensions.h"
#include "core/settings.h"
#include "objects/camera.h"
#include "objects/object_list.h"
#include "resources/mesh_geometry.h"
#include "support/offscreen_gl.h"
#include "support/scene_fixture.h"

#include <GL/gl.h>

#include <array>
#include <string>

// Textures in the archive: "textures\white.jpg", "textures\red.jpg", "textures\green.jpg",
// "textures\grey.jpg" (128, 128, 128). Meshes: the two unit spheres and "meshes\square.dat", the
// 2 x 2 square of squareRecipe.
class ObjectGLTest : public GLTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes text as "objects.txt" and reads it into a new list.
    ObjectList read(const std::string& text);
    // Black colour, depth 1, identity modelview.
    void clearView();
    // RGB of the pixel at (x, y) from the bottom-left, once drawing has finished.
    std::array<int, 3> rgb(int x, int y);
    // The depth buffer's value there, 0..1.
    float depth(int x, int y);

    ScriptArchive archive_;
    Camera camera_;

private:
    Settings savedSettings_;
    GLExtensions savedExtensions_;
    bool savedMultitexture_ = false;
    MeshGeometry savedCurrentGeometry_;
    bool savedFog_ = false;
};

// Each channel within tolerance: the JPEG pictures keep plain colours only nearly.
::testing::AssertionResult colourNear(const std::array<int, 3>& got, const std::array<int, 3>& expected,
                                      int tolerance = 3);

// Where the scene frustum of the 800 x 600 display puts eye-space point (x, y, z), z < 0.
inline int screenX(float x, float z) { return int(400.0f + 400.0f * 1.5f * x / -z); }
inline int screenY(float y, float z) { return int(300.0f + 300.0f * 2.0f * y / -z); }
