#include "objects/flame.h"

#include "core/math_ops.h"
#include "core/random.h"
#include "objects/block_reader.h"
#include "objects/facing_square.h"
#include "objects/kind_readers.h"

#include <GL/gl.h>

#include <memory>

namespace {

// A parent is looked up among the objects read so far into the same list.
struct FlameReading {
    Flame& flame;
    const ObjectList& list;
};

Vec3 vectorOf(const PatternValues& v) { return {v.numbers[0], v.numbers[1], v.numbers[2]}; }

// Every line is tested against every row, in this order.
constexpr KeywordRow<FlameReading> flameKeywords[] = {
    {"texture", "texture %s",
     [](FlameReading& r, const PatternValues& v) {
         loadTexture(r.flame.texture, v.words[0]);
         r.flame.textured = true;
     }},
    {"size", "size %f", [](FlameReading& r, const PatternValues& v) { r.flame.size = v.numbers[0]; }},
    {"offset", "offset %f", [](FlameReading& r, const PatternValues& v) { r.flame.offset = v.numbers[0]; }},
    {"orient", "orient V(%f %f %f)", [](FlameReading& r, const PatternValues& v) { r.flame.attach = vectorOf(v); }},
    {"colorfrom", "colorfrom V(%f %f %f)",
     [](FlameReading& r, const PatternValues& v) { r.flame.colorFrom = vectorOf(v); }},
    {"colorto", "colorto V(%f %f %f)", [](FlameReading& r, const PatternValues& v) { r.flame.colorTo = vectorOf(v); }},
    // A name not found leaves the flame without a parent, and it draws nothing.
    {"parent", "parent %s",
     [](FlameReading& r, const PatternValues& v) { r.flame.parent = findObject(r.list, v.words[0]); }},
};

// The parent's own frame, as a mesh object draws in it: x along look, y along right.
void multiplyByFrameOf(const SceneObject& parent)
{
    const Vec3& l = parent.look;
    const Vec3& r = parent.right;
    const Vec3 s = cross(l, r);
    const GLfloat m[16] = {l.x, l.y, l.z, 0, r.x, r.y, r.z, 0, s.x, s.y, s.z, 0, 0, 0, 0, 1};
    glMultMatrixf(m);
}

}  // namespace

void Flame::update(double) {}

void Flame::render(const Camera&)
{
    if (!parent || !parent->active)
        return;
    glPushMatrix();
    glDepthMask(GL_FALSE);
    glTranslatef(parent->position.x, parent->position.y, parent->position.z);
    multiplyByFrameOf(*parent);
    const ViewerAxes axes = viewerAxes();
    glDisable(GL_LIGHTING);
    // A texture that failed to load left the field at 0: OpenGL's default texture.
    if (textured)
        glBindTexture(GL_TEXTURE_2D, texture);
    glTranslatef(attach.x, attach.y, attach.z);
    for (int i = 0; i < squares; ++i) {
        const float alpha = 0.5f - 0.3f * randomFraction();
        const float u = float(i) / float(squares);
        const Vec3 colour = colorFrom + (colorTo - colorFrom) * u;
        glColor4f(colour.x, colour.y, colour.z, alpha);
        drawSquare(squareCorners(axes, easeCurve(1.0f - u, 0.1f, 0.8f) * 2.0f * size));
        glTranslatef(-offset, 0.0f, 0.0f);
    }
    glColor3f(1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    glDepthMask(GL_TRUE);
    glPopMatrix();
}

void readFlameBlock(ScriptLines& lines, ObjectList& list)
{
    auto flame = std::make_unique<Flame>();
    // The name on the "begin" line is not kept: flames cannot be found by name.
    char discarded[SceneObject::nameCapacity];
    if (!readBlockBegin(lines, discarded, sizeof discarded))
        return;
    FlameReading reading{*flame, list};
    readBlockBody<FlameReading>(lines, flameKeywords, reading);
    appendObject(list, keepObject(std::move(flame)));
}
