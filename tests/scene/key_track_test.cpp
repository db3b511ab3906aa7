/*
 * Checks the key-track maths. hermite interpolates positions and quatBezier orientations.
 * prepareTrack sets the per-key gradients and quaternion control points. evaluateTrack turns a
 * track and a time into a TrackPose for either the camera or an object variant. Tracks come from
 * the fixture's makeTrack, and the gradients and controls are checked straight after it, so the
 * tests expect it to prepare them. The two variants differ at the ends: the camera ends at or past
 * its last key and before its first key, while the object holds still or shows the first pose and
 * never ends.
 */
#include "core/key_track.h"
#include "core/math_ops.h"
#include "support/scene_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A rotation by angle a about z is (0, 0, sin(a/2), cos(a/2)), so a quarter turn has both of those
// components equal to this value.
const float halfRoot2 = std::sqrt(0.5f);
const Quat identity(0, 0, 0, 1);
const Quat quarterTurnZ(0, 0, halfRoot2, halfRoot2);
// Half turn: sin 90° is 1 and cos 90° is 0.
const Quat halfTurnZ(0, 0, 1, 0);

// Keys at 0, 5 and 10 s on a bent path, turning about z.
KeyTrack threeKeys()
{
    // Each initializer is a time, a position, an orientation and an optional freeze flag.
    return makeTrack({{0, {0, 0, 0}, identity}, {5, {10, 0, 0}, quarterTurnZ}, {10, {10, 10, 0}, halfTurnZ}});
}

TEST(Hermite, EndPointsAndMiddle)
{
    // At u = 0 the result is exactly the start value, whatever the tangents. The argument order is
    // start, end, start tangent, end tangent, u.
    EXPECT_EQ(hermite(2.0f, 7.0f, 3.0f, -4.0f, 0.0f), 2.0f);
    EXPECT_EQ(hermite(2.0f, 7.0f, 3.0f, -4.0f, 1.0f), 7.0f);
    // At u = 0.5 the basis weights are 1/2, 1/8, 1/2, -1/8.
    EXPECT_FLOAT_EQ(hermite(2.0f, 7.0f, 3.0f, -4.0f, 0.5f), 0.5f * 2 + 0.125f * 3 + 0.5f * 7 - 0.125f * -4);
    // The vector overload obeys the same endpoint rule, component by component.
    const Vec3 p0(1, 2, 3), p1(4, 5, 6), m(1, 1, 1);
    EXPECT_EQ(hermite(p0, p1, m, m, 0.0f), p0);
    EXPECT_EQ(hermite(p0, p1, m, m, 1.0f), p1);
}

TEST(QuatBezier, EndPointsAreTheKeys)
{
    const Quat c0(0.1f, 0.2f, 0.3f, 0.9f), c1(-0.2f, 0.1f, 0.4f, 0.8f);
    // Compared as rotations rather than bit for bit.
    expectSameRotation(quatBezier(identity, c0, c1, quarterTurnZ, 0.0f), identity);
    expectSameRotation(quatBezier(identity, c0, c1, quarterTurnZ, 1.0f), quarterTurnZ);
}

TEST(PrepareTrack, GradientsAreCatmullRomTangentsOfThePositions)
{
    // Equal spacing on a line: the middle gradient is the spacing, the ends their one difference.
    KeyTrack line = makeTrack({{0, {1, 1, 1}}, {1, {3, 2, 1}}, {2, {5, 3, 1}}});
    // Middle key: (key2 - key0) / 2 = ((5,3,1) - (1,1,1)) / 2 = (2,1,0).
    EXPECT_EQ(line[1]->gradient, Vec3(2, 1, 0));
    // The end keys use their only neighbour: key1 - key0 = (2,1,0), and likewise key2 - key1.
    EXPECT_EQ(line[0]->gradient, Vec3(2, 1, 0));
    EXPECT_EQ(line[2]->gradient, Vec3(2, 1, 0));
    // Not scaled by the time spacing: keys at 0, 1 and 100 give the same middle gradient.
    KeyTrack uneven = makeTrack({{0, {0, 0, 0}}, {1, {4, 0, 0}}, {100, {6, 0, 0}}});
    // (6 - 0) / 2 = 3 along x, even though the gaps are 1 s and 99 s.
    EXPECT_EQ(uneven[1]->gradient, Vec3(3, 0, 0));
}

