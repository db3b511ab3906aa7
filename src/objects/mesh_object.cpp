#include "objects/mesh_object.h"

#include "core/gl_extensions.h"
#include "core/math_ops.h"
#include "core/scene_clock.h"
#include "objects/block_reader.h"
#include "objects/kind_readers.h"
#include "objects/view_culling.h"
#include "resources/mesh_geometry.h"

#include <memory>

namespace {

// The material owns the four lines after its own, so the block's lines are read here too.
struct MeshReading {
    MeshObject& mesh;
    ScriptLines& lines;
};

Vec3 vectorOf(const PatternValues& v) { return {v.numbers[0], v.numbers[1], v.numbers[2]}; }

// Takes the next line whatever it holds; past the end of the data it is empty.
const char* materialLine(ScriptLines& lines)
{
    lines.next();
    return lines.line();
}

void readMaterial(MeshReading& r, const PatternValues&)
{
    r.mesh.metal = startsWith(materialLine(r.lines), "\tmetal");
    // A material that does not name chrome turns the default reflection off.
    r.mesh.chrome = startsWith(materialLine(r.lines), "\tchrome");
    PatternValues values;
    const char* line = materialLine(r.lines);
    if (startsWith(line, "\tmap1") && scanPattern(line, "\tmap1 %s", values)) {
        loadTexture(r.mesh.texture, values.words[0]);
        r.mesh.textured = true;
    }
    line = materialLine(r.lines);
    if (startsWith(line, "\tmap2") && scanPattern(line, "\tmap2 %s", values)) {
        loadDetailTexture(r.mesh.detailTexture, values.words[0]);
        r.mesh.detailTextured = true;
    }
}

// Every line is tested against every row, in this order.
constexpr KeywordRow<MeshReading> meshKeywords[] = {
    {"orient", "orient V(%f %f %f) %f",
     [](MeshReading& r, const PatternValues& v) {
         r.mesh.orientAxis = vectorOf(v);
         r.mesh.orientAngle = v.numbers[3];
     }},
    {"position", "position V(%f %f %f)", [](MeshReading& r, const PatternValues& v) { r.mesh.position = vectorOf(v); }},
    {"look", "look V(%f %f %f)", [](MeshReading& r, const PatternValues& v) { r.mesh.look = vectorOf(v); }},
    {"right", "right V(%f %f %f)", [](MeshReading& r, const PatternValues& v) { r.mesh.right = vectorOf(v); }},
    {"material", nullptr, readMaterial},
    {"scale", "scale %f", [](MeshReading& r, const PatternValues& v) { r.mesh.scale = v.numbers[0]; }},
    // Kept in the spin angle, which a mesh never turns by: the speed moves nothing.
    {"speed", "speed %f", [](MeshReading& r, const PatternValues& v) { r.mesh.angle = v.numbers[0]; }},
    {"light", nullptr, [](MeshReading& r, const PatternValues&) { r.mesh.light = true; }},
    {"invup", nullptr, [](MeshReading& r, const PatternValues&) { r.mesh.invup = true; }},
    {"tiling", "tiling %f", [](MeshReading& r, const PatternValues& v) { r.mesh.tiling = v.numbers[0]; }},
};

// Column-major: the model's x axis along look, y along right, z along their cross product.
void multiplyByFrame(const Vec3& look, const Vec3& right)
{
    const Vec3 third = cross(look, right);
    const GLfloat m[16] = {look.x,  look.y,  look.z,  0.0f, right.x, right.y, right.z, 0.0f,
                           third.x, third.y, third.z, 0.0f, 0.0f,    0.0f,    0.0f,    1.0f};
    glMultMatrixf(m);
}

void activeUnit(GLenum unit) { glExtensions.activeTexture(unit); }

void loadTextureMatrix(float tiling)
{
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glScalef(tiling, tiling, 1.0f);
    glMatrixMode(GL_MODELVIEW);
}

// Light 0 adds a specular-only highlight; the material's own specular part is put back after.
class MetalLight {
public:
    MetalLight()
    {
        glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular_);
        glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess_);
        const GLfloat shine[] = {0.4f, 0.4f, 0.4f, 1.0f};
        glDisable(GL_COLOR_MATERIAL);
        glMaterialfv(GL_FRONT, GL_SPECULAR, shine);
        glMaterialf(GL_FRONT, GL_SHININESS, 19.6f);
        glEnable(GL_LIGHT0);
    }
    ~MetalLight()
    {
        glDisable(GL_LIGHT0);
        glMaterialfv(GL_FRONT, GL_SPECULAR, specular_);
        glMaterialf(GL_FRONT, GL_SHININESS, shininess_);
    }
    MetalLight(const MetalLight&) = delete;
    MetalLight& operator=(const MetalLight&) = delete;

