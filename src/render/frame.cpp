#include "render/frame.h"

#include "core/frame_timer.h"
#include "core/overlay_2d.h"
#include "core/scene_clock.h"
#include "core/settings.h"
#include "objects/dust_field.h"
#include "objects/scene_object.h"
#include "render/clock_overlay.h"
#include "scene/scene_director.h"
#include "scene/scene_fades.h"
#include "scene/world_catalogue.h"

#include <GL/gl.h>

ObjectList firstPassFrameList;
ObjectList worldObjectsFrameList;
ObjectList postPassFrameList;
int32_t framesThisWindow = 0;
int32_t framesPerSecond = 0;

namespace {

FrameWindowListener frameWindowListener = nullptr;

// Light 1 stands far behind the scene's origin, fixed in world coordinates.
constexpr GLfloat light1FramePosition[4] = {0.0f, 0.0f, 99900.0f, 1.0f};

// Assignment reuses the frame list's nodes, so an unchanged world costs no allocation per frame.
void copyList(ObjectList& frameList, const ObjectList* worldList)
{
    if (worldList)
        frameList = *worldList;
    else
        frameList.clear();
}

void copyWorldLists(const World& world)
{
    copyList(firstPassFrameList, world.firstPass);
    copyList(postPassFrameList, world.postPass);
    copyList(worldObjectsFrameList, &world.objects);
}

void renderList(const ObjectList& list, const Camera& camera)
{
    for (SceneObject* object : list)
        object->render(camera);
}

void closeFrameWindow()
{
    if (fpsTimer.elapsed() <= 1.0)
        return;
    framesPerSecond = framesThisWindow;
    framesThisWindow = 0;
    if (frameWindowListener)
        frameWindowListener();
    fpsTimer.start();
}

void quad(float left, float bottom, float right, float top)
{
    glBegin(GL_QUADS);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glVertex2f(left, top);
    glEnd();
}

// Over the rows outside the scene viewport, in the 800 x 600 space: an eighth at each edge.
void drawLetterboxBars()
{
    begin2DFull();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glLoadIdentity();
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    quad(0, 0, 800, 75);
    quad(0, 525, 800, 600);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    end2DFull();
}

}  // namespace

void setFrameWindowListener(FrameWindowListener listener) { frameWindowListener = listener; }

void drawFrame(float)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!currentWorld)
        return;
    copyWorldLists(*currentWorld);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    director.applyView();
    glLightfv(GL_LIGHT1, GL_POSITION, light1FramePosition);
    glEnable(GL_TEXTURE_2D);

    renderList(firstPassFrameList, director);
    renderList(worldObjectsFrameList, director);
    renderList(dynamicObjects, director);
    renderList(postPassFrameList, director);
    // After all four lists, so that the fades cover the dust too.
    if (dustEnabled)
        dustField.render(director);

    closeFrameWindow();
    drawFades(director);
    glFlush();
    glDisable(GL_BLEND);
    // After the fades, so that neither black nor white fades ever tint the bars or the texts.
    if (settings.WideScreen)
        drawLetterboxBars();
    if (settings.ShowClock)
        drawClock();
    if (settings.ShowFPS)
        drawFramesPerSecond(framesPerSecond);
    glEnable(GL_BLEND);
    ++framesThisWindow;
    glFlush();
}

void drawFades(const SceneDirector& director)
{
    begin2DPixels();
    glDisable(GL_TEXTURE_2D);
    const FadeLayers fades = fadeLayers(sceneFades, director.trackTime);
    for (int i = 0; i < fades.count; ++i) {
        const FadeLayer& layer = fades.layers[i];
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(layer.grey, layer.grey, layer.grey, layer.alpha);
        quad(0, 0, float(settings.Width), float(settings.Height));
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    }
    end2DPixels();
    glEnable(GL_TEXTURE_2D);
}
