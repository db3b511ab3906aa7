#pragma once
// Camera keys built from a scene's shots: a key every keySpacing seconds at most, each oriented so
// that the camera's look (the rotation's column 0) points at the shot's look point and its up
// (column 2) stays in the vertical plane of the look, tilted no further than the look needs.
#include "content/scene_recipe.h"

#include <functional>
#include <vector>

// A key of a track: the camera's, or a ship's.
struct CameraKey {
    double time = 0;
    Point3 position;
    double quat[4] = {0, 0, 0, 1};  // x y z w
};

// Where the shot has the camera at fraction s (0..1) of its path. A chase has no path of its own.
Point3 shotPosition(const Shot& shot, double s);

// Where the camera is, and the point it looks at, t seconds into the scene.
void cameraViewAt(const SceneRecipe& scene, double t, Point3& eye, Point3& target);

// The rotation turning +x to the direction d (yaw about z, then pitch about the camera's own y).
void lookQuaternion(const Point3& d, double quat[4]);

// The fraction of the way an eased shot has come at fraction s of its time: gentle start and stop.
double easedFraction(double s);

// q and -q are one rotation: turns key's to the side of previous's, which keeps the numbers readable.
void keepHemisphere(const CameraKey& previous, CameraKey& key);

// Keys along shots flown one after the other, at most `spacing` seconds apart: keyAt(shot, start, s)
// is the key at fraction s of a shot begun `start` seconds into the scene. A shot's first key takes
// the place of the previous shot's last.
std::vector<CameraKey> stepShots(const std::vector<Shot>& shots, double spacing,
                                 const std::function<CameraKey(const Shot&, double, double)>& keyAt);

// Keys of all shots in order.
std::vector<CameraKey> buildCameraKeys(const SceneRecipe& scene);
