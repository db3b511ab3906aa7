// Particle systems: what their blocks set, how the phase runs, where the row and the ring put
// their sprites, and how the dust moves and is recycled about the camera.
#include "objects/particle_system.h"

#include "core/math_ops.h"
#include "core/random.h"
#include "objects/dust_field.h"
#include "support/gl_feedback.h"
#include "support/object_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Fixture for particle tests that reads a one-block particle file through the shared object reader
// and hands back the system it made.
class ParticleTest : public ObjectGLTest {
protected:
    // The last object of the file, which must be a particle system.
    ParticleSystem& readSystem(const std::string& body)
    {
        // The body is wrapped in a "ps" header and a "begin p" … "end" block, so callers pass only
        // the keyword lines.
        list_ = read("ps\nbegin p\n" + body + "end\n");
        // An empty list or a last object of another type yields null here, which leads to the
        // failure below.
        auto* system = list_.empty() ? nullptr : dynamic_cast<ParticleSystem*>(list_.back());
        if (!system) {
            ADD_FAILURE() << "no particle system read";
            // A function-local static gives the failing path a reference to return, so the test
            // records the failure and carries on against a default system. The same object serves
            // every failed call.
            static ParticleSystem none;
            return none;
        }
        return *system;
    }
    // Kept as a member rather than a local, so the list the returned system came from is still
    // held while the test uses it; each readSystem call replaces it.
    ObjectList list_;
};

// One square per particle, in drawing order: its centre, the angle of its first corner about the
// centre, and its alpha. A triangle strip of four corners comes back as two triangles whose six
// corners average to the centre.
struct Sprite {
    Vec3 centre;
    float cornerAngle;  // degrees, 0..360
    float alpha;
    float grey;
};

// Pairs the captured polygons two at a time, one pair per sprite; a trailing odd polygon is
// dropped by the i + 1 bound.
std::vector<Sprite> sprites(const std::vector<FeedbackPolygon>& polygons)
{
    std::vector<Sprite> out;
    for (size_t i = 0; i + 1 < polygons.size(); i += 2) {
        Vec3 sum;
        int corners = 0;
        for (size_t k = i; k < i + 2; ++k)
            for (const FeedbackCorner& c : polygons[k]) {
                // Window coordinates become scene units: 800 by 600 pixels, centred on (400, 300),
                // at 100 pixels a unit. For example, a corner at (450, 300) gives (0.5, 0, 0); z
                // is always 0.
                sum += Vec3((c.x - 400) / 100, (c.y - 300) / 100, 0);
                ++corners;
            }
        // Both triangles' corners are averaged, six for a strip of four, which lands on the
        // square's centre.
        const Vec3 centre = sum / float(corners);
        const FeedbackCorner& first = polygons[i].front();
        // Angle of the first corner about the centre, in degrees. For example, a corner one unit
        // left and one unit down gives atan2(-1, -1) = -135, which becomes 225 below.
        float angle = float(std::atan2((first.y - 300) / 100 - centre.y, (first.x - 400) / 100 - centre.x) * 180.0 /
                            3.14159265358979);
        if (angle < 0)
            angle += 360;
        // Alpha is the first corner's fourth colour component and grey its first, so both sample
        // that one corner only.
        out.push_back({centre, angle, first.colour[3], first.colour[0]});
    }
    return out;
}

// Renders the object once under feedback capture and turns what it drew into sprites.
std::vector<Sprite> drawnSprites(SceneObject& object, const Camera& camera)
{
    return sprites(captureFeedback([&] { object.render(camera); }));
}

