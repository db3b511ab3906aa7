/*
 * Sets up a newly made GL context for the scene through initGL. It logs the driver strings,
 * enables fixed capabilities, and sets the letterboxed viewport, a depth-scaled frustum and the
 * lights. It then sets the multitexture entry points, the swap interval and gamma. Entry points
 * and the swap interval come from the display hooks, and a null hook skips that step.
 */
#include "render/gl_context.h"

#include "resources/texture.h"

#include "core/display_geometry.h"
#include "core/settings.h"
#include "core/log.h"
#include "render/display_hooks.h"
#include "render/gamma_ramp.h"
#include "core/gl_extensions.h"

#include <GL/gl.h>

float depthScale = 1.0f;

namespace {

const char* glText(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString gives null without a current context or on error, so the log then gets an empty
    // string.
    return text ? text : "";
}

// Used when there is no lookup hook, so every multitexture entry point resolves to null.
void* noEntryPoint(const char*) { return nullptr; }

void logDriver()
{
    logWrite("Vendor: ").write(glText(GL_VENDOR)).write("\n");
    logWrite("Videocard: ").write(glText(GL_RENDERER)).write("\n");
    logWrite("OpenGL version ").write(glText(GL_VERSION)).write("\n");
    logWrite("\n").write("Supported extension: ").write(glText(GL_EXTENSIONS)).write("\n\n");
}

void enableCapabilities()
{
    const GLenum capabilities[] = {GL_ALPHA_TEST, GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT0,
                                   GL_LIGHT1,     GL_BLEND,      GL_TEXTURE_2D, GL_NORMALIZE};
    for (GLenum capability : capabilities)
        glEnable(capability);
}

void setProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const Frustum f = sceneFrustum();
    glFrustum(f.left, f.right, f.bottom, f.top, f.nearPlane, f.farPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void setLights()
{
    // enableCapabilities turned GL_LIGHT0 on. It is left off here, though its diffuse and spot
    // values are still set.
    glDisable(GL_LIGHT0);
    const GLfloat modelAmbient[] = {0.1f, 0.1f, 0.1f, 0.1f};
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, modelAmbient);

    const GLfloat light1Position[] = {0.0f, 0.0f, 9100.0f, 1.0f};
    const GLfloat light1Diffuse[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat light1Specular[] = {0.0f, 0.0f, 0.0f, 1.0f};
    // The position goes through the identity modelview that setProjection left current.
    glLightfv(GL_LIGHT1, GL_POSITION, light1Position);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, light1Diffuse);
    glLightfv(GL_LIGHT1, GL_SPECULAR, light1Specular);

    const GLfloat light0Diffuse[] = {0.3f, 0.3f, 0.3f, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, light0Diffuse);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 3.0f);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, 60.0f);

    glLightf(GL_LIGHT2, GL_LINEAR_ATTENUATION, 0.006f);
}

void initMultitexture()
{
    logWrite("Init multitexture extension ...");
    const ProcLookup lookup = displayHooks().procAddress;
    if (resolveMultitexture(lookup ? lookup : noEntryPoint))
        logDone();
    else
        logWrite(" multitexture unsupported!/n");
}

void initSwapInterval()
{
    logWrite("Set swap interval...");
    // A null hook leaves the driver's interval unchanged and still logs done.
    if (const auto setInterval = displayHooks().setSwapInterval)
        setInterval(settings.VSync ? 1 : 0);
    logDone();
}

void initGamma()
{
    logWrite("Set gamma ...");
    glDisable(GL_LIGHT2);
    const float exponent = gammaExponent(settings.Gamma);
    // With DefGamma the ramp is left alone. Otherwise the current ramp is saved before the same
    // exponent is applied to all three channels.
    if (!settings.DefGamma) {
        saveGammaRamp();
        applyGammaRamp(exponent, exponent, exponent);
    }
    logDone();
}

}  // namespace

// Only a 32-bit depth setting gives 1; 16, 24 or any other value gives 4.
float depthScaleFor(uint32_t depth) { return depth == 32 ? 1.0f : 4.0f; }

Frustum sceneFrustum()
{
    const float s = depthScaleFor(settings.Depth);
    const float halfWidth = frustumHalfWidth * s;
    const float halfHeight = frustumHalfHeight * s;
    // Depth 16 gives s = 4: the near plane is 8 and the half extents are four times larger. The
    // ratio of half-width to near, and so the field of view, is unchanged. The far plane stays
    // 100000.
    return Frustum{-halfWidth, halfWidth, -halfHeight, halfHeight, 2.0f * s, 100000.0};
}

void setSceneViewport()
{
    glViewport(0, GLint(letterboxTop), GLsizei(settings.Width), sceneViewportHeight);
}

bool initGL()
{
    // A new context holds none of the textures an earlier one loaded.
    forgetLoadedTextures();
    depthScale = depthScaleFor(settings.Depth);
    logDriver();
    enableCapabilities();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    setSceneViewport();
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    setProjection();
    setLights();
    initMultitexture();
    initSwapInterval();
    glLineWidth(1.0f);
    initGamma();
    return true;
}
