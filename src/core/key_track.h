#pragma once
// Keyframed motion: a track of keys, each a time, a position and an orientation. Positions follow
// Hermite curves with Catmull-Rom tangents, orientations Bezier curves built from slerp.
#include "core/quat.h"
#include "core/vec3.h"

#include <memory>
#include <vector>

class Keyframe {
public:
    virtual ~Keyframe() = default;

    float time = 0.0f;
    bool freeze = false;  // the camera holds this key's position until the next key
    Vec3 position;
    Vec3 gradient;
    Quat orientation{0, 0, 0, 0};
    Quat inControl{0, 1, 0, 1};
    Quat outControl{0, 1, 0, 1};
};

// Keys in the order they were read; the track owns them. Nothing sorts them.
using KeyTrack = std::vector<std::unique_ptr<Keyframe>>;

// Tangents and rotation control points of every key; a track of fewer than two keys is left alone.
void prepareTrack(KeyTrack& track);
void clearTrack(KeyTrack& track);

float hermite(float p0, float p1, float m0, float m1, float u);
Vec3 hermite(const Vec3& p0, const Vec3& p1, const Vec3& m0, const Vec3& m1, float u);
Quat quatBezier(const Quat& q0, const Quat& c0, const Quat& c1, const Quat& q1, float u);

// The camera ends its track when no segment holds t and honours frozen keys; an object holds its
// pose before its first key and ignores freeze.
enum class TrackVariant { Camera, Object };

struct TrackPose {
    bool changed = false;     // false: the owner keeps its pose (empty or held track, object before its first key)
    bool ended = false;       // camera: no segment held t, the first segment was evaluated at 0
    bool frozen = false;      // camera: only the position changed (the frozen key's)
    Vec3 position;
    Quat orientation;
};

// A track of fewer than two keys is held: one key gives its own pose (never ending), none nothing.
TrackPose evaluateTrack(const KeyTrack& track, double t, TrackVariant variant);
