#include "objects/flare.h"

#include "core/display_geometry.h"
#include "core/overlay_2d.h"
#include "core/random.h"
#include "core/settings.h"
#include "objects/block_reader.h"
#include "objects/camera.h"
#include "objects/kind_readers.h"
#include "objects/own_projection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <memory>

namespace {

// A parent is looked up among the objects read so far into the same list; the lens effect takes
// the lines after its own.
struct FlareReading {
    Flare& flare;
    const ObjectList& list;
    ScriptLines& lines;
};

Vec3 vectorOf(const PatternValues& v, int first)
{
    return {v.numbers[first], v.numbers[first + 1], v.numbers[first + 2]};
}

// Pixel sizes are written for an 800-pixel-wide screen.
float scaledToWidth(float pixels) { return pixels * float(settings.Width) / 800.0f; }

// The four lines after "lenseffect" belong to it whatever they hold: the ghosts' size, then the
// three ghost pictures.
void readLensEffect(FlareReading& r, const PatternValues&)
{
    r.flare.lensEffect = true;
    for (int i = 0; i < 4 && !r.lines.exhausted(); ++i) {
        r.lines.next();
        PatternValues v;
        if (i == 0) {
            if (scanPattern(r.lines.line(), "\tsize %f", v))
                r.flare.lensSize = scaledToWidth(v.numbers[0]);
        } else if (scanPattern(r.lines.line(), "\ttexture %s", v)) {
            loadLensTexture(r.flare.lensTextures[size_t(i - 1)], v.words[0]);
        }
    }
}

// Every line is tested against every row, in this order. Spin and fade rates are written per frame.
constexpr KeywordRow<FlareReading> flareKeywords[] = {
    {"size", "size %f", [](FlareReading& r, const PatternValues& v) { r.flare.size = scaledToWidth(v.numbers[0]); }},
    {"flash", "flash %f)",
     [](FlareReading& r, const PatternValues& v) {
         r.flare.flash = true;
         r.flare.flashAmount = v.numbers[0];
     }},
    {"focus", "focus %f)",
     [](FlareReading& r, const PatternValues& v) {
         r.flare.focusOn = true;
         r.flare.focus = v.numbers[0];
     }},
    {"parent", "parent %s V(%f %f %f)",
     [](FlareReading& r, const PatternValues& v) {
         // A name not found leaves the flare without a parent.
         r.flare.parent = findObject(r.list, v.words[0]);
         r.flare.offset = vectorOf(v, 0);
     }},
    {"FOV", "FOV %f", [](FlareReading& r, const PatternValues& v) { r.flare.fov = v.numbers[0]; }},
    {"alpha", "alpha %f fade: %f %f",
     [](FlareReading& r, const PatternValues& v) {
         r.flare.alpha = v.numbers[0];
         r.flare.fadeIn = v.numbers[1] * 60.0f;
         r.flare.fadeOut = v.numbers[2] * 60.0f;
     }},
    {"env", "env V(%f %f %f)",
     [](FlareReading& r, const PatternValues& v) {
         r.flare.env = true;
         r.flare.offset = vectorOf(v, 0);
     }},
    {"texture", "texture %s",
     [](FlareReading& r, const PatternValues& v) {
         loadTexture(r.flare.texture, v.words[0]);
         r.flare.textured = true;
     }},
    {"position", "position V(%f %f %f)",
     [](FlareReading& r, const PatternValues& v) { r.flare.position = vectorOf(v, 0); }},
    {"lenseffect", nullptr, readLensEffect},
    {"rotation", "rotation %f %f",
     [](FlareReading& r, const PatternValues& v) {
         r.flare.spinAngle = v.numbers[0];
         r.flare.spinSpeed = v.numbers[1] * 60.0f;
     }},
    {"xy", "xy %f", [](FlareReading& r, const PatternValues& v) { r.flare.xy = v.numbers[0]; }},
    {"orient", "orient V(%f %f %f)",
     [](FlareReading& r, const PatternValues& v) {
         r.flare.orientPoint = vectorOf(v, 0);
         r.flare.orientOn = true;
     }},
};

// The ghosts along the line from the flare (0) through the centre of the screen (1).
struct LensGhost {
    float along;
    float sizeFactor;
    int texture;
};

constexpr LensGhost lensGhosts[] = {
    {-0.05f, 1.0f, 2}, {0.21f, 0.1f, 0},  {0.32f, 0.5f, 2}, {0.7f, 0.1f, 2},  {0.85f, 0.2f, 2},
    {0.89f, 0.03f, 1}, {1.21f, 0.05f, 2}, {1.39f, 0.2f, 0}, {1.44f, 0.1f, 2}, {1.8f, 0.4f, 2},
};

// A zero vector has no direction: it counts as none rather than giving non-finite values.
Vec3 directionOf(const Vec3& v)
{
    const float l = length(v);
    return l > 0.0f ? v / l : Vec3{};
}

// The window's centre, each half by integer division.
Vec3 screenCentre() { return {float(settings.Width / 2), float(settings.Height / 2), 0.0f}; }

// A pixel outside the window holds no depth: it reads as false.
bool readDepth(double x, double y, float& depth)
{
    if (!(x > -1.0 && x < double(settings.Width) && y > -1.0 && y < double(settings.Height)))
        return false;
    glReadPixels(GLint(x), GLint(y), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return true;
}

// A quad from (left, bottom) to (right, top) with the whole picture on it.
void texturedQuad(float left, float bottom, float right, float top)
{
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(left, bottom);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(left, top);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(right, top);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(right, bottom);
    glEnd();
}

}  // namespace

Flare::Flare() { position = {0, 0, 0}; }

void Flare::update(double seconds)
{
    if (seen) {
        if (alpha < 1.0f)
            alpha = std::min(1.0f, float(alpha + fadeIn * seconds));
    } else if (alpha > 0.0f) {
        alpha = std::max(0.0f, float(alpha - fadeOut * seconds));
    }
    spinAngle = float(spinAngle + spinSpeed * seconds);
    if (spinAngle > 360.0f)
        spinAngle -= 360.0f;
    if (spinAngle < 0.0f)
        spinAngle += 360.0f;
    // The clock runs whether or not the flare flickers.
    flashTimer = float(flashTimer + 6.0 * seconds);
    if (flashTimer > nextFlash) {
        darkTime = randomFraction() * flashAmount + 0.1f;
        nextFlash = (randomFraction() * flashAmount + darkTime + 0.1f) * 6.0f;
        darkTime *= 6.0f;
        flashTimer = 0.0f;
    }
}

void Flare::render(const Camera& camera)
{
    if (parent && !parent->active)
        return;
    glPushMatrix();
    // A texture that failed to load left the field at its last good name, or 0.
    if (textured)
        glBindTexture(GL_TEXTURE_2D, texture);
    if (env) {
        pushOwnProjection(fov);
    } else {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
    place(camera);
    WindowPoint point{};
    if (project(point)) {
        testVisibility(camera, point);
        if (alpha > 0.0f) {
            drawSquare(point, camera);
            if (lensEffect)
                drawLensGhosts(point);
            glEnable(GL_LIGHTING);
        }
    }
    popOwnProjection();
    glPopMatrix();
}

void Flare::place(const Camera& camera)
{
    if (env)
        position = camera.position + offset;
    if (parent)
        position = followParent(*parent, offset);
}

bool Flare::project(WindowPoint& point) const
{
    GLdouble modelview[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    return gluProject(position.x, position.y, position.z, modelview, projection, viewport, &point.x, &point.y,
                      &point.z) == GL_TRUE;
}

// The result is for the next update: the flare sees only what was drawn before it.
void Flare::testVisibility(const Camera& camera, WindowPoint point)
{
    // A sun is infinitely far: only where nothing has been drawn.
    if (env)
        point.z = 1.0;
    const Vec3 towards = env ? offset : position - camera.position;
    if (dot(directionOf(towards), camera.look) < 0.0f)
        point.z = 1000.0;  // behind the viewer: no depth reaches it
    float depth = 0.0f;
    seen = readDepth(point.x, point.y, depth) && depth >= point.z && double(letterboxTop) < point.y &&
           point.y < double(letterboxBottom);
    if (flash && flashTimer < darkTime)
        seen = false;
}

// Full strength looking straight along offset, nothing at a cosine of focus or less.
float Flare::focusFactor(const Camera& camera) const
{
    if (!focusOn)
        return 1.0f;
    const float g = dot(directionOf(offset), camera.look);
    // Focus 1 leaves only the exact direction, as the fade's limit does.
    if (focus == 1.0f)
        return g >= 1.0f ? 1.0f : 0.0f;
    const float f = (g - focus) / (1.0f - focus);
    return f < 0.0f ? 0.0f : f;
}

void Flare::drawSquare(const WindowPoint& point, const Camera& camera) const
{
    begin2DPixels();
    glDisable(GL_LIGHTING);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glColor4f(1.0f, 1.0f, 1.0f, focusFactor(camera) * alpha);
    const Vec3 q{float(point.x), float(point.y), 0.0f};
    glTranslatef(q.x, q.y, 0.0f);
    glRotatef(spinAngle, 0.0f, 0.0f, 1.0f);
    if (orientOn)
        glRotatef(90.0f * dot(directionOf(q), directionOf(orientPoint - screenCentre())), 0.0f, 0.0f, 1.0f);
    texturedQuad(-size * xy, -size, size * xy, size);
    end2DPixels();
}

void Flare::drawLensGhosts(const WindowPoint& point) const
{
    const Vec3 q{float(point.x), float(point.y), 0.0f};
    const Vec3 r = screenCentre() - q;
    begin2DPixels();
    int i = 0;
    for (const LensGhost& ghost : lensGhosts) {
        const Vec3 p = q + ghost.along * r;
        const float h = lensSize * ghost.sizeFactor;
        glDisable(GL_LIGHTING);
        glBindTexture(GL_TEXTURE_2D, lensTextures[size_t(ghost.texture)]);
        glColor4f(0.5f, 0.5f, float(i) / 10.0f, 0.2f);
        texturedQuad(p.x - h, p.y - h, p.x + h, p.y + h);
        ++i;
    }
    end2DPixels();
}

void readFlareBlock(ScriptLines& lines, ObjectList& list)
{
    auto flare = std::make_unique<Flare>();
    // The name on the "begin" line is not kept: flares cannot be found by name.
    char discarded[SceneObject::nameCapacity];
    if (!readBlockBegin(lines, discarded, sizeof discarded))
        return;
    FlareReading reading{*flare, list, lines};
    readBlockBody<FlareReading>(lines, flareKeywords, reading);
    appendObject(list, keepObject(std::move(flare)));
}
