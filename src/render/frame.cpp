#include "render/frame.h"

#include <GL/gl.h>

ObjectList firstPassFrameList;
ObjectList worldObjectsFrameList;
ObjectList postPassFrameList;
int32_t framesThisWindow = 0;
int32_t framesPerSecond = 0;

namespace {

FrameWindowListener frameWindowListener = nullptr;

}  // namespace

void setFrameWindowListener(FrameWindowListener listener) { frameWindowListener = listener; }

void drawFrame(float)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void drawFades(const SceneDirector&) {}
