#pragma once
// A ship's keys from its ship lines: it looks along its motion (the rotation's column 0) with its up
// (column 2) in the vertical plane, as the camera's keys are made; a mesh takes its right from the
// negated column 1. Keys run to the scene's end: a ship whose path is shorter waits at its end.
#include "content/camera_track.h"

#include <vector>

struct ShipPose {
    Point3 position;
    Point3 look, right, up;
    double quat[4] = {0, 0, 0, 1};  // x y z w
};

// Where the ship is at t seconds into the scene, and how it is turned.
ShipPose shipPoseAt(const SceneRecipe& scene, const ShipPath& ship, double t);

// The point at an offset (ahead, right, up) in the pose's frame.
Point3 inFrame(const ShipPose& pose, const Point3& offset);

std::vector<CameraKey> buildShipKeys(const SceneRecipe& scene, const ShipPath& ship);
