#pragma once
// A textured square that faces the viewer and spins about its normal: fixed in the world, hung at
// an offset from the camera with its own projection ("env"), or riding on a parent, tinted and
// flickering. It can blink.
#include "core/vec3.h"
#include "objects/scene_object.h"

class Billboard : public SceneObject {
public:
    // At the origin, spinning at its own random speed between -60 and 60 degrees per second.
    Billboard();

    void render(const Camera& camera) override;
    // Spins and advances the blink phase every frame, drawn or not.
    void update(double seconds) override;

    float size = 5.0f;  // half the side
    float alpha = 1.0f;
    float spinSpeed = 0.0f;  // degrees per second
    float fov = 0.1f;
    float xy = 1.0f;  // horizontal stretch
    Vec3 quadUp{0, 1, 0};
    Vec3 quadRight{1, 0, 0};
    Vec3 offset{0, 0, 0};  // in the parent's frame, or from the camera with env
    Vec3 color{1, 1, 1};   // only with a parent
    bool env = false;
    bool orientOff = false;
    bool flash = false;
    float flashTimer = 0.0f;  // seconds into the blink period
    float flashOn = 0.0f;     // shown after the dark part
    float flashOff = 0.0f;    // dark at the start of each period
    SceneObject* parent = nullptr;  // not owned; an earlier object of the same list

private:
    void drawSquare() const;
};