private:
    GLfloat specular_[4] = {};
    GLfloat shininess_ = 0.0f;
};

// List 0 is no list: a mesh read before any geometry draws nothing, without a GL error.
void drawGeometry(GLuint list, float radius)
{
    if (list != 0 && !outsideView(radius))
        glCallList(list);
}

bool multitextureOn() { return multitextureSupported && glExtensions.activeTexture; }

}  // namespace

MeshObject::MeshObject()
{
    position = {0, 0, 0};
    look = {0, 0, 1};
    right = {1, 0, 0};
    angle = 0.0f;
}

void MeshObject::update(double)
{
    if (track.empty())
        return;
    trackTime = sceneTime;
    const TrackPose pose = evaluateTrack(track, trackTime, TrackVariant::Object);
    if (!pose.changed)
        return;
    position = pose.position;
    orientation = pose.orientation;
    const Mat4 m = quatToMatrix(orientation);
    look = {m.m[0], m.m[4], m.m[8]};
    right = {-m.m[1], -m.m[5], -m.m[9]};
}

// Leaves unit 1 active.
void MeshObject::setUpDetailUnit() const
{
    activeUnit(GL_TEXTURE1_ARB);
    if (chrome) {
        glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        loadTextureMatrix(1.0f);
    } else {
        loadTextureMatrix(tiling);
    }
    // Without a detail map of its own the unit stays off, so no other object's map shows here.
    if (detailTextured) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, detailTexture);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, light ? GL_ADD : GL_MODULATE);
}

// Unit 1 as the set-up leaves it: no generation, no texturing, the identity, modulating.
void MeshObject::resetDetailUnit() const
{
    activeUnit(GL_TEXTURE1_ARB);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    glDisable(GL_TEXTURE_2D);
    loadTextureMatrix(1.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    activeUnit(GL_TEXTURE0_ARB);
}

void MeshObject::render(const Camera&)
{
    if (!active)
        return;
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    if (fogEnabled)
        glEnable(GL_FOG);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    multiplyByFrame(look, right);
    glRotatef(orientAngle, orientAxis.x, orientAxis.y, orientAxis.z);
    glScalef(scale, scale, scale);
    glColor3f(1.0f, 1.0f, 1.0f);
    const bool multitexture = multitextureOn();
    if (multitexture)
        activeUnit(GL_TEXTURE0_ARB);
    glEnable(GL_TEXTURE_2D);
    // A texture that failed to load left the field at its last good name, or 0.
    if (textured)
        glBindTexture(GL_TEXTURE_2D, texture);
    if (multitexture)
        setUpDetailUnit();
    if (metal) {
        MetalLight highlight;
        drawGeometry(displayList, meshRadius);
    } else {
        drawGeometry(displayList, meshRadius);
    }
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    if (multitexture)
        resetDetailUnit();
    glDisable(GL_FOG);
    glDisable(GL_CULL_FACE);
    glPopMatrix();
}

void readMeshBlock(ScriptLines& lines, ObjectList& list)
{
    auto mesh = std::make_unique<MeshObject>();
    char name[SceneObject::nameCapacity];
    // Data that ends before the block begins makes no mesh.
    if (!readBlockBegin(lines, name, sizeof name))
        return;
    mesh->setName(name);
    MeshReading reading{*mesh, lines};
    readBlockBody<MeshReading>(lines, meshKeywords, reading);
    // The geometry of the last "geometry" line read, in this file or an earlier one.
    mesh->displayList = currentGeometry.displayList;
    mesh->meshRadius = currentGeometry.radius;
    appendObject(list, keepObject(std::move(mesh)));
}
