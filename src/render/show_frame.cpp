#include "render/show_frame.h"

#include "render/frame.h"
#include "scene/scene_director.h"

void showFrame(double frameSeconds)
{
    advanceScene(director, frameSeconds);
    director.aimCamera();
    drawFrame(float(frameSeconds));
}
