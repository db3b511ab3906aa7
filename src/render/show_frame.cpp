#include "render/show_frame.h"

#include "objects/object_file.h"
#include "objects/scene_object.h"
#include "render/frame.h"
#include "scene/scene_director.h"

namespace {

void updateList(const ObjectList& list, double seconds)
{
    for (SceneObject* object : list)
        object->update(seconds);
}

}  // namespace

void showFrame(double frameSeconds)
{
    advanceScene(director, frameSeconds);
    // The frame lists still hold what the last frame drew: a world switched to in this step is
    // drawn now and moves from the next frame on.
    updateList(firstPassFrameList, frameSeconds);
    updateList(worldObjectsFrameList, frameSeconds);
    updateList(dynamicObjects, frameSeconds);
    updateList(postPassFrameList, frameSeconds);
    director.aimCamera();
    drawFrame(float(frameSeconds));
}
