#pragma once
// A textured unit-sphere mesh scaled to a radius, held at a fixed orientation and spun a step per
// frame: a planet or moon, or with "env" a sky dome around the camera behind everything else.
#include "core/vec3.h"
#include "objects/scene_object.h"
#include "resources/mesh_geometry.h"

#include <GL/gl.h>

class Sphere : public SceneObject {
public:
    // At the origin, drawing the unit sphere geometry loaded last.
    Sphere();

    void render(const Camera& camera) override;
    // Draws geometry's list from now on, bounded by its radius.
    void useGeometry(const MeshGeometry& geometry);
    // One spin step per drawn frame, whatever the frame lasted.
    void update(double seconds) override;

    Vec3 spinAxis{0, 1, 0};
    GLuint displayList = 0;
    float meshRadius = 0.0f;  // of the geometry behind displayList
    float spinAngle = 0.0f;
    float spinStep = 0.2f;
    float radius = 5.0f;
    float alpha = 1.0f;
    float fov = 1.0f;
    float tiling = 1.0f;
    Vec3 orientAxis{1, 0, 0};
    float orientAngle = 120.0f;
    bool env = false;
    bool light = false;
};
