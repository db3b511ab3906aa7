#pragma once
// An engine's exhaust: thirty viewer-facing squares from an attachment point on the parent back
// along the parent's forward axis, shrinking and shifting colour toward the tail, flickering in
// transparency every frame. It keeps no state of its own: it moves, turns and hides with its parent.
#include "core/vec3.h"
#include "objects/scene_object.h"

class Flame : public SceneObject {
public:
    static constexpr int squares = 30;

    void render(const Camera& camera) override;
    void update(double seconds) override;

    SceneObject* parent = nullptr;  // not owned; an earlier object of the same list
    Vec3 attach{0, 0, 0};           // along the parent's look, right and cross(look, right)
    Vec3 colorFrom{1, 1, 0};        // at the nozzle
    Vec3 colorTo{0, 0, 1};          // toward the tail, never quite reached
    float offset = 0.2f;            // between consecutive squares
    float size = 0.8f;              // the first square reaches twice this from its centre
};
