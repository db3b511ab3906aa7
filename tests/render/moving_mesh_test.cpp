// A mesh of the dynamic objects flies along the track its scene script gives it, frame by frame
// through the show's own frame step.
#include "core/gl_extensions.h"
#include "core/scene_clock.h"
#include "core/settings.h"
#include "objects/mesh_object.h"
#include "objects/object_file.h"
#include "render/display_hooks.h"
#include "render/gl_context.h"
#include "render/show_frame.h"
#include "resources/mesh_geometry.h"
#include "scene/scene_director.h"
#include "support/mesh_maker.h"
#include "support/scene_fixture.h"
#include "support/show_fixture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds on the show fixture: it saves every global the scene script and initGL touch and restores
// each one in TearDown.
class MovingMeshTest : public ShowGLTest {
protected:
    void SetUp() override
    {
        ShowGLTest::SetUp();
        savedExtensions_ = glExtensions;
        savedMultitexture_ = multitextureSupported;
        savedGeometry_ = currentGeometry;
        savedSceneDir_ = director.sceneDir;
        savedNextScene_ = director.nextScene;
        savedFog_ = fogEnabled;
        savedDust_ = dustEnabled;
        settings.Depth = 32;
        // Only the procedure lookup is given; the swap-interval and gamma hooks are null.
        setDisplayHooks(DisplayHooks{OffscreenGL::procAddress, nullptr, nullptr, nullptr});
        // Sets up the 32-bit projection that the pixel checks below depend on.
        initGL();
    }
    void TearDown() override
    {
        setDisplayHooks(DisplayHooks{});
        glExtensions = savedExtensions_;
        multitextureSupported = savedMultitexture_;
        currentGeometry = savedGeometry_;
        // The scene script can fill the camera track, so it is emptied before the director's names
        // are restored.
        clearTrack(director.cameraTrack);
        director.setSceneDir(savedSceneDir_.c_str());
        director.setNextScene(savedNextScene_.c_str());
        fogEnabled = savedFog_;
        dustEnabled = savedDust_;
        ShowGLTest::TearDown();
    }
    // Green channel at (x, y), read after glFinish so every draw has completed.
    int green(int x, int y)
    {
        glFinish();
        return gl_.pixel(x, y)[1];
    }

    ScriptArchive archive_;

private:
    GLExtensions savedExtensions_;
    bool savedMultitexture_ = false;
    MeshGeometry savedGeometry_;
    std::string savedSceneDir_, savedNextScene_;
    bool savedFog_ = false, savedDust_ = false;
};

// The camera waits at (0, 0, 1500) looking down -z. Half a turn about x makes the square's frame
// the world's, so it faces the camera 10 units away, sliding from x = -2 to x = 2 over two seconds.
TEST_F(MovingMeshTest, ASceneScriptFliesADynamicMesh)
{
    const std::vector<uint8_t> square = makeMeshFile(squareRecipe());
    // The square mesh, an object file declaring one mesh object named ship, and a scene script
    // giving ship two keyframes two seconds apart.
    archive_.add("meshes\\square.dat", std::string(square.begin(), square.end()))
        .add("dynamic.txt", "geometry meshes\\square.dat\nmesh\nbegin ship\nend\nENDWORLD\n")
        .add("s\\t0.txt", "scene\nset ship\n"
                          "keyframe\ntime 0\nposition V(-2 0 1490)\nquaternion Q(1 0 0 0)\nend\n"
                          "keyframe\ntime 2\nposition V(2 0 1490)\nquaternion Q(1 0 0 0)\nend\nENDKEYS\nend\n");
    readObjectFile(dynamicObjects, "dynamic.txt");
    ASSERT_EQ(dynamicObjects.size(), 1u);
    auto* ship = dynamic_cast<MeshObject*>(dynamicObjects.front());
    ASSERT_NE(ship, nullptr);
    director.setSceneDir("s\\");
    director.setNextScene("t0.txt");
    director.loadSceneScript();
    EXPECT_TRUE(ship->active);
    EXPECT_EQ(ship->track.size(), 2u);
    // Points the show at the fixture's world before any frame is drawn.
    currentWorld = &world_;

    const struct {
        double seconds;
        float x;
    } frames[] = {{1.0, 0.0f}, {0.5, 1.0f}};
    for (const auto& frame : frames) {
        showFrame(frame.seconds);
        SCOPED_TRACE(frame.x);
        expectVecNear(ship->position, {frame.x, 0, 1490});
        // With Q(1 0 0 0) at both keyframes, look stays along x and right along y at every frame.
        expectVecNear(ship->look, {1, 0, 0});
        expectVecNear(ship->right, {0, 1, 0});
        // At x = 1 the centre is pixel 460; the square must be lit there and dark 90 pixels to
        // either side.
        const int centre = int(400 + 60 * frame.x);  // 600 pixels per unit of x / -z
        EXPECT_GT(green(centre, 300), 100);
        EXPECT_EQ(green(centre - 90, 300), 0);
        EXPECT_EQ(green(centre + 90, 300), 0);
    }
}

}  // namespace