TEST(PrepareTrack, ControlPointsComeFromSlerpThirds)
{
    KeyTrack track = threeKeys();
    // The float nearest 1/3, widened to double, because the checks below use exact equality.
    const double third = double(0.333333343f);
    // First key's outgoing control: a third of the way from it toward the next key.
    EXPECT_EQ(track[0]->outControl, slerp(identity, quarterTurnZ, third));
    // Last key's incoming control: a third of the way from it back toward the previous key.
    EXPECT_EQ(track[2]->inControl, slerp(halfTurnZ, quarterTurnZ, third));
    // For an inner key, two points are averaged by a half slerp: one a third beyond the key, away
    // from the previous key (weight -1/3), and one a third toward the next key.
    const Quat middle = slerp(slerp(quarterTurnZ, identity, -third), slerp(quarterTurnZ, halfTurnZ, third), 0.5);
    // Weight -1 reflects that average through the key for the incoming control, and weight +1 is
    // the average itself for the outgoing one.
    EXPECT_EQ(track[1]->inControl, slerp(quarterTurnZ, middle, -1.0));
    EXPECT_EQ(track[1]->outControl, slerp(quarterTurnZ, middle, 1.0));
    // Never used, never computed.
    EXPECT_EQ(track[0]->inControl, Quat(0, 1, 0, 1));
    EXPECT_EQ(track[2]->outControl, Quat(0, 1, 0, 1));
}

TEST(EvaluateTrack, CameraInsideASegment)
{
    const KeyTrack track = threeKeys();
    // 7.5 s is halfway between the keys at 5 and 10, so u = 0.5 in the second segment.
    const TrackPose pose = evaluateTrack(track, 7.5, TrackVariant::Camera);
    EXPECT_TRUE(pose.changed);
    EXPECT_FALSE(pose.ended);
    EXPECT_FALSE(pose.frozen);
    // Position is the hermite of the segment's two positions and gradients; the 5 s span does not
    // scale it.
    EXPECT_EQ(pose.position, hermite(track[1]->position, track[2]->position, track[1]->gradient, track[2]->gradient, 0.5f));
    // The first key's outControl and the second key's inControl are the inner Bézier points.
    EXPECT_EQ(pose.orientation, quatBezier(quarterTurnZ, track[1]->outControl, track[2]->inControl, halfTurnZ, 0.5f));
}

TEST(EvaluateTrack, CameraEndsAtTheLastKeyWithTheFirstPose)
{
    const KeyTrack track = threeKeys();
    // Exactly 10 already counts as ended, so the camera's segments do not include their end.
    for (const double t : {10.0, 12.0}) {
        SCOPED_TRACE(t);
        const TrackPose pose = evaluateTrack(track, t, TrackVariant::Camera);
        EXPECT_TRUE(pose.ended);
        EXPECT_TRUE(pose.changed);
        expectVecNear(pose.position, {0, 0, 0});
        expectSameRotation(pose.orientation, identity);
    }
    // Just under the last key time, the camera is still inside the final segment.
    EXPECT_FALSE(evaluateTrack(track, 9.999, TrackVariant::Camera).ended);
}

TEST(EvaluateTrack, FirstKeyLaterThanZero)
{
    const KeyTrack track = makeTrack({{2, {1, 0, 0}}, {4, {3, 0, 0}}, {6, {5, 0, 0}}});
    // The camera finds no segment before its first key: the track ends at once.
    EXPECT_TRUE(evaluateTrack(track, 0.0, TrackVariant::Camera).ended);
    // The object holds whatever pose it has until then, and never ends.
    const TrackPose before = evaluateTrack(track, 1.5, TrackVariant::Object);
    // Before the first key the object reports no change, so the caller keeps whatever pose it had.
    EXPECT_FALSE(before.changed);
    EXPECT_FALSE(before.ended);
    // At exactly the first key time the object stands on that key.
    EXPECT_EQ(evaluateTrack(track, 2.0, TrackVariant::Object).position, Vec3(1, 0, 0));
}

