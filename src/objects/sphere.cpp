/*
 * Reads a sphere block into fields through keyword rows, then advances its spin once per frame and
 * draws its display list under translation, orientation, spin and radius scaling. An "env" line
 * switches to the env geometry and stops the spin. It also makes render centre the dome on the
 * camera under its own projection, with lighting and depth testing off. Render changes blending,
 * culling, lighting and the texture matrix as the sphere needs them, and sets them back to what
 * the rest of the frame expects before it returns.
 */
#include "objects/sphere.h"

#include "objects/block_reader.h"
#include "objects/camera.h"
#include "objects/kind_readers.h"
#include "objects/own_projection.h"
#include "objects/view_culling.h"
#include "resources/mesh_geometry.h"

#include <memory>

namespace {

// Every line is tested against every row, in this order.
constexpr KeywordRow<Sphere> sphereKeywords[] = {
    {"radius", "radius %f", [](Sphere& s, const PatternValues& v) { s.radius = v.numbers[0]; }},
    {"FOV", "FOV %f", [](Sphere& s, const PatternValues& v) { s.fov = v.numbers[0]; }},
    {"alpha", "alpha %f", [](Sphere& s, const PatternValues& v) { s.alpha = v.numbers[0]; }},
    {"tiling", "tiling %f", [](Sphere& s, const PatternValues& v) { s.tiling = v.numbers[0]; }},
    {"env", nullptr,
     [](Sphere& s, const PatternValues&) {
         // A "rotation" line read after this one sets spinStep again, and a later "geo" line puts
         // the sphere geometry back.
         s.env = true;
         s.spinStep = 0.0f;
         s.useGeometry(envGeometry);
     }},
    {"geo", nullptr, [](Sphere& s, const PatternValues&) { s.useGeometry(sphereGeometry); }},
    {"light", nullptr, [](Sphere& s, const PatternValues&) { s.light = true; }},
    {"texture", "texture %s",
     [](Sphere& s, const PatternValues& v) {
         loadTexture(s.texture, v.words[0]);
         s.textured = true;
     }},
    {"rotation", "rotation V(%f %f %f) %f %f",
     [](Sphere& s, const PatternValues& v) {
         s.spinAxis = {v.numbers[0], v.numbers[1], v.numbers[2]};
         s.spinAngle = v.numbers[3];
         s.spinStep = v.numbers[4];
     }},
    {"orient", "orient V(%f %f %f) %f",
     [](Sphere& s, const PatternValues& v) {
         s.orientAxis = {v.numbers[0], v.numbers[1], v.numbers[2]};
         s.orientAngle = v.numbers[3];
     }},
    {"position", "position V(%f %f %f)",
     [](Sphere& s, const PatternValues& v) { s.position = {v.numbers[0], v.numbers[1], v.numbers[2]}; }},
};

void setTextureTiling(float tiling)
{
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    // Texture coordinates are scaled in s and t: with tiling 2 a coordinate that ran from 0 to 1
    // runs from 0 to 2.
    glScalef(tiling, tiling, 1.0f);
    glMatrixMode(GL_MODELVIEW);
}

void resetTextureMatrix()
{
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace

Sphere::Sphere()
{
    position = {0, 0, 0};
    useGeometry(sphereGeometry);
}

void Sphere::useGeometry(const MeshGeometry& geometry)
{
    displayList = geometry.displayList;
    meshRadius = geometry.radius;
}

void Sphere::update(double)
{
    // Wraps once per call: with spinAngle 359.9 and step 0.2 the angle becomes 360.1, then 0.1.
    spinAngle += spinStep;
    if (spinAngle > 360.0f)
        spinAngle -= 360.0f;
}

void Sphere::render(const Camera& camera)
{
    glPushMatrix();
    if (env) {
        // Centred on the eye, unlit and behind everything: no depth test, so no depth written.
        position = camera.position;
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        pushOwnProjection(fov);
    }
    if (light)
        glDisable(GL_LIGHTING);
    // Translate, then orient, then spin, so the spin turns about spinAxis in the already oriented
    // frame; the radius scale comes last and leaves the centre where it is.
    glTranslatef(position.x, position.y, position.z);
    setTextureTiling(tiling);
    glRotatef(orientAngle, orientAxis.x, orientAxis.y, orientAxis.z);
    glRotatef(spinAngle, spinAxis.x, spinAxis.y, spinAxis.z);
    // A texture that failed to load left the field at its last good name, or 0.
    if (textured)
        glBindTexture(GL_TEXTURE_2D, texture);
    // Translucent spheres blend their colour onto what is already drawn; lit ones keep the current
    // blend function.
    if (alpha < 1.0f) {
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
        if (!light)
            glBlendFunc(GL_SRC_COLOR, GL_ONE);
        if (!env)
            glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_BLEND);
        glEnable(GL_COLOR_MATERIAL);
        if (!env)
            glEnable(GL_CULL_FACE);
        glColor3f(1.0f, 1.0f, 1.0f);
    }
    // outsideView reads this scale from the modelview, so it tests meshRadius times radius.
    glScalef(radius, radius, radius);
    // The dome surrounds the eye; anything else may lie wholly off screen.
    if (env || !outsideView(meshRadius))
        glCallList(displayList);
    // Back to the state the rest of the frame assumes: blending on, lighting on, SRC_ALPHA and ONE
    // blending, no face culling and an identity texture matrix.
    glDisable(GL_COLOR_MATERIAL);
    glEnable(GL_BLEND);
    if (env) {
        glDisable(GL_LIGHTING);
        popOwnProjection();
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    resetTextureMatrix();
    glEnable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_CULL_FACE);
    glPopMatrix();
}

void readSphereBlock(ScriptLines& lines, ObjectList& list)
{
    // Made before the block is read; if the begin line fails, the unique_ptr frees it on return.
    auto sphere = std::make_unique<Sphere>();
    // Data that ends before the block begins makes no sphere.
    if (!readBlockBegin(lines, sphere->name, SceneObject::nameCapacity))
        return;
    readBlockBody<Sphere>(lines, sphereKeywords, *sphere);
    // The store owns the sphere from here; the list holds only the pointer keepObject returns.
    appendObject(list, keepObject(std::move(sphere)));
}
