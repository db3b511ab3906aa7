/*
 * Turns a ship's legs into poses and keys. A ship with no leader walks its legs in order: each
 * pose takes the leg's shot position and a rotation looking along the motion. Keys are stepped
 * along the legs at the scene's key spacing, then held still to the scene's end. A ship with a
 * leader takes the leader's pose or keys, recursively, and moves only the position by its offset
 * in the leader's frame.
 */
#include "content/ship_track.h"

#include <algorithm>
#include <cmath>

namespace {

// The two samples sit this far either side of p, clamped to the leg's ends, so at p = 0 the
// difference is one-sided over [0, 0.001].
constexpr double tangentStep = 1e-3;  // of a leg's length, for the direction of motion

Point3 minus(const Point3& a, const Point3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

double length(const Point3& p)
{
    return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
}

// The axes of a rotation: columns 0 and 2, and the negated column 1.
void setAxes(ShipPose& pose)
{
    // The identity quaternion (0, 0, 0, 1) gives look (1, 0, 0), right (0, -1, 0) and up (0, 0,
    // 1).
    const double x = pose.quat[0], y = pose.quat[1], z = pose.quat[2], w = pose.quat[3];
    pose.look = {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
    pose.right = {-2 * (x * y - w * z), -(1 - 2 * (x * x + z * z)), -2 * (y * z + w * x)};
    pose.up = {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
}

// Which way a leg moves at fraction p of its path; a hold faces its look point.
Point3 legDirection(const Shot& leg, double p)
{
    // When the central difference vanishes, as on a leg that does not move, this falls through to
    // facing the look point, and to +x if the ship sits on that point.
    if (leg.kind != ShotKind::Hold) {
        const Point3 d = minus(shotPosition(leg, std::min(1.0, p + tangentStep)), shotPosition(leg, std::max(0.0, p - tangentStep)));
        if (length(d) > 1e-9)
            return d;
    }
    const Point3 d = minus(leg.look, shotPosition(leg, p));
    return length(d) > 1e-9 ? d : Point3{1, 0, 0};
}

ShipPose legPose(const Shot& leg, double s)
{
    const double p = leg.ease ? easedFraction(s) : s;
    ShipPose pose;
    pose.position = shotPosition(leg, p);
    lookQuaternion(legDirection(leg, p), pose.quat);
    setAxes(pose);
    return pose;
}

CameraKey keyOf(const ShipPose& pose, double time)
{
    CameraKey key;
    key.time = time;
    key.position = pose.position;
    std::copy(pose.quat, pose.quat + 4, key.quat);
    return key;
}

ShipPose poseOfKey(const CameraKey& key)
{
    ShipPose pose;
    pose.position = key.position;
    std::copy(key.quat, key.quat + 4, pose.quat);
    setAxes(pose);
    return pose;
}

std::vector<CameraKey> leaderKeys(const SceneRecipe& scene, const ShipPath& ship)
{
    std::vector<CameraKey> keys = stepShots(ship.legs, scene.keySpacing, [](const Shot& leg, double start, double s) {
        return keyOf(legPose(leg, s), start + leg.seconds * s);
    });
    // Waiting at the end: the curve into the path's last key swings a little past it and back, so
    // a first waiting key a key's spacing later keeps that swing short.
    const double end = sceneSeconds(scene);
    // With spacing 0.5, a last key at 8 s and a 12 s scene, copies of the last key are added at
    // 8.5 and 12. If the last key is already at the end, neither is added, and a path with no keys
    // gets none.
    for (double wait : {keys.empty() ? end : keys.back().time + scene.keySpacing, end})
        if (!keys.empty() && keys.back().time < wait - 1e-9 && wait <= end + 1e-9) {
            CameraKey key = keys.back();
            key.time = wait;
            keys.push_back(key);
        }
    return keys;
}

}  // namespace

Point3 inFrame(const ShipPose& pose, const Point3& offset)
{
    const Point3 d{pose.look.x * offset.x + pose.right.x * offset.y + pose.up.x * offset.z,
        pose.look.y * offset.x + pose.right.y * offset.y + pose.up.y * offset.z,
        pose.look.z * offset.x + pose.right.z * offset.y + pose.up.z * offset.z};
    return {pose.position.x + d.x, pose.position.y + d.y, pose.position.z + d.z};
}

ShipPose shipPoseAt(const SceneRecipe& scene, const ShipPath& ship, double t)
{
    if (!ship.leader.empty()) {
        const ShipPath* leader = findShip(scene, ship.leader);
        if (!leader)
            return {};
        ShipPose pose = shipPoseAt(scene, *leader, t);
        pose.position = inFrame(pose, ship.offset);
        return pose;
    }
    if (ship.legs.empty())
        return {};
    double start = 0;
    for (const Shot& leg : ship.legs) {
        // Times before 0 clamp to the first leg's start, and times past the path hold the last
        // leg's end pose. A time equal to a leg's end belongs to the next leg.
        if (t < start + leg.seconds)
            return legPose(leg, std::max(0.0, (t - start) / leg.seconds));
        start += leg.seconds;
    }
    return legPose(ship.legs.back(), 1.0);
}

std::vector<CameraKey> buildShipKeys(const SceneRecipe& scene, const ShipPath& ship)
{
    if (ship.leader.empty())
        return leaderKeys(scene, ship);
    const ShipPath* leader = findShip(scene, ship.leader);
    if (!leader)
        return {};
    std::vector<CameraKey> keys = buildShipKeys(scene, *leader);
    // The axes are rebuilt from each key's quaternion so the offset turns with the leader at that
    // key; times and rotations stay the leader's.
    for (CameraKey& key : keys)
        key.position = inFrame(poseOfKey(key), ship.offset);
    return keys;
}
