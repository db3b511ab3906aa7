/*
 * Prepares each object GL test. SetUp saves the global settings, extensions, multitexture flag,
 * current geometry and fog switch. It then sets an 800 x 600 non-widescreen display, installs the
 * offscreen proc-address hook, initialises GL and fills the archive with meshes and plain-colour
 * JPEGs. TearDown puts those globals back. read() adds an object file to the same archive and
 * parses it, and rgb and depth read the finished frame back.
 */
#include "support/object_fixture.h"

#include "content/sphere_mesh.h"
#include "core/scene_clock.h"
#include "core/display_geometry.h"
#include "objects/object_file.h"
#include "render/display_hooks.h"
#include "render/gl_context.h"
#include "support/jpeg_maker.h"
#include "support/mesh_maker.h"

#include <vector>

namespace {

// Works for any byte vector, char or uint8_t.
template <class Byte>
std::string asText(const std::vector<Byte>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string plainJpeg(Rgb colour)
{
    JpegRecipe recipe;
    // Every pixel gets the same colour.
    recipe.paint = [colour](int, int) { return colour; };
    return asText(makeJpeg(recipe));
}

// The generated unit spheres, coarser than the show's.
std::string unitSphereFile(content::Facing facing)
{
    return asText(content::serializeMesh(content::makeSphere(32, 16, facing)));
}

}  // namespace

void ObjectGLTest::SetUp()
{
    GLTest::SetUp();
    // These are saved before any change so TearDown can restore the values the test found.
    savedSettings_ = settings;
    savedExtensions_ = glExtensions;
    savedMultitexture_ = multitextureSupported;
    savedCurrentGeometry_ = currentGeometry;
    savedFog_ = fogEnabled;
    settings.Width = 800;
    settings.Height = 600;
    settings.Depth = 32;
    settings.WideScreen = false;
    settings.DefGamma = true;
    // Display geometry is derived from the height and widescreen flag just set, so it matches
    // settings.
    computeDisplayGeometry(600, false);
    // Only the proc-address lookup is given; the other three hooks are left null.
    setDisplayHooks(DisplayHooks{OffscreenGL::procAddress, nullptr, nullptr, nullptr});
    initGL();
    archive_.add("meshes\\sphere.dat", unitSphereFile(content::Facing::Outward))
        .add("meshes\\env.dat", unitSphereFile(content::Facing::Inward))
        .add("meshes\\square.dat", asText(makeMeshFile(squareRecipe())))
        .add("textures\\white.jpg", plainJpeg({255, 255, 255}))
        .add("textures\\red.jpg", plainJpeg({255, 0, 0}))
        .add("textures\\green.jpg", plainJpeg({0, 255, 0}))
        .add("textures\\grey.jpg", plainJpeg({128, 128, 128}));
}

void ObjectGLTest::TearDown()
{
    // Settings are restored first, so the geometry recomputed next comes from the restored height
    // and widescreen flag.
    settings = savedSettings_;
    computeDisplayGeometry(settings.Height, settings.WideScreen);
    setDisplayHooks(DisplayHooks{});
    glExtensions = savedExtensions_;
    multitextureSupported = savedMultitexture_;
    currentGeometry = savedCurrentGeometry_;
    fogEnabled = savedFog_;
}

ObjectList ObjectGLTest::read(const std::string& text)
{
    archive_.add("objects.txt", text);
    ObjectList list;
    readObjectFile(list, "objects.txt");
    return list;
}

void ObjectGLTest::clearView()
{
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

std::array<int, 3> ObjectGLTest::rgb(int x, int y)
{
    // glFinish makes drawing complete before pixel reads the buffer's memory directly.
    glFinish();
    const unsigned char* p = gl_.pixel(x, y);
    return {p[0], p[1], p[2]};
}

float ObjectGLTest::depth(int x, int y)
{
    // -1 lies outside 0..1, so a failed read shows up as an impossible depth.
    GLfloat value = -1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &value);
    return value;
}

::testing::AssertionResult colourNear(const std::array<int, 3>& got, const std::array<int, 3>& expected, int tolerance)
{
    // The bounds are inclusive: with tolerance 3, an expected 128 accepts 125 through 131.
    for (size_t i = 0; i < 3; ++i)
        if (got[i] < expected[i] - tolerance || got[i] > expected[i] + tolerance)
            return ::testing::AssertionFailure() << "colour (" << got[0] << ", " << got[1] << ", " << got[2]
                                                 << "), expected (" << expected[0] << ", " << expected[1] << ", "
                                                 << expected[2] << ")";
    return ::testing::AssertionSuccess();
}
