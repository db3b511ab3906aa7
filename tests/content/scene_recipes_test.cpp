// Camera recipes: every kind of shot, written into a script, read back by the program's own scene
// loader and flown with its track evaluation, keeps looking at its point without rolling and passes
// through its ends; the demo's recipes do the same; bad recipes are refused with their line.
#include "content/camera_track.h"
#include "content/scene_recipe.h"
#include "content/scene_writer.h"
#include "core/math_ops.h"
#include "scene/scene_director.h"
#include "scene/scene_script.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The largest angle allowed, at any sampled time, between the camera's look and the direction to
// the point the recipe names.
constexpr double lookLimitDegrees = 1.5;  // look off the recipe's point
constexpr double rollLimitDegrees = 1.0;  // up out of the vertical plane of the look
// At 0.01 s a 30 s shot is checked at about 3000 poses.
constexpr double sampleStep = 0.01;       // seconds between checked poses

// The recipes kept in the source tree, beside the tests folder.
const fs::path recipeDir = fs::path(VANTRELLE_TEST_DATA_DIR).parent_path().parent_path() / "content" / "scenes";

// Track poses use float Vec3, so recipe points are converted to float before comparing.
Vec3 toVec(const Point3& p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// The cosine is clamped to [-1, 1], so rounding just past 1 for parallel directions cannot make
// acos return NaN.
double degreesBetween(const Vec3& a, const Vec3& b)
{
    const double c = dot(normalised(a), normalised(b));
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / 3.14159265358979;
}

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SceneRecipeTest : public SceneTest {
protected:
    // The recipe's script through loadSceneScript into the director's camera track.
    void load(const SceneRecipe& scene)
    {
        // The script is written from the recipe and its generated keys, then stored in the
        // fixture's archive under r\, the scene dir the director is pointed at next.
        archive_.add("r\\" + scene.name + ".txt", writeSceneScript(scene, buildCameraKeys(scene)));
        director_.setSceneDir("r\\");
        director_.setNextScene((scene.name + ".txt").c_str());
        loadSceneScript(director_);
        // Load problems show up as error boxes rather than a return value, and a track with fewer
        // than two keys has nothing to fly between.
        ASSERT_TRUE(errorBoxes.empty());
        ASSERT_GE(director_.cameraTrack.size(), 2u);
    }

    // Flies the whole track in small steps and checks every pose against the recipe.
    void expectFollows(const SceneRecipe& scene)
    {
        // The last key's time must equal the recipe's length to within a millisecond.
        const double length = sceneSeconds(scene);
        EXPECT_NEAR(director_.cameraTrack.back()->time, length, 1e-3);
        double worstLook = 0, worstRoll = 0;
        // Sampling stops short of length, so every pose checked should still be live: changed and
        // not ended.
        for (double t = 0; t < length; t += sampleStep) {
            const TrackPose pose = evaluateTrack(director_.cameraTrack, t, TrackVariant::Camera);
            ASSERT_TRUE(pose.changed && !pose.ended) << "t=" << t;
            const Mat4 m = quatToMatrix(pose.orientation);
            const Vec3 look{m.m[0], m.m[4], m.m[8]}, up{m.m[2], m.m[6], m.m[10]};
            Point3 eye, target;
            cameraViewAt(scene, t, eye, target);
            // This is measured from the flown position, not the recipe's eye, so position error is
            // not counted as look error.
            const Vec3 wanted = toVec(target) - pose.position;
            worstLook = std::max(worstLook, degreesBetween(look, wanted));
            // Up stays in the vertical plane through the look, on the sky's side.
            const Vec3 side = normalised(cross(look, Vec3{0, 0, 1}));
            // side is horizontal and perpendicular to the look, so up's component along it is the
            // sine of the roll. For example, a component of 0.0175 is about 1 degree.
            worstRoll = std::max(worstRoll, std::asin(std::fabs(dot(normalised(up), side))) * 180.0 / 3.14159265);
            // A positive z keeps the camera upright rather than upside down.
            EXPECT_GT(up.z, 0.0f) << "t=" << t;
        }
        EXPECT_LT(worstLook, lookLimitDegrees) << scene.name;
        EXPECT_LT(worstRoll, rollLimitDegrees) << scene.name;
    }

    // Where the scene's shots begin and end, compared with the track there.
    void expectEnds(const SceneRecipe& scene)
    {
        const double length = sceneSeconds(scene);
        Point3 first, last, target;
        cameraViewAt(scene, 0.0, first, target);
        // target is reused here, and only the eye positions are compared.
        cameraViewAt(scene, length, last, target);
        const TrackPose start = evaluateTrack(director_.cameraTrack, 0.0, TrackVariant::Camera);
        expectVecNear(start.position, toVec(first), 1e-3f);
        expectVecNear(director_.cameraTrack.back()->position, toVec(last), 1e-3f);
        // The end is checked twice: the last key's stored position tightly, and the pose evaluated
        // 0.1 ms before the end with a looser 0.05, since that pose is still interpolated toward
        // the last key.
        const TrackPose end = evaluateTrack(director_.cameraTrack, length - 1e-4, TrackVariant::Camera);
        expectVecNear(end.position, toVec(last), 0.05f);
    }

    SceneDirector director_;
};

// Expects exactly one scene. An empty result gives back a default recipe, so front() is never
// called on an empty vector.
SceneRecipe parseOne(const std::string& text)
{
    std::vector<SceneRecipe> scenes;
    std::string error;
    EXPECT_TRUE(parseRecipes(text, scenes, error)) << error;
    EXPECT_EQ(scenes.size(), 1u);
    return scenes.empty() ? SceneRecipe{} : scenes.front();
}

struct KindCase {
    const char* label;
    const char* shot;
};

// One shot of each kind. The chase case first defines ship a for the chase to follow. In the last
// case the orbit starts at the hold's spot: a radius of 989.95 is about the square root of
// 700²+700², angle -45 gives x 700 and y -700, and height 500 is the hold's z.
const KindCase kindCases[] = {
    {"orbit, radius and height changing", "orbit around 10 -20 5 radius 400 250 angle -60 120 height 150 20 for 30"},
    {"orbit looking past its centre", "orbit around 430 -260 70 radius 150 120 angle -40 40 height 40 look 150 -90 30 for 28"},
    {"fly-by past the point", "flyby from -600 -300 80 to 500 -250 120 look 0 0 0 for 25"},
    {"approach, eased, turning and sinking", "approach look 0 0 0 bearing -40 10 elevation 45 12 distance 900 300 for 24 ease"},
    {"hold", "hold at 300 -200 90 look 0 0 0 for 8"},
    {"chase behind a climbing ship, swinging to its side", "ship a flyby from -100 0 10 to 100 40 30 for 20\n"
                                                           "chase a from -30 0 6 to -10 25 4 look 5 0 0 for 20 ease"},
    {"a hold, then an orbit from the same spot", "hold at 700 -700 500 look 0 0 0 for 5\n"
                                                 "orbit around 0 0 0 radius 989.95 800 angle -45 30 height 500 300 for 22"},
};

TEST_F(SceneRecipeTest, EveryShotKindLooksAtItsPointWithoutRollingAndKeepsItsEnds)
{
    for (const KindCase& c : kindCases) {
        SCOPED_TRACE(c.label);
        // Each shot line is wrapped in a one-scene recipe named s.
        const SceneRecipe scene = parseOne(std::string("scene s\n") + c.shot + "\nend\n");
        load(scene);
        expectFollows(scene);
        expectEnds(scene);
    }
}

TEST_F(SceneRecipeTest, EveryDemoRecipeLooksAtItsPointWithoutRolling)
{
    size_t scenes = 0;
    std::error_code listed;
    // Listing errors go into listed instead of throwing. It is checked after the loop, together
    // with the count of at least 20, so a missing folder fails the test instead of passing with no
    // scenes.
    for (const auto& file : fs::directory_iterator(recipeDir, listed)) {
        std::vector<SceneRecipe> recipes;
        std::string error;
        ASSERT_TRUE(parseRecipes(readText(file.path()), recipes, error)) << file.path() << ": " << error;
        for (const SceneRecipe& scene : recipes) {
            SCOPED_TRACE(file.path().stem().string() + "/" + scene.name);
            const double length = sceneSeconds(scene);
            // Each demo scene must last from 20 to 40 s.
            EXPECT_GE(length, 20.0);
            EXPECT_LE(length, 40.0);
            load(scene);
            expectFollows(scene);
            expectEnds(scene);
            ++scenes;
        }
    }
    EXPECT_FALSE(listed) << recipeDir;
    EXPECT_GE(scenes, 20u);
}

TEST(SceneRecipe, ScriptHoldsCommandsInOrderFadesAndKeys)
{
    const SceneRecipe scene = parseOne("# a comment\nscene scene1\n  keys 2\n  fadein 1.5\n"
                                       "  orbit around 0 0 0 radius 100 angle 0 90 for 10\n"
                                       "  world giant\n  fadeout 2\n  random 1\n  next scene\nend\n");
    const std::string text = writeSceneScript(scene, buildCameraKeys(scene));
    // fadein 1.5 becomes fback 0.00 1.50. fadeout 2 becomes fout 8.00 10.00, the last 2 s of the
    // 10 s shot. The world, random and next lines keep their order ahead of KEYFRAMES.
    const std::string head = "scene scene1\nfback 0.00 1.50\nworld giant\nfout 8.00 10.00\nrandom 1\nnext scene\nKEYFRAMES\n";
    EXPECT_NE(text.find(head), std::string::npos) << text;
    size_t keys = 0;
    for (size_t at = text.find("keyframe\n"); at != std::string::npos; at = text.find("keyframe\n", at + 1))
        ++keys;
    // keys 2 places keys at 0, 2, 4, 6, 8 and 10 s.
    EXPECT_EQ(keys, 6u);  // every 2 s over 10 s
    // At 10 s the orbit's angle is 90, so radius 100 around the origin puts the camera at (0, 100,
    // 0).
    EXPECT_NE(text.find("  time 10.000\n  position V(0.0000 100.0000 0.0000)\n"), std::string::npos);
    // The last 12 characters are exactly ENDKEYS, newline, end, newline.
    EXPECT_EQ(text.substr(text.size() - 12), "ENDKEYS\nend\n");
    // Writing a second time must give the same text.
    EXPECT_EQ(text, writeSceneScript(scene, buildCameraKeys(scene)));
}

struct BadCase {
    const char* text;
    const char* error;  // the start of the message
};

const BadCase badCases[] = {
    {"scene a\norbit around 0 0 0 radius 5 for 3\nend\n", "line 2: the shot needs \"angle\""},
    {"scene a\nflyby from 0 0 0 to 1 1 1 look 0 0 0 fro 3\nend\n", "line 2: unknown shot parameter \"fro\""},
    {"scene a\nhold at 0 0 look 0 0 0 for 3\nend\n", "line 2: \"at\" needs 3 numbers"},
    {"scene a\nhold at 0 0 0 look 1 0 0 for 3\nnxet scene\nend\n", "line 3: unknown line \"nxet scene\""},
    {"scene a\nhold at 0 0 0 look 1 0 0 for 3\nset ship\nend\n", "line 3: unknown line \"set ship\""},
    {"scene a\nhold at 0 0 0 look 1 0 0 for 3\nworld a_world_name_too_long\nend\n", "line 3: name"},
    {"scene a\nend\n", "line 2: scene \"a\" has no shot"},
    {"\nscene a\nhold at 0 0 0 look 1 0 0 for 3\n", "line 2: scene \"a\" has no end"},
    {"orbit around 0 0 0\n", "line 1: expected \"scene NAME\""},
    {"scene a\nhold at 0 0 0 look 1 0 0 for 0\nend\n", "line 2: a shot lasts"},
    {"scene a\nkeys 0\nend\n", "line 2: \"keys\" takes"},
    {"scene a\nhold at 0 0 0 look 1 0 0 for 3\nend\nscene a\n", "line 4: a second scene \"a\""},
};

TEST(SceneRecipe, FaultsAreRefusedWithTheirLine)
{
    for (const BadCase& c : badCases) {
        std::vector<SceneRecipe> scenes;
        std::string error;
        EXPECT_FALSE(parseRecipes(c.text, scenes, error)) << c.text;
        // rfind from position 0 returns 0 only when error begins with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave: " << error;
    }
}

}  // namespace
