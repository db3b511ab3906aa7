#pragma once
// The glare of a bright light drawn in screen pixels over the finished scene: each frame it asks the
// depth buffer whether anything lies in front of its projected point, fades in while seen and out
// while hidden, and draws a spinning square there with, optionally, a row of ten lens ghosts
// through the centre of the screen. It stands in the world, hangs at an offset from the camera
// ("env", a sun infinitely far away) or rides on a parent.
#include "core/vec3.h"
#include "objects/scene_object.h"

#include <array>

class Flare : public SceneObject {
public:
    // At the origin until a block places it.
    Flare();

    // Tests visibility for the next update and draws while alpha is above 0.
    void render(const Camera& camera) override;
    // Fades by the last visibility test, spins and runs the flicker clock.
    void update(double seconds) override;

    float alpha = 0.0f;
    float size = 10.0f;     // half the side of the square, window pixels
    float lensSize = 5.0f;  // base half-side of the lens ghosts, window pixels
    float fadeIn = 6.0f;    // opacity per second while seen
    float fadeOut = 6.0f;   // opacity per second while hidden
    float fov = 0.1f;       // width factor of the own projection with env
    float spinAngle = 0.0f;
    float spinSpeed = 24.0f;  // degrees per second
    float xy = 1.0f;          // horizontal stretch of the square
    // The flicker clock counts sixths of a second; each cycle starts dark.
    float flashTimer = 0.0f;
    float darkTime = 0.0f;
    float nextFlash = 0.0f;
    float flashAmount = 0.0f;
    float focus = 0.0f;  // cosine below which the focus fade leaves nothing
    SceneObject* parent = nullptr;  // not owned; an earlier object of the same list
    bool flash = false;
    bool seen = false;
    bool lensEffect = false;
    bool env = false;
    bool focusOn = false;
    bool orientOn = false;
    Vec3 offset{0, 0, 0};       // in the parent's frame, or from the camera with env; the focus direction
    Vec3 orientPoint{0, 0, 0};  // window pixels
    std::array<Texture, 3> lensTextures{};

private:
    struct WindowPoint {
        double x, y, z;
    };
    void place(const Camera& camera);
    bool project(WindowPoint& point) const;
    void testVisibility(const Camera& camera, WindowPoint point);
    float focusFactor(const Camera& camera) const;
    void drawSquare(const WindowPoint& point, const Camera& camera) const;
    void drawLensGhosts(const WindowPoint& point) const;
};
