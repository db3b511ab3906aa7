#pragma once
// Many small viewer-facing squares blended additively: a row of spinning sprites fading in along a
// line, a ring of sprites circling an axis, or the dust that drifts about the camera.
#include "core/vec3.h"
#include "objects/scene_object.h"

#include <cstdint>
#include <vector>

enum class ParticleMode : int32_t {
    None = 0,    // nothing is drawn
    Dust = 1,    // specks fixed in space, recycled about the camera
    Line = 3,    // "line"
    Circle = 4,  // "circ"
};

class ParticleSystem : public SceneObject {
public:
    // At the origin, with no particles and no mode; the ring's sprites start at a random spin.
    ParticleSystem();

    void render(const Camera& camera) override;
    // Advances the phase by real seconds, wrapping once past the period.
    void update(double seconds) override;

    // count particles: velocities, accelerations and positions 250 units around position.
    void generateParticles(int32_t n);

    // The ring's axis is kept in the base field right.
    Vec3& rotationAxis() { return right; }

    // More particles than any effect needs are cut to this, so a stray number cannot exhaust memory.
    static constexpr int32_t maxCount = 10000;

    float size = 2.0f;  // half the side of each square
    float spinOffset = 0.0f;
    int32_t count = 0;
    ParticleMode mode = ParticleMode::None;
    float period = 0.0f;  // seconds per cycle
    float phase = 0.0f;   // seconds into the cycle
    Vec3 point1{0, 0, 0};  // start of the line; the ring's circling point
    Vec3 point2{0, 0, 0};  // end of the line; the ring's centre
    // Dust only, one entry per particle.
    std::vector<Vec3> positions;
    std::vector<Vec3> velocities;
    std::vector<Vec3> accelerations;

private:
    float cycleFraction() const;
    void renderDust(const Camera& camera);
    void renderLine();
    void renderCircle();
};
