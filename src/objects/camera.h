#pragma once
// The viewer every object is drawn for: the eye point and its look and up directions. The scene
// director is the one camera of the show.
#include "core/vec3.h"

class Camera {
public:
    virtual ~Camera() = default;

    Vec3 up{0, 1, 0};
    Vec3 look{0, 0, -1};
    Vec3 position{0, 0, 0};
};
