#include "objects/particle_system.h"

#include "core/math_ops.h"
#include "core/random.h"
#include "objects/block_reader.h"
#include "objects/camera.h"
#include "objects/facing_square.h"
#include "objects/kind_readers.h"

#include <GL/gl.h>

#include <algorithm>
#include <memory>

namespace {

Vec3 vectorOf(const PatternValues& v) { return {v.numbers[0], v.numbers[1], v.numbers[2]}; }

// Every line is tested against every row, in this order.
constexpr KeywordRow<ParticleSystem> particleKeywords[] = {
    {"texture", "texture %s",
     [](ParticleSystem& p, const PatternValues& v) {
         loadTexture(p.texture, v.words[0]);
         p.textured = true;
     }},
    {"size", "size %f", [](ParticleSystem& p, const PatternValues& v) { p.size = v.numbers[0]; }},
    {"line", nullptr, [](ParticleSystem& p, const PatternValues&) { p.mode = ParticleMode::Line; }},
    {"circ", nullptr, [](ParticleSystem& p, const PatternValues&) { p.mode = ParticleMode::Circle; }},
    {"time", "time %f", [](ParticleSystem& p, const PatternValues& v) { p.period = v.numbers[0]; }},
    {"dens", "dens %d", [](ParticleSystem& p, const PatternValues& v) { p.generateParticles(v.integers[0]); }},
    {"point1", "point1 V(%f %f %f)", [](ParticleSystem& p, const PatternValues& v) { p.point1 = vectorOf(v); }},
    {"point2", "point2 V(%f %f %f)", [](ParticleSystem& p, const PatternValues& v) { p.point2 = vectorOf(v); }},
    {"rot", "rot V(%f %f %f)", [](ParticleSystem& p, const PatternValues& v) { p.rotationAxis() = vectorOf(v); }},
};

// Dust is bright near the camera and fades out toward 150 units; it is recycled once it comes
// closer than nearest or farther than farthest, to rest 100 to 110 units from the camera.
constexpr float nearest = 30.9f;
constexpr float farthest = 160.1f;

void recycle(Vec3& position, Vec3& velocity, Vec3& acceleration, const Vec3& camera)
{
    const Vec3 direction = randomUnitVector();
    const float distance = 100.0f + 10.0f * randomFraction();
    position = camera + distance * direction;
    velocity = {0, 0, 0};
    acceleration = {0, 0, 0};
}

void useTextureOf(const ParticleSystem& system)
{
    // A texture that failed to load left the field at 0: OpenGL's default texture.
    if (system.textured)
        glBindTexture(GL_TEXTURE_2D, system.texture);
}

void beginSprites(const ParticleSystem& system)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_ALPHA_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    useTextureOf(system);
}

void endSprites()
{
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_ALPHA_TEST);
}

// A row's or ring's sprites: facing the viewer, turned about the axis toward the viewer.
struct SpriteBatch {
    Vec3 normal;
    SquareCorners square;
};

SpriteBatch beginSpriteBatch(const ParticleSystem& system)
{
    beginSprites(system);
    const ViewerAxes axes = viewerAxes();
    SpriteBatch batch{cross(axes.right, axes.up), squareCorners(axes, system.size)};
    glBegin(GL_TRIANGLES);
    return batch;
}

void endSpriteBatch()
{
    glEnd();
    endSprites();
}

// One sprite of a batch the caller has begun, turned by spin degrees in the screen plane.
void addSpinning(const Vec3& at, float spin, const Vec3& normal, float alpha, const SquareCorners& square)
{
    glColor4f(1.0f, 1.0f, 1.0f, alpha);
    addSquareTriangles(turnedSquare(square, normal, spin), at);
}

}  // namespace

ParticleSystem::ParticleSystem()
{
    position = {0, 0, 0};
    spinOffset = randomFraction() * 360.0f;
}

