/*
 * Reads and draws billboards. readBillboardBlock fills one from a script block through the keyword
 * table, passing along the list it is appended to, so that "parent" can name an earlier object.
 * update advances the spin and the blink every frame. render places the square in the world, at a
 * camera offset with env, or on its parent. It then turns the square toward the viewer, spins it
 * about its normal, and draws it unless the blink is in its dark part.
 */
#include "objects/billboard.h"

#include "core/random.h"
#include "objects/block_reader.h"
#include "objects/camera.h"
#include "objects/kind_readers.h"
#include "objects/own_projection.h"

#include <GL/gl.h>

#include <memory>

namespace {

// A parent is looked up among the objects read so far into the same list.
struct BillboardReading {
    Billboard& billboard;
    const ObjectList& list;
};

Vec3 vectorOf(const PatternValues& v, int first)
{
    return {v.numbers[first], v.numbers[first + 1], v.numbers[first + 2]};
}

// Every line is tested against every row, in this order. Spin rates are written per frame.
constexpr KeywordRow<BillboardReading> billboardKeywords[] = {
    {"size", "size %f", [](BillboardReading& r, const PatternValues& v) { r.billboard.size = v.numbers[0]; }},
    {"rotation", "rotation %f %f",
     [](BillboardReading& r, const PatternValues& v) {
         r.billboard.angle = v.numbers[0];
         // Per-frame rate to per second at 60 frames per second: 0.5 becomes 30 degrees per
         // second.
         r.billboard.spinSpeed = v.numbers[1] * 60.0f;
     }},
    {"parent", "parent %s V(%f %f %f)",
     [](BillboardReading& r, const PatternValues& v) {
         // A name not found leaves the billboard without a parent.
         r.billboard.parent = findObject(r.list, v.words[0]);
         // The vector is numbers 0 to 2, because the name fills words, not numbers.
         r.billboard.offset = vectorOf(v, 0);
     }},
    {"FOV", "FOV %f", [](BillboardReading& r, const PatternValues& v) { r.billboard.fov = v.numbers[0]; }},
    {"alpha", "alpha %f", [](BillboardReading& r, const PatternValues& v) { r.billboard.alpha = v.numbers[0]; }},
    {"orient off", nullptr, [](BillboardReading& r, const PatternValues&) { r.billboard.orientOff = true; }},
    {"env", "env V(%f %f %f)",
     [](BillboardReading& r, const PatternValues& v) {
         r.billboard.env = true;
         // env and parent share offset, so whichever line is read last sets it.
         r.billboard.offset = vectorOf(v, 0);
     }},
    {"flash", "flash %f %f %f)",
     [](BillboardReading& r, const PatternValues& v) {
         r.billboard.flash = true;
         r.billboard.flashTimer = v.numbers[0];
         r.billboard.flashOff = v.numbers[1];
         r.billboard.flashOn = v.numbers[2];
     }},
    {"texture", "texture %s",
     [](BillboardReading& r, const PatternValues& v) {
         loadTexture(r.billboard.texture, v.words[0]);
         r.billboard.textured = true;
     }},
    {"up", "up V(%f %f %f)", [](BillboardReading& r, const PatternValues& v) { r.billboard.quadUp = vectorOf(v, 0); }},
    {"right", "right V(%f %f %f)",
     [](BillboardReading& r, const PatternValues& v) { r.billboard.quadRight = vectorOf(v, 0); }},
    {"position", "position V(%f %f %f)",
     [](BillboardReading& r, const PatternValues& v) { r.billboard.position = vectorOf(v, 0); }},
    {"color", "color V(%f %f %f)",
     [](BillboardReading& r, const PatternValues& v) { r.billboard.color = vectorOf(v, 0); }},
    {"xy", "xy %f", [](BillboardReading& r, const PatternValues& v) { r.billboard.xy = v.numbers[0]; }},
};

void vertex(const Vec3& corner, float s, float t)
{
    glTexCoord2f(s, t);
    glVertex3f(corner.x, corner.y, corner.z);
}

}  // namespace

Billboard::Billboard()
{
    position = {0, 0, 0};
    angle = 0.0f;
    // 1 - 2r maps a fraction r from 0..1 to 1..-1, so the rate lies within plus or minus 60.
    spinSpeed = 60.0f * (1.0f - 2.0f * randomFraction());
}

void Billboard::update(double seconds)
{
    angle = float(angle + spinSpeed * seconds);
    // For example, 359 degrees plus a 3-degree step gives 362, which wraps to 2.
    if (angle > 360.0f)
        angle -= 360.0f;
    if (angle < 0.0f)
        angle += 360.0f;
    flashTimer = float(flashTimer + seconds);
    if (flashTimer > flashOff + flashOn)
        flashTimer -= flashOff + flashOn;
}

void Billboard::render(const Camera& camera)
{
    // A billboard whose parent is inactive is hidden with it.
    if (parent && !parent->active)
        return;
    glPushMatrix();
    if (env) {
        // With env the position is recomputed from the camera every frame, under a projection with
        // the billboard's own field of view, which is popped after drawing.
        position = camera.position + offset;
        pushOwnProjection(fov);
    }
    if (parent)
        position = followParent(*parent, offset);
    glTranslatef(position.x, position.y, position.z);
    if (!orientOff) {
        // The modelview's rows are the viewer's right and up in world space: face the viewer.
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        // With orient off these keep the values from the script's up and right lines.
        quadRight = {m[0], m[4], m[8]};
        quadUp = {m[1], m[5], m[9]};
    }
    const Vec3 normal = cross(quadRight, quadUp);
    // Turning about the square's normal spins it within its own plane.
    glRotatef(angle, normal.x, normal.y, normal.z);
    // A texture that failed to load left the field at its last good name, or 0.
    if (textured)
        glBindTexture(GL_TEXTURE_2D, texture);
    glDisable(GL_LIGHTING);
    // Depth writes are off while the square is drawn so it does not hide what is drawn after it;
    // they are back on before return.
    glDepthMask(GL_FALSE);
    if (parent)
        glColor4f(color.x, color.y, color.z, alpha + 0.3f * randomFraction());
    else
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
    // Drawn when not blinking, or once the timer is past the dark part of the period.
    if (!flash || flashTimer >= flashOff)
        drawSquare();
    glDepthMask(GL_TRUE);
    glEnable(GL_LIGHTING);
    if (env)
        popOwnProjection();
    glPopMatrix();
}

void Billboard::drawSquare() const
{
    // xy stretches only along the right axis; the up extent stays size.
    const Vec3 r = xy * quadRight;
    glBegin(GL_TRIANGLE_STRIP);
    vertex(size * (-r - quadUp), 0.0f, 0.0f);
    vertex(size * (r - quadUp), 1.0f, 0.0f);
    vertex(size * (quadUp - r), 0.0f, 1.0f);
    vertex(size * (r + quadUp), 1.0f, 1.0f);
    glEnd();
}

void readBillboardBlock(ScriptLines& lines, ObjectList& list)
{
    auto billboard = std::make_unique<Billboard>();
    // The name on the "begin" line is not kept: billboards cannot be found by name.
    char discarded[SceneObject::nameCapacity];
    // If the data ends before "begin", the unique_ptr frees the unfinished billboard and nothing
    // is appended.
    if (!readBlockBegin(lines, discarded, sizeof discarded))
        return;
    BillboardReading reading{*billboard, list};
    readBlockBody<BillboardReading>(lines, billboardKeywords, reading);
    // Appended only after its body is read, so a parent lookup never finds the billboard itself.
    appendObject(list, keepObject(std::move(billboard)));
}
