#pragma once
// A solid model (a ship, a station): the display list of a mesh file drawn in the frame of its
// look and right axes, turned by a fixed orientation and scaled. Its material can lay a second
// texture over the first on unit 1, tiled (a detail map) or from the view (a chrome reflection),
// and add a specular highlight (metal). In the dynamic list it flies along its keyframe track.
#include "core/quat.h"
#include "core/vec3.h"
#include "objects/scene_object.h"

#include <GL/gl.h>

class MeshObject : public SceneObject {
public:
    // At the origin, looking along +z with +x to its right.
    MeshObject();

    // Hidden objects draw nothing.
    void render(const Camera& camera) override;
    // Follows the track at the scene's time; the frame's length is not used.
    void update(double seconds) override;

    GLuint displayList = 0;
    float meshRadius = 0.0f;  // of the geometry behind displayList
    float orientAngle = 0.0f;
    float scale = 1.0f;
    float tiling = 4.0f;  // repeats of the detail map across the model's texture coordinates
    double trackTime = 0.0;
    bool chrome = true;   // unit 1 reflects the view instead of tiling
    bool metal = false;   // a specular highlight from light 0
    bool light = false;   // unit 1 adds to unit 0 instead of multiplying
    bool invup = false;   // read, changes nothing
    Vec3 orientAxis{0, 1, 0};
    Quat orientation{0, 0, 0, 1};  // the track's rotation at the last update

private:
    void setUpDetailUnit() const;
    void resetDetailUnit() const;
};
