/*
 * Turns a scene's shots into camera positions and orientations. shotAt finds the shot covering a
 * time and the fraction of it flown; shotView places eye and target for it, following a ship's
 * pose for chases and using shotPosition otherwise; keyAt makes a timed key with a look
 * quaternion. stepShots samples each shot evenly, shares the key at each shot boundary, and keeps
 * consecutive quaternions in one hemisphere.
 */
#include "content/camera_track.h"

#include "content/ship_track.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double degrees = 3.14159265358979323846 / 180.0;

double mix(const double range[2], double s)
{
    return range[0] + (range[1] - range[0]) * s;
}

Point3 mix(const Point3& a, const Point3& b, double s)
{
    return {a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s, a.z + (b.z - a.z) * s};
}

// The camera of a shot starting at `start`, at fraction s of its time: where it is and what it looks at.
void shotView(const SceneRecipe& scene, const Shot& shot, double start, double s, Point3& eye, Point3& target)
{
    // Easing changes only where along its path the camera is; a chase still samples the ship at
    // the uneased time start + seconds * s.
    const double p = shot.ease ? easedFraction(s) : s;
    if (shot.kind == ShotKind::Chase) {
        const ShipPath* ship = findShip(scene, shot.ship);
        // An unknown ship gives a default pose instead of failing.
        const ShipPose pose = ship ? shipPoseAt(scene, *ship, start + shot.seconds * s) : ShipPose{};
        eye = inFrame(pose, mix(shot.from, shot.to, p));
        target = inFrame(pose, shot.look);
        return;
    }
    eye = shotPosition(shot, p);
    target = shot.look;
}

CameraKey keyAt(const SceneRecipe& scene, const Shot& shot, double start, double s)
{
    CameraKey key;
    key.time = start + shot.seconds * s;
    Point3 target;
    shotView(scene, shot, start, s, key.position, target);
    lookQuaternion({target.x - key.position.x, target.y - key.position.y, target.z - key.position.z}, key.quat);
    return key;
}

// The shot flown at t, its start and the fraction of it flown.
const Shot& shotAt(const SceneRecipe& scene, double t, double& start, double& s)
{
    start = 0;
    for (const Shot& shot : scene.shots) {
        // The last shot takes every later time, and s is clamped to 0..1: with shots of 2 and 3
        // seconds, t = 4 gives the second shot with start 2 and s = 2/3, and t = 7 gives it with s
        // = 1.
        if (t < start + shot.seconds || &shot == &scene.shots.back()) {
            s = std::min(1.0, std::max(0.0, (t - start) / shot.seconds));
            return shot;
        }
        start += shot.seconds;
    }
    return scene.shots.back();  // parseRecipes refuses scenes without shots
}

}  // namespace

double easedFraction(double s)
{
    // Zero slope at both ends, 0.5 at the middle; s = 0.25 gives 0.15625.
    return s * s * (3.0 - 2.0 * s);
}

void keepHemisphere(const CameraKey& previous, CameraKey& key)
{
    double dot = 0;
    // A negative four-component dot product means the key lies on the far side; negating all four
    // components gives the same rotation nearer the previous key.
    for (int i = 0; i < 4; ++i)
        dot += previous.quat[i] * key.quat[i];
    if (dot < 0)
        for (double& c : key.quat)
            c = -c;
}

Point3 shotPosition(const Shot& shot, double s)
{
    switch (shot.kind) {
    case ShotKind::Orbit: {
        // Orbit: angle (in degrees) and radius are interpolated between their ranges, and the
        // height is added to the centre's z.
        const double a = mix(shot.angle, s) * degrees, r = mix(shot.radius, s);
        return {shot.around.x + r * std::cos(a), shot.around.y + r * std::sin(a), shot.around.z + mix(shot.height, s)};
    }
    case ShotKind::FlyBy: return mix(shot.from, shot.to, s);
    case ShotKind::Approach: {
        // Approach: the camera stands d from the look point, at a bearing about z and an elevation
        // above the xy plane, both in degrees.
        const double bearing = mix(shot.angle, s) * degrees, elevation = mix(shot.height, s) * degrees;
        const double d = mix(shot.distance, s);
        return {shot.look.x + d * std::cos(elevation) * std::cos(bearing),
            shot.look.y + d * std::cos(elevation) * std::sin(bearing), shot.look.z + d * std::sin(elevation)};
    }
    case ShotKind::Hold:
    case ShotKind::Chase: break;
    }
    // Hold and chase return from; a chase's real eye is computed in shotView.
    return shot.from;
}

void cameraViewAt(const SceneRecipe& scene, double t, Point3& eye, Point3& target)
{
    double start = 0, s = 0;
    const Shot& shot = shotAt(scene, t, start, s);
    shotView(scene, shot, start, s, eye, target);
}

void lookQuaternion(const Point3& d, double quat[4])
{
    // d = (0, 1, 0) gives yaw pi/2 and pitch 0, so the quaternion is (0, 0, sin(pi/4), cos(pi/4)),
    // a quarter turn about z.
    const double yaw = std::atan2(d.y, d.x);
    const double pitch = std::atan2(d.z, std::hypot(d.x, d.y));
    const double sz = std::sin(yaw / 2), cz = std::cos(yaw / 2);
    // A positive turn about y tips +x downwards, so the angle is negated to make a positive pitch
    // look up.
    const double sy = std::sin(-pitch / 2), cy = std::cos(-pitch / 2);
    // The turn about z times the tilt about y.
    quat[0] = -sz * sy;
    quat[1] = cz * sy;
    quat[2] = sz * cy;
    quat[3] = cz * cy;
}

std::vector<CameraKey> stepShots(const std::vector<Shot>& shots, double spacing,
                                 const std::function<CameraKey(const Shot&, double, double)>& keyAt)
{
    std::vector<CameraKey> keys;
    double start = 0;
    for (const Shot& shot : shots) {
        // At least one step, rounded up, with 1e-9 taking up rounding error: 2 seconds at spacing
        // 0.5 gives 4 steps and 5 keys.
        const int steps = std::max(1, static_cast<int>(std::ceil(shot.seconds / spacing - 1e-9)));
        // The previous shot's last key and this shot's s = 0 key have the same time, so dropping
        // the old one keeps the boundary from being doubled.
        if (!keys.empty())
            keys.pop_back();
        for (int i = 0; i <= steps; ++i) {
            keys.push_back(keyAt(shot, start, static_cast<double>(i) / steps));
            // At a boundary this compares with the previous shot's second-to-last key, since its
            // last key was dropped.
            if (keys.size() > 1)
                keepHemisphere(keys[keys.size() - 2], keys.back());
        }
        start += shot.seconds;
    }
    return keys;
}

std::vector<CameraKey> buildCameraKeys(const SceneRecipe& scene)
{
    // The lambda holds scene by reference, which is only valid during this call.
    return stepShots(scene.shots, scene.keySpacing,
                     [&](const Shot& shot, double start, double s) { return keyAt(scene, shot, start, s); });
}