void ParticleSystem::generateParticles(int32_t n)
{
    count = std::clamp(n, 0, maxCount);
    positions.resize(size_t(count));
    velocities.resize(size_t(count));
    accelerations.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        Vec3& v = velocities[size_t(i)];
        v.z = randomFraction() * 0.5f;
        v.y = randomFraction() * 0.5f;
        v.x = randomFraction() * 0.5f;
        Vec3& a = accelerations[size_t(i)];
        a.z = randomFraction() * 0.5f;
        a.y = randomFraction() * 0.5f;
        a.x = randomFraction() * 0.5f;
        a *= -0.01f;
        positions[size_t(i)] = position + 250.0f * randomUnitVector();
    }
}

void ParticleSystem::update(double seconds)
{
    phase = float(phase + seconds);
    if (phase > period)
        phase -= period;
}

// Without a positive period the animation stands still at its start.
float ParticleSystem::cycleFraction() const { return period > 0.0f ? phase / period : 0.0f; }

void ParticleSystem::render(const Camera& camera)
{
    switch (mode) {
    case ParticleMode::Dust: renderDust(camera); break;
    case ParticleMode::Line: renderLine(); break;
    case ParticleMode::Circle: renderCircle(); break;
    case ParticleMode::None: break;
    }
}

// The specks move once per drawn frame, so they stand still while the dust is not drawn. All of
// them go in one batch of triangles placed on the CPU: a draw call per speck (its own matrix and
// strip) costs a software renderer more than the whole picture of them.
void ParticleSystem::renderDust(const Camera& camera)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    useTextureOf(*this);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    const SquareCorners square = squareCorners(viewerAxes(), size);
    glBegin(GL_TRIANGLES);
    for (size_t i = 0; i < positions.size(); ++i) {
        Vec3& p = positions[i];
        const float e = easeCurve((length(p - camera.position) - 40.0f) / 110.0f, 0.2f, 0.2f);
        glColor4f(1.0f - e, 1.0f - e, 1.0f - e, 0.8f);
        addSquareTriangles(square, p);
        p += velocities[i];
        velocities[i] += accelerations[i];
        const float moved = length(p - camera.position);
        if (moved > farthest || moved < nearest)
            recycle(p, velocities[i], accelerations[i], camera.position);
    }
    glEnd();
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}

// Evenly spaced from point1 (clear) toward point2 (nearly opaque), each sprite spun ahead of the
// one before; the row turns ten times per period. Sprites are placed and turned on the CPU and go
// in one batch, as the dust does.
void ParticleSystem::renderLine()
{
    const SpriteBatch batch = beginSpriteBatch(*this);
    const float f = cycleFraction();
    for (int32_t i = 0; i < count; ++i) {
        const float k = float(i) / float(count);
        angle = 360.0f * 5.0f * f + 360.0f * 5.0f * (k + f);
        addSpinning(point1 + (point2 - point1) * k, angle, batch.normal, k, batch.square);
    }
    endSpriteBatch();
}

// Evenly spaced round the circle point1 describes about the axis through point2, once round per
// period, every sprite spinning as it goes.
void ParticleSystem::renderCircle()
{
    const SpriteBatch batch = beginSpriteBatch(*this);
    const float f = cycleFraction();
    for (int32_t i = 0; i < count; ++i) {
        const float g = float(i) / float(count) + f;
        angle = 360.0f * g;
        const float spin = spinOffset + 360.0f * 5.0f * f + 360.0f * 3.0f * g;
        Vec3 p = point1;
        rotateAboutPoint(p, right, point2, angle);
        addSpinning(p, spin, batch.normal, 0.15f, batch.square);
    }
    endSpriteBatch();
}

void readParticleBlock(ScriptLines& lines, ObjectList& list)
{
    auto system = std::make_unique<ParticleSystem>();
    // The name on the "begin" line is not kept: particle systems cannot be found by name.
    char discarded[SceneObject::nameCapacity];
    if (!readBlockBegin(lines, discarded, sizeof discarded))
        return;
    readBlockBody<ParticleSystem>(lines, particleKeywords, *system);
    appendObject(list, keepObject(std::move(system)));
}
