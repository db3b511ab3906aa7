// The show's text formats from arbitrary bytes. The input holds archive entries (show_input.h);
// the saver's loading reads env.txt, worlds.txt with every world's object files and dynamic.txt,
// the show starts as the saver starts it, and frames are stepped and drawn, long ones among them so
// that tracks end and the next scripts load. Nothing may crash, hang, leak or misbehave.
#include "memory_file.h"
#include "offscreen_show.h"
#include "show_input.h"
#include "support/test_archive.h"

#include "core/error_box.h"
#include "core/random.h"
#include "core/settings.h"
#include "objects/object_file.h"
#include "objects/scene_object.h"
#include "render/frame.h"
#include "resources/resource_file.h"
#include "resources/texture.h"
#include "scene/environment.h"
#include "scene/scene_director.h"
#include "scene/script_opener.h"
#include "scene/world_catalogue.h"

#include <GL/gl.h>

#include <cstdlib>
#include <vector>

namespace {

// Frame lengths in seconds: the first frame, ordinary ones, and jumps past the ends of tracks.
constexpr double frameSteps[] = {0.0, 1.0 / 60.0, 0.5, 3.0, 1.0 / 60.0, 20.0, 1.0 / 60.0};

OffscreenShow* show = nullptr;
GLuint listsSwept = 1;
GLuint texturesSwept = 1;

// Display lists and textures the input made. The driver hands out names above every name it has
// given, so each sweep only needs to reach from where the last one ended.
void sweepGlNames()
{
    const GLuint listTop = glGenLists(1);
    if (listTop >= listsSwept)
        glDeleteLists(listsSwept, GLsizei(listTop - listsSwept + 1));
    listsSwept = listTop + 1;
    GLuint textureTop = 0;
    glGenTextures(1, &textureTop);
    std::vector<GLuint> names;
    for (GLuint name = texturesSwept; name <= textureTop; ++name)
        names.push_back(name);
    glDeleteTextures(GLsizei(names.size()), names.data());
    texturesSwept = textureTop + 1;
    forgetLoadedTextures();
}

// Every reference to the input's objects let go, then the objects themselves.
void forgetContent()
{
    for (SceneObject* object : dynamicObjects)
        clearTrack(object->track);
    clearTrack(director.cameraTrack);
    director.orientTarget = director.crosslookFrom = director.crosslookTo = nullptr;
    director.worldPending = false;
    director.trackEnded = false;
    currentWorld = nullptr;
    pendingWorld = nullptr;
    firstPassFrameList.clear();
    worldObjectsFrameList.clear();
    postPassFrameList.clear();
    dynamicObjects.clear();
    worldCatalogue.clear();
    environmentList.clear();
    releaseKeptObjects();
    forgetReportedScripts();
}

bool serveAsArchive(const uint8_t* bytes, size_t size)
{
    static MemoryFile file;
    TestArchive archive;
    for (const ShowEntry& entry : splitShowInput(bytes, size))
        archive.stored(entry.name, entry.content);
    const Bytes built = archive.build();
    if (!file.replace(built.data(), built.size()))
        return false;
    ResourceFile::setArchivePath(file.path().c_str());
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("LP_NUM_THREADS", "0", 0);  // the software rasteriser in this thread: steadier runs
    keepLogOutOfCurrentFolder();
    setErrorBoxHandler([](const char*, const char*) {});
    show = new OffscreenShow(64, 48);
    if (!show->ok())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (!serveAsArchive(bytes, size))
        return 0;
    // The same input always plays the same way; its length picks the settings that steer scripts.
    seedRandom(1);
    settings.Galaxy = size % 2 == 0;
    settings.TimeScale = uint32_t(size / 2 % 4);
    OffscreenShow::loadContent();
    startShow(director);
    for (double seconds : frameSteps)
        OffscreenShow::step(seconds);
    forgetContent();
    sweepGlNames();
    return 0;
}
