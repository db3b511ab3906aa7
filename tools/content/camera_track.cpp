#include "content/camera_track.h"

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

// Gentle start and stop: zero speed at both ends.
double smooth(double s)
{
    return s * s * (3.0 - 2.0 * s);
}

CameraKey keyAt(const Shot& shot, double s, double time)
{
    CameraKey key;
    key.time = time;
    key.position = shotPosition(shot, shot.ease ? smooth(s) : s);
    const Point3 d{shot.look.x - key.position.x, shot.look.y - key.position.y, shot.look.z - key.position.z};
    lookQuaternion(d, key.quat);
    return key;
}

// q and -q are one rotation; keeping neighbours on the same side keeps the numbers readable.
void keepHemisphere(const CameraKey& previous, CameraKey& key)
{
    double dot = 0;
    for (int i = 0; i < 4; ++i)
        dot += previous.quat[i] * key.quat[i];
    if (dot < 0)
        for (double& c : key.quat)
            c = -c;
}

}  // namespace

Point3 shotPosition(const Shot& shot, double s)
{
    switch (shot.kind) {
    case ShotKind::Orbit: {
        const double a = mix(shot.angle, s) * degrees, r = mix(shot.radius, s);
        return {shot.around.x + r * std::cos(a), shot.around.y + r * std::sin(a), shot.around.z + mix(shot.height, s)};
    }
    case ShotKind::FlyBy: return mix(shot.from, shot.to, s);
    case ShotKind::Approach: {
        const double bearing = mix(shot.angle, s) * degrees, elevation = mix(shot.height, s) * degrees;
        const double d = mix(shot.distance, s);
        return {shot.look.x + d * std::cos(elevation) * std::cos(bearing),
            shot.look.y + d * std::cos(elevation) * std::sin(bearing), shot.look.z + d * std::sin(elevation)};
    }
    case ShotKind::Hold: break;
    }
    return shot.from;
}

void lookQuaternion(const Point3& d, double quat[4])
{
    const double yaw = std::atan2(d.y, d.x);
    const double pitch = std::atan2(d.z, std::hypot(d.x, d.y));
    const double sz = std::sin(yaw / 2), cz = std::cos(yaw / 2);
    const double sy = std::sin(-pitch / 2), cy = std::cos(-pitch / 2);
    // The turn about z times the tilt about y.
    quat[0] = -sz * sy;
    quat[1] = cz * sy;
    quat[2] = sz * cy;
    quat[3] = cz * cy;
}

std::vector<CameraKey> buildCameraKeys(const SceneRecipe& scene)
{
    std::vector<CameraKey> keys;
    double start = 0;
    for (const Shot& shot : scene.shots) {
        const int steps = std::max(1, static_cast<int>(std::ceil(shot.seconds / scene.keySpacing - 1e-9)));
        if (!keys.empty())
            keys.pop_back();  // the shot's first key takes its place
        for (int i = 0; i <= steps; ++i) {
            const double s = static_cast<double>(i) / steps;
            keys.push_back(keyAt(shot, s, start + shot.seconds * s));
            if (keys.size() > 1)
                keepHemisphere(keys[keys.size() - 2], keys.back());
        }
        start += shot.seconds;
    }
    return keys;
}
