// Ship lines of the camera recipes: the script's "set" blocks, read by the program's own scene
// loader into the dynamic objects' tracks, fly each ship along its path facing its motion with its
// up kept up; formations keep their offsets, a chasing camera rides with its ship, and faults are
// refused with their line.
#include "content/camera_track.h"
#include "content/scene_recipe.h"
#include "content/scene_writer.h"
#include "core/math_ops.h"
#include "scene/scene_director.h"
#include "scene/scene_script.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float positionTolerance = 0.3f;  // the spline through 1-second keys against the path
// Largest angle, in degrees, allowed between an evaluated look axis and the expected direction;
// both tests use it, for a ship's facing and for a chasing camera's aim.
constexpr double angleLimitDegrees = 1.5;

// Narrows the double-precision expected points to the float vectors that track poses hold, so
// expectVecNear and degreesBetween can compare them.
Vec3 toVec(const Point3& p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

double degreesBetween(const Vec3& a, const Vec3& b)
{
    // Both sides are normalised first, so the unnormalised look directions in the cases, such as
    // (100, 100, 50), compare by direction only.
    const double c = dot(normalised(a), normalised(b));
    // The clamp keeps acos defined when rounding pushes the dot product of unit vectors just past
    // 1 or -1; without it, parallel vectors could give NaN and every comparison would fail.
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / 3.14159265358979;
}

// Parse failures are reported with EXPECT so the loop over cases goes on; an empty result yields a
// default SceneRecipe, and only the first scene of the text is used.
SceneRecipe parseOne(const std::string& text)
{
    std::vector<SceneRecipe> scenes;
    std::string error;
    EXPECT_TRUE(parseRecipes(text, scenes, error)) << error;
    return scenes.empty() ? SceneRecipe{} : scenes.front();
}

// Where a ship should be, and the way it should face, at a time of the scene.
struct Probe {
    const char* ship;
    double t;
    Point3 position;
    Point3 look;
};

struct ShipCase {
    const char* label;
    const char* lines;  // inside a 20-second scene whose camera holds still
    std::vector<Probe> probes;
};

// Worked numbers: the fly-by crosses 200 units in 20 s, so at 5 s it is at -100 + 50 = -50. The
// orbit sweeps 90° in 20 s, so at 10 s it is at 45°, (100 cos 45°, 100 sin 45°), facing (-sin,
// cos); at 2 s it is at 9°. The eased approach is at the midpoint 110 halfway through its 10 s,
// then waits at 20. The formation offset -10 8 2 is behind, right and up, so behind (-50, 0, 10)
// is (-60, -8, 12).
const ShipCase shipCases[] = {
    {"fly-by along x", "ship a flyby from -100 0 10 to 100 0 10 for 20",
        {{"a", 0, {-100, 0, 10}, {1, 0, 0}}, {"a", 5, {-50, 0, 10}, {1, 0, 0}}, {"a", 19.5, {95, 0, 10}, {1, 0, 0}}}},
    {"climbing fly-by", "ship a flyby from 0 0 0 to 100 100 50 for 20",
        {{"a", 10, {50, 50, 25}, {100, 100, 50}}}},
    {"orbit, facing along the circle", "ship a orbit around 0 0 0 radius 100 angle 0 90 for 20",
        {{"a", 10, {70.7107, 70.7107, 0}, {-1, 1, 0}}, {"a", 2, {98.7688, 15.6434, 0}, {-0.156434, 0.987688, 0}}}},
    {"eased docking approach that waits at its end", "ship a approach look 0 0 0 bearing 0 elevation 0 distance 200 20 for 10 ease",
        {{"a", 0, {200, 0, 0}, {-1, 0, 0}}, {"a", 5, {110, 0, 0}, {-1, 0, 0}}, {"a", 15, {20, 0, 0}, {-1, 0, 0}}}},
    {"hold facing its look point", "ship a hold at 5 5 5 look 5 50 5 for 20", {{"a", 8, {5, 5, 5}, {0, 1, 0}}}},
    {"two legs, one after the other", "ship a flyby from 0 0 0 to 100 0 0 for 10\nship a flyby from 100 0 0 to 100 100 0 for 10",
        {{"a", 5, {50, 0, 0}, {1, 0, 0}}, {"a", 15, {100, 50, 0}, {0, 1, 0}}}},
    {"formation: behind, to the right and above the leader",
        "ship a flyby from -100 0 10 to 100 0 10 for 20\nformation b follows a offset -10 8 2",
        {{"b", 5, {-60, -8, 12}, {1, 0, 0}}, {"a", 5, {-50, 0, 10}, {1, 0, 0}}}},
    {"formation turning with its leader", "ship a orbit around 0 0 0 radius 100 angle 0 90 for 20\nformation b follows a offset 0 10 0",
        {{"b", 10, {77.7817, 77.7817, 0}, {-1, 1, 0}}}},  // right of a left turn: outward
};

// Each load writes the recipe and its camera keys as a script into the fixture's archive, then
// loads it through the director as a real scene. The ASSERT in load ends only load, not the
// calling test.
class ShipRecipeTest : public SceneTest {
protected:
    void load(const SceneRecipe& scene)
    {
        archive_.add("r\\s.txt", writeSceneScript(scene, buildCameraKeys(scene)));
        director_.setSceneDir("r\\");
        director_.setNextScene("s.txt");
        loadSceneScript(director_);
        ASSERT_TRUE(errorBoxes.empty());
    }

    SceneDirector director_;
};

TEST_F(ShipRecipeTest, EveryShipFliesItsPathFacingItsMotionWithItsUpKeptUp)
{
    // The three objects are added once and reused by every case. idle has no ship line, so it must
    // stay inactive. b is not checked for activity, because only the formation cases fly it.
    StillObject& a = addDynamic("a");
    StillObject& b = addDynamic("b");
    StillObject& idle = addDynamic("idle");
    for (const ShipCase& c : shipCases) {
        SCOPED_TRACE(c.label);
        // The still camera shot sets the scene's length to 20 s whatever the ship lines say, so
        // ships that finish early, such as the approach or the two legs, still need keys up to 20.
        load(parseOne(std::string("scene s\nhold at 0 0 500 look 0 0 0 for 20\n") + c.lines + "\nend\n"));
        EXPECT_TRUE(a.active);
        EXPECT_FALSE(idle.active);
        ASSERT_FALSE(a.track.empty());
        EXPECT_NEAR(a.track.back()->time, 20.0f, 1e-3f);  // every ship's keys run to the scene's end
        for (const Probe& probe : c.probes) {
            SCOPED_TRACE(probe.ship + std::string(" at ") + std::to_string(probe.t));
            const StillObject& ship = std::string(probe.ship) == "a" ? a : b;
            const TrackPose pose = evaluateTrack(ship.track, probe.t, TrackVariant::Object);
            ASSERT_TRUE(pose.changed);
            expectVecNear(pose.position, toVec(probe.position), positionTolerance);
            const Mat4 m = quatToMatrix(pose.orientation);
            // The look, right and up axes are read from matrix entries 0/4/8, 1/5/9 (with right
            // negated) and 2/6/10.
            const Vec3 look{m.m[0], m.m[4], m.m[8]}, right{-m.m[1], -m.m[5], -m.m[9]}, up{m.m[2], m.m[6], m.m[10]};
            EXPECT_LT(degreesBetween(look, toVec(probe.look)), angleLimitDegrees);
            EXPECT_NEAR(right.z, 0.0f, 0.02f);  // no roll: the wings stay level
            EXPECT_GT(up.z, 0.0f);
            // With right read negated, look × right should equal -up; a 0.1° limit allows only
            // rounding, so a flipped or skewed frame fails.
            EXPECT_LT(degreesBetween(cross(look, right), Vec3{0, 0, 0} - up), 0.1);  // the model's z points down
        }
    }
}

TEST(ShipRecipe, ScriptSetsEachShipWithItsKeysBeforeTheCamera)
{
    // keys 2 sets a 2-second key spacing. The flyby takes 4 s of an 8-second scene, whose length
    // comes from the camera hold.
    const SceneRecipe scene = parseOne("scene s\n  keys 2\n  ship a flyby from 0 0 0 to 10 0 0 for 4\n"
                                       "  formation b follows a offset 0 5 0\n  orient a\n"
                                       "  hold at 0 0 50 look 0 0 0 for 8\nend\n");
    const std::string text = writeSceneScript(scene, buildCameraKeys(scene));
    // Ship a's block must follow its orient line directly, and begin at the origin with the
    // quaternion Q(0 0 0 1) for a ship flying along +x.
    const size_t setA = text.find("orient a\nset a\nkeyframe\n  time 0.000\n  position V(0.0000 0.0000 0.0000)\n"
                                  "  quaternion Q(0.000000 0.000000 0.000000 1.000000)\nend\n");
    // Offset 0 5 0 puts b 5 units to the right of a ship facing +x with z up, which is y = -5.
    const size_t setB = text.find("ENDKEYS\nset b\nkeyframe\n  time 0.000\n  position V(0.0000 -5.0000 0.0000)\n");
    // The camera's KEYFRAMES block follows the last ship's ENDKEYS, so finding it after a ship
    // block checks that the camera comes last.
    const size_t camera = text.find("ENDKEYS\nKEYFRAMES\n");
    ASSERT_NE(setA, std::string::npos) << text;
    ASSERT_NE(setB, std::string::npos) << text;
    ASSERT_NE(camera, std::string::npos) << text;
    EXPECT_LT(setA, setB);
    EXPECT_LT(setB, camera);
    // Keys at 0, 2 and 4 s along the path, then two waiting at its end: one a spacing later, one at
    // the scene's end at 8 s.
    const std::string shipA = text.substr(setA, setB - setA);
    for (const char* key : {"  time 4.000\n  position V(10.0000 0.0000 0.0000)\n", "  time 6.000\n  position V(10.0000 0.0000 0.0000)\n",
             "  time 8.000\n  position V(10.0000 0.0000 0.0000)\n"})
        EXPECT_NE(shipA.find(key), std::string::npos) << key << " in " << shipA;
    // A third waiting key one spacing later would land at 10 s, past the scene's end, so it must
    // not be written.
    EXPECT_EQ(shipA.find("time 10.000"), std::string::npos) << shipA;
}

struct ChaseCase {
    const char* label;
    const char* chase;
    double t;
    Point3 eye;     // the ship flies from -100 0 10 to 100 0 10 in 20 s: at t it is at (10 t - 100, 0, 10)
    Point3 target;
};

// Chase offsets are in the ship's frame: x is ahead, y is to the right (world -y here), z is up.
// At 7 s the ship is at (-30, 0, 10), so the eye is (-30 - 20, 0, 10 + 5). In the second case,
// halfway through the chase the offset is (-10, 15, 2.5), which puts the eye at (-10, -15, 12.5),
// aimed 10 units ahead at (10, 0, 10). In the third case the chase starts at 5 s, and at 12 s an
// offset of 10 to the left of (20, 0, 10) gives (20, 10, 10).
const ChaseCase chaseCases[] = {
    {"behind and above", "chase a from -20 0 5 for 20", 7, {-50, 0, 15}, {-30, 0, 10}},
    {"swinging out to its right, looking ahead of it", "chase a from -20 0 5 to 0 30 0 look 10 0 0 for 20", 10,
        {-10, -15, 12.5}, {10, 0, 10}},
    {"after a hold, from the chase's start", "hold at 0 0 100 look 0 0 0 for 5\nchase a from 0 -10 0 for 15", 12,
        {20, 10, 10}, {20, 0, 10}},
};

TEST_F(ShipRecipeTest, ChasingCameraRidesWithItsShip)
{
    addDynamic("a");
    for (const ChaseCase& c : chaseCases) {
        SCOPED_TRACE(c.label);
        load(parseOne(std::string("scene s\nship a flyby from -100 0 10 to 100 0 10 for 20\n") + c.chase + "\nend\n"));
        const TrackPose pose = evaluateTrack(director_.cameraTrack, c.t, TrackVariant::Camera);
        ASSERT_TRUE(pose.changed);
        expectVecNear(pose.position, toVec(c.eye), positionTolerance);
        const Mat4 m = quatToMatrix(pose.orientation);
        const Vec3 look{m.m[0], m.m[4], m.m[8]};
        // The aim is measured from the evaluated eye, not the expected one, so a small position
        // error does not add to the angle error.
        EXPECT_LT(degreesBetween(look, toVec(c.target) - pose.position), angleLimitDegrees);
    }
}

struct BadCase {
    const char* lines;  // from line 3, after "scene a" and a camera shot
    const char* error;  // the start of the message
};

// Errors are matched by their start only. The cases refuse a formation whose leader is itself in
// formation, a name flown twice, an orient or chase naming a ship before its ship line, and set
// lines, which the writer emits but recipes do not accept.
const BadCase badCases[] = {
    {"ship s flyby from 0 0 0 for 5", "line 3: the shot needs \"to\""},
    {"ship s chase s from 0 0 0 for 5", "line 3: \"ship\" takes a name and a shot"},
    {"ship s", "line 3: \"ship\" takes a name and a shot"},
    {"ship a_name_too_long_ flyby from 0 0 0 to 1 0 0 for 5", "line 3: ship name"},
    {"ship s hold at 0 0 0 for 5", "line 3: the shot needs \"look\""},
    {"formation b follows s offset 0 0 0", "line 3: the leader \"s\" has no ship line before this one"},
    {"ship s flyby from 0 0 0 to 1 0 0 for 5\nformation b follows s offset 0 0", "line 4: expected \"formation"},
    {"ship s flyby from 0 0 0 to 1 0 0 for 5\nformation b follows s offset 0 0 0\nformation c follows b offset 1 0 0",
        "line 5: the leader \"b\""},
    {"ship s flyby from 0 0 0 to 1 0 0 for 5\nformation s follows s offset 0 0 0", "line 4: \"s\" is already flown"},
    {"ship s flyby from 0 0 0 to 1 0 0 for 5\nformation b follows s offset 0 0 0\nship b flyby from 0 0 0 to 1 0 0 for 5",
        "line 5: \"b\" already flies in formation"},
    {"chase z from 0 0 0 for 3", "line 3: \"chase\" names \"z\", which no ship line before it flies"},
    {"chase from 0 0 0 for 3", "line 3: \"chase\" names its ship first"},
    {"orient z", "line 3: \"orient\" names \"z\""},
    {"ship s flyby from 0 0 0 to 1 0 0 for 5\ncrosslook s z 30", "line 4: \"crosslook\" names \"z\""},
    {"orient s\nship s flyby from 0 0 0 to 1 0 0 for 5", "line 3: \"orient\" names \"s\""},
    {"ship s flyby from 0 0 0 to 1 0 0 for 5\nset s", "line 4: unknown line \"set s\""},
};

TEST(ShipRecipe, FaultsAreRefusedWithTheirLine)
{
    for (const BadCase& c : badCases) {
        const std::string text = std::string("scene a\nhold at 0 0 0 look 1 0 0 for 3\n") + c.lines + "\nend\n";
        std::vector<SceneRecipe> scenes;
        std::string error;
        EXPECT_FALSE(parseRecipes(text, scenes, error)) << text;
        // rfind with a start position of 0 can only match at the beginning, so this tests that the
        // message starts with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << text << " gave: " << error;
    }
}

}  // namespace
