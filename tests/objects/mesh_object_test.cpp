// Mesh objects: what their blocks and materials set, how they follow their tracks, and what they
// draw on a real GL context with two texture units.
#include "objects/mesh_object.h"

#include "core/gl_extensions.h"
#include "core/scene_clock.h"
#include "resources/mesh_geometry.h"
#include "support/jpeg_maker.h"
#include "support/mesh_maker.h"
#include "support/object_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Copies any byte vector into a std::string one element per character, so the makers' output can
// be handed to the archive as file text.
template <class Byte>
std::string asText(const std::vector<Byte>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// One period across the picture: the left half in one colour, the right half in the other.
std::string halvesJpeg(Rgb left, Rgb right)
{
    JpegRecipe recipe;
    recipe.width = 64;
    // Columns 0 to 31 take the left colour and 32 to 63 the right. The row argument is ignored, so
    // the picture is two vertical bands, one dark-to-light step per copy of the picture.
    recipe.paint = [left, right](int x, int) { return x < 32 ? left : right; };
    return asText(makeJpeg(recipe));
}

// The square 5 units in front of the camera, its own axes the world's, facing the viewer.
const std::string facingViewer = "position V(0 0 -5)\nlook V(1 0 0)\nright V(0 1 0)\n";

class MeshTest : public ObjectGLTest {
protected:
    void SetUp() override
    {
        ObjectGLTest::SetUp();
        // The scene clock is a global that the track tests set. Saving it here and restoring it in
        // TearDown keeps one test's time from reaching later tests.
        savedSceneTime_ = sceneTime;
        // Archive paths use backslashes, the form the object files name them in. halves.jpg is red
        // then green, and stripes.jpg is black then white.
        archive_.add("meshes\\triangle.dat", asText(makeMeshFile(unitTriangleRecipe())))
            .add("textures\\stripes.jpg", halvesJpeg({0, 0, 0}, {255, 255, 255}))
            .add("textures\\halves.jpg", halvesJpeg({255, 0, 0}, {0, 255, 0}));
    }
    void TearDown() override
    {
        sceneTime = savedSceneTime_;
        ObjectGLTest::TearDown();
    }

    // The meshes of the given blocks' bodies, each drawing the square.
    std::vector<MeshObject*> readMeshes(const std::vector<std::string>& bodies)
    {
        // A single geometry line heads the file, so every mesh read here shares the square's
        // display list. Each body is wrapped as mesh, begin ship, body, end, which is why every
        // mesh is named ship.
        std::string file = "geometry meshes\\square.dat\n";
        for (const std::string& body : bodies)
            file += "mesh\nbegin ship\n" + body + "end\n";
        std::vector<MeshObject*> meshes;
        // ENDWORLD closes the file. Any object that is not a MeshObject becomes nullptr, and the
        // count check below reports it.
        for (SceneObject* object : read(file + "ENDWORLD\n"))
            meshes.push_back(dynamic_cast<MeshObject*>(object));
        // These checks do not stop the test, so the vector comes back even when they fail. Callers
        // must still cope with a short list or null entries.
        EXPECT_EQ(meshes.size(), bodies.size());
        EXPECT_EQ(std::count(meshes.begin(), meshes.end(), nullptr), 0);
        return meshes;
    }
    MeshObject& readMesh(const std::string& body)
    {
        std::vector<MeshObject*> meshes = readMeshes({body});
        // The failure is already recorded above. Returning a default-constructed static object
        // instead of dereferencing null lets the rest of the test run. Being static, it is shared
        // by every test that reaches this branch.
        if (meshes.size() != 1 || !meshes[0]) {
            static MeshObject none;
            return none;
        }
        return *meshes[0];
    }
    // The centre of the view after drawing the mesh alone.
    std::array<int, 3> drawnCentre(MeshObject& mesh)
    {
        // Only this one object is rendered onto the cleared view, so the sampled pixel reflects
        // its own material and lighting alone.
        clearView();
        mesh.render(camera_);
        return rgb(400, 300);
    }

private:
    float savedSceneTime_ = 0.0f;
};

// A block with no keywords. The name comes from the begin line, chrome starts on while metal
// starts off, and tiling starts at 4. The display list is non-zero because square.dat was read
// just before.
TEST_F(MeshTest, AnEmptyBlockGivesTheDefaults)
{
    const MeshObject& m = readMesh("");
    EXPECT_STREQ(m.name, "ship");
    EXPECT_EQ(m.position, Vec3(0, 0, 0));
    EXPECT_EQ(m.look, Vec3(0, 0, 1));
    EXPECT_EQ(m.right, Vec3(1, 0, 0));
    EXPECT_EQ(m.orientAxis, Vec3(0, 1, 0));
    EXPECT_EQ(m.orientAngle, 0.0f);
    EXPECT_EQ(m.scale, 1.0f);
    EXPECT_EQ(m.tiling, 4.0f);
    EXPECT_EQ(m.angle, 0.0f);
    EXPECT_TRUE(m.chrome);
    EXPECT_FALSE(m.metal);
    EXPECT_FALSE(m.light);
    EXPECT_FALSE(m.invup);
    EXPECT_FALSE(m.textured);
    EXPECT_FALSE(m.detailTextured);
    EXPECT_TRUE(m.active);
    EXPECT_TRUE(m.track.empty());
    EXPECT_NE(m.displayList, 0u);
    EXPECT_EQ(m.displayList, currentGeometry.displayList);
}

// Every value differs from its default, so a keyword writing to the wrong field would show.
TEST_F(MeshTest, EveryKeywordSetsItsField)
{
    const MeshObject& m = readMesh("orient V(1 0 0) 90\nposition V(1 -2 3.5)\nlook V(0 1 0)\nright V(0 0 -1)\n"
                                   "scale 2.5\nspeed 7\nlight\ninvup\ntiling 3\n");
    EXPECT_EQ(m.orientAxis, Vec3(1, 0, 0));
    EXPECT_EQ(m.orientAngle, 90.0f);
    EXPECT_EQ(m.position, Vec3(1, -2, 3.5f));
    EXPECT_EQ(m.look, Vec3(0, 1, 0));
    EXPECT_EQ(m.right, Vec3(0, 0, -1));
    EXPECT_EQ(m.scale, 2.5f);
    EXPECT_EQ(m.angle, 7.0f);  // the speed is kept, and moves nothing
    EXPECT_TRUE(m.light);
    EXPECT_TRUE(m.invup);
    EXPECT_EQ(m.tiling, 3.0f);
}

// One row of the material table: the block body and the flags, scale, tiling and light the mesh
// should end with.
struct MaterialCase {
    const char* label;
    std::string body;
    bool metal, chrome, textured, detailTextured;
    float scale, tiling;
    bool light;
};

// gtest prints parameters through PrintTo, so a failing case shows its label rather than the
// struct's raw bytes.
void PrintTo(const MaterialCase& c, std::ostream* out) { *out << c.label; }

// The four lines after material fill the metal, chrome, map1 and map2 slots in that order. A slot
// counts only when it holds its own tabbed keyword, and chrome ends false unless its slot names
// it. In the fourth case, scale 3 and light are used up as the map slots, so only tiling 2 takes
// effect.
const MaterialCase materialCases[] = {
    {"no material: chrome", "", false, true, false, false, 1, 4, false},
    {"a full material", "material\n\tmetal\n\tchrome\n\tmap1 textures\\grey.jpg\n\tmap2 textures\\stripes.jpg\n", true,
     true, true, true, 1, 4, false},
    {"a material not naming chrome turns it off", "material\n\tnone\n\tnone\n\tnone\n\tmap2 textures\\stripes.jpg\n",
     false, false, false, true, 1, 4, false},
    {"two tab lines take the next two lines of the block too", "material\n\tmetal\n\tchrome\nscale 3\nlight\ntiling 2\n",
     true, true, false, false, 1, 2, false},
    {"sub-lines need their tab", "material\nmetal\nchrome\nmap1 textures\\grey.jpg\nmap2 textures\\grey.jpg\n", false,
     false, false, false, 1, 4, false},
    {"sub-lines in the wrong places count for nothing",
     "material\n\tchrome\n\tmetal\n\tmap2 textures\\grey.jpg\n\tmap1 textures\\grey.jpg\n", false, false, false, false,
     1, 4, false},
    {"a later material wins", "material\n\tmetal\n\tnone\n\tnone\n\tnone\nmaterial\n\tnone\n\tchrome\n\tnone\n\tnone\n",
     false, true, false, false, 1, 4, false},
    {"a material that takes the block's end reads on to the end of the data", "material\n\tmetal\n\tchrome\n", true,
     true, false, false, 1, 4, false},
};

class MeshMaterial : public MeshTest, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(MeshMaterial, TheFourLinesAfterMaterialAreTheMaterial)
{
    const MaterialCase& c = GetParam();
    const MeshObject& m = readMesh(c.body);
    EXPECT_EQ(m.metal, c.metal);
    EXPECT_EQ(m.chrome, c.chrome);
    EXPECT_EQ(m.textured, c.textured);
    EXPECT_EQ(m.detailTextured, c.detailTextured);
    // These cases name only pictures that load, so each flag must agree with whether its texture
    // name is non-zero.
    EXPECT_EQ(m.textured, m.texture != 0);
    EXPECT_EQ(m.detailTextured, m.detailTexture != 0);
    EXPECT_EQ(m.scale, c.scale);
    EXPECT_EQ(m.tiling, c.tiling);
    EXPECT_EQ(m.light, c.light);
}

// Cases are named by index because the labels' spaces and punctuation are not valid test names.
// PrintTo still shows the label.
INSTANTIATE_TEST_SUITE_P(Cases, MeshMaterial, ::testing::ValuesIn(materialCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A mesh takes the geometry of the last "geometry" line read before its block; before any, list 0.
TEST_F(MeshTest, EachMeshDrawsTheGeometryReadBeforeIt)
{
    // Resetting the shared current geometry means the first mesh, read before any geometry line,
    // gets display list 0.
    currentGeometry = MeshGeometry{};
    // A white main map without chrome or metal makes every covered pixel bright and leaves
    // uncovered ones at the cleared black.
    const std::string lit = "material\n\tnone\n\tnone\n\tmap1 textures\\white.jpg\n\tnone\n" + facingViewer;
    // The two geometry lines come in a row, so only the later one, the triangle, is current when
    // the second mesh is read.
    const ObjectList list = read("mesh\nbegin none\n" + lit + "end\ngeometry meshes\\square.dat\n"
                                 "geometry meshes\\triangle.dat\nmesh\nbegin triangle\n" + lit + "end\n");
    ASSERT_EQ(list.size(), 2u);
    auto* none = dynamic_cast<MeshObject*>(list.front());
    auto* triangle = dynamic_cast<MeshObject*>(list.back());
    ASSERT_TRUE(none && triangle);
    EXPECT_EQ(none->displayList, 0u);
    EXPECT_EQ(triangle->displayList, currentGeometry.displayList);
    // Drawing with list 0 must leave the view black and raise no GL error.
    EXPECT_EQ(drawnCentre(*none), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // The unit triangle covers the first quadrant of the model only.
    EXPECT_GT(drawnCentre(*triangle)[0], 150);
    // Model point (-0.5, -0.5) on the plane z = -5 lies outside the triangle and stays black.
    // Point (0.3, 0.3) lies inside and is lit.
    EXPECT_EQ(rgb(screenX(-0.5f, -5), screenY(-0.5f, -5)), (std::array<int, 3>{0, 0, 0}));
    EXPECT_GT(rgb(screenX(0.3f, -5), screenY(0.3f, -5))[0], 150);
}

// One track case: the keys, the scene time, whether the mesh is hidden, and the pose expected
// after update.
struct TrackCase {
    const char* label;
    std::vector<KeySpec> keys;
    float at;
    bool hidden;
    Vec3 position, look, right;
};

void PrintTo(const TrackCase& c, std::ostream* out) { *out << c.label; }

// Both non-zero components are sin and cos of 45 degrees, half of the 90-degree turn a rotation
// quaternion encodes.
const Quat quarterTurnAboutZ{0, 0, 0.70710678f, 0.70710678f};

// The block's pose is position (5, 5, 5), look (0, 1, 0), right (0, 0, 1). With keys at times 3
// and 5 moving x from 0 to 2, time 4 is halfway, giving position (1, 0, 0). The quarter turn about
// z takes look (1, 0, 0) to (0, 1, 0) and right (0, -1, 0) to (1, 0, 0).
const TrackCase trackCases[] = {
    {"an empty track keeps the block's pose", {}, 4, false, {5, 5, 5}, {0, 1, 0}, {0, 0, 1}},
    {"before the first key nothing moves", {{3, {0, 0, 0}}, {5, {2, 0, 0}}}, 2.9f, false, {5, 5, 5}, {0, 1, 0},
     {0, 0, 1}},
    {"from the first key on the track leads", {{3, {0, 0, 0}}, {5, {2, 0, 0}}}, 4, false, {1, 0, 0}, {1, 0, 0},
     {0, -1, 0}},
    {"a hidden mesh still follows", {{3, {0, 0, 0}}, {5, {2, 0, 0}}}, 4, true, {1, 0, 0}, {1, 0, 0}, {0, -1, 0}},
    {"a quarter turn about z", {{0, {0, 0, 0}, quarterTurnAboutZ}, {5, {0, 0, 0}, quarterTurnAboutZ}}, 1, false,
     {0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
};

class MeshTrack : public MeshTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(MeshTrack, TheTrackGivesPlaceAndFrame)
{
    const TrackCase& c = GetParam();
    // This pose differs from every track result, so a case that should keep it can be told from
    // one that moved.
    MeshObject& m = readMesh("position V(5 5 5)\nlook V(0 1 0)\nright V(0 0 1)\n");
    m.track = makeTrack(c.keys);
    m.active = !c.hidden;
    sceneTime = c.at;
    m.update(0.25);
    expectVecNear(m.position, c.position);
    expectVecNear(m.look, c.look);
    expectVecNear(m.right, c.right);
    // With keys present, update must record the scene time as the track time, even before the
    // first key, as in the 2.9 case.
    if (!c.keys.empty()) {
        EXPECT_EQ(m.trackTime, double(c.at));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshTrack, ::testing::ValuesIn(trackCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A grey square lit by the scene light alone gives about 0.82 x 128.
struct PictureCase {
    const char* label;
    std::string material;
    bool fog, hidden;
    std::array<int, 3> centre;
    int tolerance;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.label; }

// Each channel must fall within the tolerance. Linear fog ending at 1 lies wholly in front of the
// square at distance 5, so fog turns it pure blue. A hidden mesh leaves the cleared black.
const PictureCase pictureCases[] = {
    {"lit grey", "\tnone\n", false, false, {105, 105, 105}, 6},
    // About light 0's diffuse part (0.3 x 0.8 x grey) and its full specular highlight (0.4) on top.
    {"metal adds light 0 and a highlight", "\tmetal\n", false, false, {232, 232, 232}, 10},
    {"fog colours it", "\tnone\n", true, false, {0, 0, 255}, 2},
    {"hidden, nothing", "\tnone\n", false, true, {0, 0, 0}, 0},
};

class MeshPicture : public MeshTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(MeshPicture, CentreOfTheSquare)
{
    const PictureCase& c = GetParam();
    // The case's line fills the metal slot. Chrome is off, grey is the main map and there is no
    // detail map, on the square facing the viewer.
    MeshObject& m = readMesh("material\n" + c.material + "\tnone\n\tmap1 textures\\grey.jpg\n\tnone\n" + facingViewer);
    m.active = !c.hidden;
    // The fog parameters are set on GL for every case, so only the scene's switch decides whether
    // fog shows.
    fogEnabled = c.fog;
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 0.0f);
    glFogf(GL_FOG_END, 1.0f);
    const GLfloat blue[] = {0, 0, 1, 1};
    glFogfv(GL_FOG_COLOR, blue);
    EXPECT_TRUE(colourNear(drawnCentre(m), c.centre, c.tolerance));
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshPicture, ::testing::ValuesIn(pictureCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Turned 30 degrees left or right about its vertical axis, the square is lit alike. A chrome map
// follows the reflected view, so its two halves show in the two turns; a tiled map follows the
// model's coordinates and shows the same at the centre either way.
TEST_F(MeshTest, AChromeMapFollowsTheViewATiledMapTheModel)
{
    for (const char* second : {"\tchrome\n", "\tnone\n"}) {
        // second[0] is the tab, so second[1] is 'c' only for the chrome line.
        const bool chrome = second[1] == 'c';
        std::vector<std::array<int, 3>> centres;
        for (const char* turn : {"orient V(0 1 0) 30\n", "orient V(0 1 0) -30\n"}) {
            // Each turn reads a fresh mesh with a white main map and no metal, so any colour
            // difference between turns comes from the halves map.
            MeshObject& m = readMesh(facingViewer + turn + "material\n\tnone\n" + second +
                                     "\tmap1 textures\\white.jpg\n\tmap2 textures\\halves.jpg\n");
            EXPECT_EQ(m.chrome, chrome);
            centres.push_back(drawnCentre(m));
        }
        SCOPED_TRACE(chrome ? "chrome" : "tiled");
        // The halves are red and green, so red or green must be strong if the map was drawn at
        // all.
        EXPECT_GT(std::max(centres[0][0], centres[0][1]), 100);
        if (chrome) {
            // Under chrome the two turns must show opposite halves: both red and green swing by
            // more than 100.
            EXPECT_GT(std::abs(centres[0][0] - centres[1][0]), 100);
            EXPECT_GT(std::abs(centres[0][1] - centres[1][1]), 100);
        } else {
            EXPECT_TRUE(colourNear(centres[0], centres[1], 4));
        }
    }
}

// Across the middle row of the square: how many dark stripes, and how dark the darkest point.
struct Stripes {
    // darkRuns counts runs below the row's mid level. A row with too little contrast keeps 0 runs
    // and only records its darkest value.
    int darkRuns = 0;
    int darkest = 255;
};

// Expected row: its count of dark runs and the range its darkest green value must fall in.
// multitexture sets the global support flag before reading.
struct DetailCase {
    const char* label;
    std::string body;
    bool multitexture;
    int darkRuns;
    int darkestLow, darkestHigh;
};

void PrintTo(const DetailCase& c, std::ostream* out) { *out << c.label; }

// A white main map with the black-and-white stripes as detail map, and neither metal nor chrome.
const std::string stripedOverWhite = "material\n\tnone\n\tnone\n\tmap1 textures\\white.jpg\n\tmap2 textures\\stripes.jpg\n";

// Stripes has one dark half per copy, so the default tiling of 4 gives 4 dark runs across the
// square and tiling 2 gives 2. With light the map is added, so the dark stripes keep the grey main
// texture's level. Without multitexture the row is flat and bright.
const DetailCase detailCases[] = {
    {"tiled 4 times by default", stripedOverWhite, true, 4, 0, 8},
    {"tiling 2", stripedOverWhite + "tiling 2\n", true, 2, 0, 8},
    {"light adds the map: the dark stripes keep the grey main texture",
     "material\n\tnone\n\tnone\n\tmap1 textures\\grey.jpg\n\tmap2 textures\\stripes.jpg\nlight\n", true, 4, 95, 115},
    {"without multitexture only the main texture shows", stripedOverWhite, false, 0, 195, 225},
};

class MeshDetailMap : public MeshTest, public ::testing::WithParamInterface<DetailCase> {
protected:
    Stripes middleRow()
    {
        std::vector<int> row;
        // Samples green from model x -0.95 to 0.95 on the plane z = -5, just inside the square, so
        // its edges and the black background stay out of the count.
        for (int x = screenX(-0.95f, -5); x <= screenX(0.95f, -5); ++x)
            row.push_back(rgb(x, 300)[1]);
        Stripes stripes;
        const auto [low, high] = std::minmax_element(row.begin(), row.end());
        stripes.darkest = *low;
        // A spread under 60 levels is treated as flat, and no runs are counted. The
        // no-multitexture case relies on this to get 0.
        if (*high - *low < 60)
            return stripes;
        // Threshold at the midpoint: low 0 and high 220 give 110. Each step from at-or-above 110
        // to below it starts a new run, and a row that begins dark counts that first run too.
        const int middle = (*high + *low) / 2;
        bool dark = false;
        for (int value : row) {
            if (value < middle && !dark)
                ++stripes.darkRuns;
            dark = value < middle;
        }
        return stripes;
    }
};

TEST_P(MeshDetailMap, RepeatsTilingTimesAcrossTheModel)
{
    const DetailCase& c = GetParam();
    // Drawing reads this global flag, so it must be set before the mesh is read and drawn.
    multitextureSupported = c.multitexture;
    MeshObject& m = readMesh(facingViewer + c.body);
    // Drawn only for what it leaves in the view; the returned centre is not needed.
    drawnCentre(m);
    const Stripes stripes = middleRow();
    EXPECT_EQ(stripes.darkRuns, c.darkRuns);
    EXPECT_GE(stripes.darkest, c.darkestLow);
    EXPECT_LE(stripes.darkest, c.darkestHigh);
}

INSTANTIATE_TEST_SUITE_P(Cases, MeshDetailMap, ::testing::ValuesIn(detailCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A detail map belongs to its mesh: a mesh without one drawn after one with one shows its main
// texture only.
TEST_F(MeshTest, NoDetailMapShowsNoOtherMeshsMap)
{
    // The first mesh has the stripes as detail map. The second has only a white main map.
    std::vector<MeshObject*> meshes =
        readMeshes({facingViewer + stripedOverWhite, facingViewer + "material\n\tnone\n\tnone\n"
                                                                    "\tmap1 textures\\white.jpg\n\tnone\n"});
    ASSERT_EQ(meshes.size(), 2u);
    drawnCentre(*meshes[0]);
    // This call clears the view again, so the row shows the second mesh alone, drawn right after
    // the first mesh set up its maps.
    drawnCentre(*meshes[1]);
    // Every tenth pixel must stay bright green. A stripe from the first mesh's detail map would
    // pull some below 195.
    for (int x = screenX(-0.9f, -5); x <= screenX(0.9f, -5); x += 10)
        EXPECT_GT(rgb(x, 300)[1], 195) << x;
}

}  // namespace