TEST(EvaluateTrack, ObjectPastItsLastKeyShowsTheFirstPose)
{
    const KeyTrack track = threeKeys();
    // Past the last key the object is moved back to the first key's pose without ending.
    const TrackPose pose = evaluateTrack(track, 11.0, TrackVariant::Object);
    EXPECT_TRUE(pose.changed);
    EXPECT_FALSE(pose.ended);
    expectVecNear(pose.position, {0, 0, 0});
    // The object's segments include their end: at 10 it stands on the last key.
    expectVecNear(evaluateTrack(track, 10.0, TrackVariant::Object).position, {10, 10, 0});
}

TEST(EvaluateTrack, FreezeHoldsTheCameraOnly)
{
    // The middle key carries the freeze flag, which affects the segment from 5 to 8.
    const KeyTrack track = makeTrack({{0, {0, 0, 0}}, {5, {10, 0, 0}, quarterTurnZ, true}, {8, {20, 0, 0}}});
    const TrackPose camera = evaluateTrack(track, 6.5, TrackVariant::Camera);
    EXPECT_TRUE(camera.frozen);
    // The frozen camera stays on the frozen key's position.
    EXPECT_EQ(camera.position, Vec3(10, 0, 0));
    const TrackPose object = evaluateTrack(track, 6.5, TrackVariant::Object);
    EXPECT_FALSE(object.frozen);
    // The object ignores freeze and moves past x = 10 toward 20.
    EXPECT_GT(object.position.x, 10.0f);
    // At 8 the next segment starts, and the freeze no longer applies.
    EXPECT_FALSE(evaluateTrack(track, 8.0, TrackVariant::Camera).frozen);
}

TEST(EvaluateTrack, EqualKeyTimesFormAnEmptySegment)
{
    const KeyTrack track = makeTrack({{0, {0, 0, 0}}, {5, {5, 0, 0}}, {5, {9, 0, 0}}, {10, {10, 0, 0}}});
    // The camera skips the empty segment; the object lands on the first key that holds t.
    expectVecNear(evaluateTrack(track, 5.0, TrackVariant::Camera).position, {9, 0, 0});
    expectVecNear(evaluateTrack(track, 5.0, TrackVariant::Object).position, {5, 0, 0});
    // With both keys at 0 the segment spans no time. The result must stay finite and be the first
    // key's position.
    const KeyTrack doubled = makeTrack({{0, {1, 0, 0}}, {0, {2, 0, 0}}});
    const TrackPose pose = evaluateTrack(doubled, 0.0, TrackVariant::Object);
    EXPECT_TRUE(std::isfinite(pose.position.x));
    EXPECT_EQ(pose.position, Vec3(1, 0, 0));
}

TEST(EvaluateTrack, TracksOfFewerThanTwoKeysAreHeld)
{
    // An empty track reports no change for both variants.
    const KeyTrack empty;
    for (const TrackVariant variant : {TrackVariant::Camera, TrackVariant::Object}) {
        EXPECT_FALSE(evaluateTrack(empty, 3.0, variant).changed);
        // A single key is held at every time: before it, on it and after it.
        const KeyTrack one = makeTrack({{2, {4, 5, 6}, quarterTurnZ}});
        for (const double t : {0.0, 2.0, 100.0}) {
            const TrackPose pose = evaluateTrack(one, t, variant);
            EXPECT_TRUE(pose.changed);
            EXPECT_FALSE(pose.ended);
            EXPECT_EQ(pose.position, Vec3(4, 5, 6));
            EXPECT_EQ(pose.orientation, quarterTurnZ);
        }
        // Preparing a lone key leaves it as read.
        EXPECT_EQ(one[0]->gradient, Vec3());
        EXPECT_EQ(one[0]->outControl, Quat(0, 1, 0, 1));
    }
}

TEST(ClearTrack, EmptiesTheTrack)
{
    KeyTrack track = threeKeys();
    // The track is emptied in place.
    clearTrack(track);
    EXPECT_TRUE(track.empty());
}

}  // namespace