// The first corner lies at 225 degrees about an unturned sprite; a spin turns it counter-clockwise.
::testing::AssertionResult spunBy(float cornerAngle, float spin)
{
    // For example, a spin of 1350 gives (225 + 1350) mod 360 = 135.
    const float expected = std::fmod(225.0f + spin, 360.0f);
    float off = std::fabs(cornerAngle - expected);
    // Takes the shorter way round the circle, so 359.8 against an expected 0.1 is 0.3 off, not
    // 359.7.
    off = std::min(off, 360.0f - off);
    if (off < 0.5f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "corner at " << cornerAngle << " degrees, expected " << expected;
}

TEST_F(ParticleTest, AnEmptyBlockDrawsNothingAndHasNoName)
{
    // The first random fraction after seed 11 is drawn here and the seed is reset, so reading the
    // block draws the same fraction and its spin offset must equal it exactly.
    seedRandom(11);
    const float spin = randomFraction() * 360.0f;
    seedRandom(11);
    ParticleSystem& p = readSystem("");
    EXPECT_EQ(p.spinOffset, spin);
    EXPECT_EQ(p.size, 2.0f);
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(p.mode, ParticleMode::None);
    EXPECT_EQ(p.period, 0.0f);
    EXPECT_EQ(p.phase, 0.0f);
    EXPECT_EQ(p.position, Vec3(0, 0, 0));
    EXPECT_FALSE(p.textured);
    // Expected empty even though readSystem's text opens the block with "begin p".
    EXPECT_STREQ(p.name, "");
    // With a count of 0 nothing is drawn.
    EXPECT_TRUE(drawnSprites(p, camera_).empty());
}

TEST_F(ParticleTest, EveryKeywordSetsItsField)
{
    ParticleSystem& p = readSystem("texture textures\\white.jpg\nsize 0.5\nline\ntime 3\ndens 7\n"
                                   "point1 V(1 2 3)\npoint2 V(4 5 6)\nrot V(0 0 1)\n");
    EXPECT_TRUE(p.textured);
    EXPECT_TRUE(glIsTexture(p.texture));
    EXPECT_EQ(p.size, 0.5f);
    EXPECT_EQ(p.mode, ParticleMode::Line);
    EXPECT_EQ(p.period, 3.0f);
    EXPECT_EQ(p.count, 7);
    // The positions array is sized by the dens count.
    EXPECT_EQ(p.positions.size(), 7u);
    EXPECT_EQ(p.point1, Vec3(1, 2, 3));
    EXPECT_EQ(p.point2, Vec3(4, 5, 6));
    EXPECT_EQ(p.rotationAxis(), Vec3(0, 0, 1));
    EXPECT_EQ(readSystem("line\ncirc\n").mode, ParticleMode::Circle) << "the last mode line wins";
    // A negative density clamps to 0 and an oversized one to maxCount.
    EXPECT_EQ(readSystem("dens -3\n").count, 0);
    EXPECT_EQ(readSystem("dens 2000000000\n").count, ParticleSystem::maxCount);
}

// Rebuilds generateParticles' random draws by hand from the same seed, so the order of draws is
// what is checked: the values only match if they are consumed in exactly this sequence.
TEST(ParticleGeneration, DrawsVelocityAccelerationThenPlaceZFirstForEachParticle)
{
    ParticleSystem p;
    p.position = {10, 0, 0};
    seedRandom(5);
    std::vector<Vec3> velocity, acceleration, place;
    for (int i = 0; i < 3; ++i) {
        Vec3 v, a;
        // Velocity components are drawn z, then y, then x, each in [0, 0.5).
        v.z = randomFraction() * 0.5f;
        v.y = randomFraction() * 0.5f;
        v.x = randomFraction() * 0.5f;
        a.z = randomFraction() * 0.5f;
        a.y = randomFraction() * 0.5f;
        a.x = randomFraction() * 0.5f;
        velocity.push_back(v);
        // The acceleration uses the same draw scaled by -0.01, so each component lies in (-0.005,
        // 0].
        acceleration.push_back(-0.01f * a);
        // The start lies on a sphere of radius 250 about the system's position; the unit vector
        // takes further draws after the six above.
        place.push_back(p.position + 250.0f * randomUnitVector());
    }
    seedRandom(5);
    p.generateParticles(3);
    ASSERT_EQ(p.count, 3);
    for (size_t i = 0; i < 3; ++i) {
        expectVecNear(p.velocities[i], velocity[i]);
        expectVecNear(p.accelerations[i], acceleration[i]);
        expectVecNear(p.positions[i], place[i], 1e-3f);
        EXPECT_NEAR(length(p.positions[i] - p.position), 250.0f, 1e-2f);
    }
}

TEST(ParticlePhase, RunsOnRealSecondsAndWrapsOncePastThePeriod)
{
    const struct {
        float period, phase;
        double seconds;
        float expected;
    } cases[] = {
        {2.0f, 1.5f, 0.7, 0.2f},
        {2.0f, 0.5f, 0.7, 1.2f},
        {2.0f, 1.5f, 0.5, 2.0f},  // reaching the period is not passing it
        {2.0f, 1.5f, 4.7, 4.2f},  // wrapped once only
        {0.0f, 1.0f, 0.5, 1.5f},  // no period: nothing to wrap
    };
    for (const auto& c : cases) {
        ParticleSystem p;
        p.period = c.period;
        p.phase = c.phase;
        p.update(c.seconds);
        EXPECT_NEAR(p.phase, c.expected, 1e-5f) << "period " << c.period << " phase " << c.phase << " + " << c.seconds;
    }
}

TEST_F(ParticleTest, ARowStandsFromPoint1TowardPoint2FadingInAndSpinning)
{
    // Sprite i stands at point1 + k·(point2 − point1) with k = i/4, so the last one is three
    // quarters of the way and none reaches point2. For example, sprite 2 has k = 0.5: it stands at
    // the origin with alpha 0.5 and a spin of 900, putting its corner at (225 + 900) mod 360 = 45.
    ParticleSystem& p = readSystem("line\ntime 1\ndens 4\nsize 0.1\npoint1 V(-2 -1 0)\npoint2 V(2 1 0)\n");
    const std::vector<Sprite> drawn = drawnSprites(p, camera_);
    ASSERT_EQ(drawn.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const float k = float(i) / 4;
        expectVecNear(drawn[i].centre, Vec3(-2 + 4 * k, -1 + 2 * k, 0), 1e-3f);
        EXPECT_NEAR(drawn[i].alpha, k, 1e-5f);
        EXPECT_TRUE(spunBy(drawn[i].cornerAngle, 1800 * k)) << "sprite " << i;
    }
}

TEST_F(ParticleTest, ARowTurnsTenTimesPerPeriod)
{
    ParticleSystem& p = readSystem("line\ntime 2\ndens 2\nsize 0.1\npoint1 V(0 0 0)\npoint2 V(2 0 0)\n");
    // With a period of 2, 0.05 seconds is a fortieth of the period; the checks below expect 90
    // degrees more than each sprite's own spin of 0 and 900.
    p.update(0.05);  // f = 1/40: 45 degrees on top of each sprite's own
    const std::vector<Sprite> drawn = drawnSprites(p, camera_);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(spunBy(drawn[0].cornerAngle, 90));
    EXPECT_TRUE(spunBy(drawn[1].cornerAngle, 90 + 900));
}

TEST_F(ParticleTest, ARingStandsRoundTheAxisTurningClockwiseSeenFromItsTip)
{
    ParticleSystem& p = readSystem("circ\ntime 1\ndens 4\nsize 0.1\npoint1 V(1 0 0)\npoint2 V(0 0 0)\n"
                                   "rot V(0 0 1)\n");
    // Replaces the random spin offset read from the block so the corner angles can be predicted.
    p.spinOffset = 10;
    // With the axis along +z, successive sprites go (1,0,0), (0,-1,0), (-1,0,0), (0,1,0) at radius
    // 1 about point2, which is clockwise seen from +z.
    const Vec3 expected[] = {{1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 1, 0}};
    const std::vector<Sprite> drawn = drawnSprites(p, camera_);
    ASSERT_EQ(drawn.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        expectVecNear(drawn[i].centre, expected[i], 1e-3f);
        EXPECT_NEAR(drawn[i].alpha, 0.15f, 1e-5f);
        // For example, sprite 1 expects a spin of 10 + 270 = 280, so its corner sits at (225 +
        // 280) mod 360 = 145. Every ring sprite has the same alpha, 0.15.
        EXPECT_TRUE(spunBy(drawn[i].cornerAngle, 10 + 1080 * float(i) / 4)) << "sprite " << i;
    }
    p.update(0.25);  // a quarter turn on
    const std::vector<Sprite> later = drawnSprites(p, camera_);
    ASSERT_EQ(later.size(), 4u);
    expectVecNear(later[0].centre, expected[1], 1e-3f);
    // Sprite 0 now stands where sprite 1 stood and expects a spin of 730, a corner at 235 degrees.
    EXPECT_TRUE(spunBy(later[0].cornerAngle, 10 + 450 + 270));
}

// Without a positive period both kinds stand as at the start of their cycle, whatever the phase.
TEST_F(ParticleTest, WithoutAPeriodTheAnimationStandsAtItsStart)
{
    for (const char* mode : {"line\n", "circ\n"}) {
        // Neither block has a "time" line, so the period keeps its default of 0.
        ParticleSystem& p = readSystem(std::string(mode) + "dens 3\nsize 0.1\npoint1 V(1 0 0)\npoint2 V(0 1 0)\n"
                                                           "rot V(0 0 1)\n");
        const std::vector<Sprite> start = drawnSprites(p, camera_);
        p.update(0.7);
        const std::vector<Sprite> later = drawnSprites(p, camera_);
        ASSERT_EQ(start.size(), 3u) << mode;
        ASSERT_EQ(later.size(), 3u) << mode;
        for (size_t i = 0; i < 3; ++i) {
            // The phase has advanced by 0.7 with no period; the drawing must stay finite and
            // unchanged.
            EXPECT_TRUE(std::isfinite(later[i].centre.x) && std::isfinite(later[i].cornerAngle)) << mode;
            expectVecNear(later[i].centre, start[i].centre, 1e-4f);
            EXPECT_NEAR(later[i].cornerAngle, start[i].cornerAngle, 1e-2f) << mode;
        }
    }
}

// Dust: one speck placed by hand, the camera at a given distance.
class DustTest : public ObjectGLTest {
protected:
    // Sets Dust mode and size 0.3, generates one speck, then overwrites its random place and
    // motion. The one member system is regenerated on every call.
    ParticleSystem& dust(const Vec3& place, const Vec3& velocity = {}, const Vec3& acceleration = {})
    {
        dust_.mode = ParticleMode::Dust;
        dust_.size = 0.3f;
        dust_.generateParticles(1);
        dust_.positions[0] = place;
        dust_.velocities[0] = velocity;
        dust_.accelerations[0] = acceleration;
        return dust_;
    }
    ParticleSystem dust_;
};

TEST_F(DustTest, MovesOncePerDrawnFrameAndIsRecycledOutsideItsShell)
{
    const struct {
        float distance;  // from the camera after the move
        bool recycled;
    } cases[] = {{160.0f, false}, {161.0f, true}, {31.0f, false}, {30.0f, true}};
    camera_.position = {5, 0, 0};
    for (const auto& c : cases) {
        // Starts one unit short of the case's distance along x, so a single step of velocity 1
        // brings it to exactly that distance from the camera at x = 5.
        ParticleSystem& d = dust({5 + c.distance - 1, 0, 0}, {1, 0, 0}, {0, 0.5f, 0});
        // A render is what moves and recycles the dust; nothing here calls update.
        captureFeedback([&] { d.render(camera_); });
        if (c.recycled) {
            const float away = length(d.positions[0] - camera_.position);
            // A recycled speck is placed between 100 and 110 units from the camera, with its
            // velocity and acceleration cleared.
            EXPECT_GE(away, 100.0f - 1e-3f) << c.distance;
            EXPECT_LE(away, 110.0f + 1e-3f) << c.distance;
            EXPECT_EQ(d.velocities[0], Vec3(0, 0, 0));
            EXPECT_EQ(d.accelerations[0], Vec3(0, 0, 0));
        } else {
            // Exact equality shows the position moved by the velocity as it was before the step,
            // (1,0,0). The acceleration was then added, giving (1, 0.5, 0).
            EXPECT_EQ(d.positions[0], Vec3(5 + c.distance, 0, 0)) << c.distance;
            EXPECT_EQ(d.velocities[0], Vec3(1, 0.5f, 0)) << c.distance;
        }
    }
}

TEST_F(DustTest, IsBrightNearTheCameraAndFadesOutTowardAHundredAndFifty)
{
    const struct {
        float distance;
        float grey;
    } cases[] = {{40, 1.0f}, {95, 0.5f}, {150, 0.0f}, {130, 1 - easeCurve(90.0f / 110, 0.2f, 0.2f)}};
    for (const auto& c : cases) {
        ParticleSystem& d = dust({0, 0, 0});
        // The speck has no motion and every case lies inside the shell, so only the camera's
        // distance changes the draw.
        camera_.position = {0, 0, c.distance};
        const std::vector<Sprite> drawn = drawnSprites(d, camera_);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_NEAR(drawn[0].grey, c.grey, 1e-3f) << c.distance;
        EXPECT_NEAR(drawn[0].alpha, 0.8f, 1e-5f);
        expectVecNear(drawn[0].centre, {0, 0, 0}, 1e-4f);
    }
}

TEST_F(DustTest, StartsAsEightHundredFaintSpecksOfItsOwnPicture)
{
    // The picture is added with empty contents, so the texture load fails.
    archive_.add("textures\\particle.jpg", "");
    startDustField();
    EXPECT_EQ(dustField.mode, ParticleMode::Dust);
    EXPECT_EQ(dustField.size, 0.3f);
    EXPECT_EQ(dustField.count, 800);
    EXPECT_EQ(dustField.positions.size(), 800u);
    EXPECT_TRUE(dustField.textured);
    EXPECT_EQ(dustField.texture, 0u) << "an unreadable picture leaves the dust on the default texture";
    // The first generation stands 250 units round the origin; the camera far off recycles it all.
    EXPECT_NEAR(length(dustField.positions[799]), 250.0f, 1e-2f);
    // Every speck starts 250 from the origin, so from 1500 away each lies at least 1250 from the
    // camera and is recycled into the 100 to 110 shell by one render.
    camera_.position = {0, 0, 1500};
    captureFeedback([&] { dustField.render(camera_); });
    for (const Vec3& p : dustField.positions) {
        const float away = length(p - camera_.position);
        ASSERT_TRUE(away >= 100.0f - 1e-2f && away <= 110.0f + 1e-2f) << away;
    }
    // The dust field is global; switching it off and emptying it keeps its 800 specks out of later
    // tests.
    dustField.mode = ParticleMode::None;
    dustField.generateParticles(0);
}

}  // namespace
