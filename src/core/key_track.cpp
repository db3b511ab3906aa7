/*
 * Prepares and evaluates keyframe tracks. prepareTrack must run after the keys are read and before
 * any evaluation, because it fills each key's gradient and its inControl and outControl rotations
 * from the key's neighbours. evaluateTrack finds the segment holding t by a linear scan of the
 * keys in stored order and turns t into a fraction u of that segment. It blends positions with the
 * cubic Hermite basis and orientations with a cubic Bezier built from six slerps. The camera and
 * object variants differ in how segment ends match, what happens outside the keys, and whether
 * freeze counts.
 */
#include "core/key_track.h"

#include "core/math_ops.h"

namespace {

// One third as the single-precision constant the control points are built with.
constexpr double oneThird = double(0.333333343f);

void prepareFirstKey(Keyframe& first, const Keyframe& second)
{
    // The first key has no predecessor, so its outgoing control is a third of the way toward the
    // second key's orientation and its tangent is the plain chord to it.
    first.outControl = slerp(first.orientation, second.orientation, oneThird);
    first.gradient = second.position - first.position;
}

void prepareMiddleKey(Keyframe& key, const Keyframe& previous, const Keyframe& next)
{
    // The Catmull-Rom tangent (next - previous) / 2, not scaled by the time spacing.
    const Vec3 d1 = key.position - previous.position;
    const Vec3 d2 = next.position - key.position;
    // For example, x positions 0, 2 and 6 give d1 2 and d2 4, so the gradient is 2 + 0.5 * 2 = 3.
    key.gradient = d1 + 0.5f * (d2 - d1);

    const Quat back = slerp(key.orientation, previous.orientation, -oneThird);
    const Quat forward = slerp(key.orientation, next.orientation, oneThird);
    // back extrapolates away from the previous key, forward leads toward the next, and middle
    // averages them; inControl mirrors middle through the key and outControl is middle, so both
    // controls lie on one arc through the key and the rotation turns smoothly across it.
    const Quat middle = slerp(back, forward, 0.5);
    key.inControl = slerp(key.orientation, middle, -1.0);
    key.outControl = slerp(key.orientation, middle, 1.0);
}

void prepareLastKey(Keyframe& last, const Keyframe& previous)
{
    // Mirror of the first key: only an incoming control, a third of the way toward the previous
    // key, and the chord from it as tangent.
    last.inControl = slerp(last.orientation, previous.orientation, oneThird);
    last.gradient = last.position - previous.position;
}

// The index of the segment's first key, or -1 when no segment holds t.
int findSegment(const KeyTrack& track, double t, TrackVariant variant)
{
    for (size_t i = 0; i + 1 < track.size(); ++i) {
        const double from = track[i]->time;
        const double to = track[i + 1]->time;
        // The camera's segments are half-open, so t exactly on the last key's time matches none
        // and the camera ends; the object's are closed, so the last key's time still falls in the
        // final segment.
        const bool inside = variant == TrackVariant::Camera ? from <= t && t < to : from <= t && t <= to;
        if (inside)
            return int(i);
    }
    return -1;
}

TrackPose heldPose(const Keyframe& key, TrackVariant variant)
{
    TrackPose pose;
    pose.changed = true;
    pose.frozen = variant == TrackVariant::Camera && key.freeze;
    pose.position = key.position;
    pose.orientation = key.orientation;
    return pose;
}

}  // namespace

void prepareTrack(KeyTrack& track)
{
    const size_t count = track.size();
    // Tracks of zero or one key keep the Keyframe defaults.
    if (count < 2)
        return;
    prepareFirstKey(*track[0], *track[1]);
    for (size_t i = 1; i + 1 < count; ++i)
        prepareMiddleKey(*track[i], *track[i - 1], *track[i + 1]);
    prepareLastKey(*track[count - 1], *track[count - 2]);
}

void clearTrack(KeyTrack& track) { track.clear(); }

float hermite(float p0, float p1, float m0, float m1, float u)
{
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Hermite basis: u = 0 gives p0 and u = 1 gives p1, with m0 and m1 as the end tangents.
    return (2.0f * u3 - 3.0f * u2 + 1.0f) * p0 + (u3 - 2.0f * u2 + u) * m0 + (-2.0f * u3 + 3.0f * u2) * p1 +
           (u3 - u2) * m1;
}

Vec3 hermite(const Vec3& p0, const Vec3& p1, const Vec3& m0, const Vec3& m1, float u)
{
    return {hermite(p0.x, p1.x, m0.x, m1.x, u), hermite(p0.y, p1.y, m0.y, m1.y, u),
            hermite(p0.z, p1.z, m0.z, m1.z, u)};
}

Quat quatBezier(const Quat& q0, const Quat& c0, const Quat& c1, const Quat& q1, float u)
{
    // de Casteljau's construction with slerp instead of linear blends: four points reduce to
    // three, then two, then one.
    const Quat a1 = slerp(q0, c0, u);
    const Quat a2 = slerp(c0, c1, u);
    const Quat a3 = slerp(c1, q1, u);
    const Quat b1 = slerp(a1, a2, u);
    const Quat b2 = slerp(a2, a3, u);
    return slerp(b1, b2, u);
}

TrackPose evaluateTrack(const KeyTrack& track, double t, TrackVariant variant)
{
    if (track.empty())
        return {};
    if (track.size() == 1)
        return heldPose(*track[0], variant);
    if (variant == TrackVariant::Object && track[0]->time > t)
        return {};

    TrackPose pose;
    pose.changed = true;
    int segment = findSegment(track, t, variant);
    if (segment < 0) {
        // Past the end (or, for the camera, before the first key): the first segment at time 0.
        segment = 0;
        // For example, with keys at 0 and 4 and t = 6, the first segment is used with t = 0,
        // giving u = 0 and the first key's pose.
        t = 0.0;
        pose.ended = variant == TrackVariant::Camera;
    }
    const Keyframe& key = *track[size_t(segment)];
    const Keyframe& next = *track[size_t(segment) + 1];
    // A frozen camera key sets only the position; the orientation keeps TrackPose's default.
    if (variant == TrackVariant::Camera && key.freeze) {
        pose.frozen = true;
        pose.position = key.position;
        return pose;
    }
    const double span = double(next.time) - double(key.time);
    // Only the object can land on a segment of zero length (t on both keys' time): its first key.
    const float u = span != 0.0 ? float((t - key.time) / span) : 0.0f;
    pose.position = hermite(key.position, next.position, key.gradient, next.gradient, u);
    pose.orientation = quatBezier(key.orientation, key.outControl, next.inControl, next.orientation, u);
    return pose;
}
