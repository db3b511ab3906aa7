/*
 * Runs the saver's drawing into an OSMesa memory buffer. The constructor creates the context and
 * binds it to buffer_, sets the saver's global settings for the picture size, and installs the
 * display hooks before initGL. The static loadContent, startScene and step then act on the saver's
 * globals and draw through the current context, so they follow a successful construction.
 * rgbRowsFromTop reads the finished frame back out of buffer_. keepLogOutOfCurrentFolder makes the
 * process log create its file inside a temporary folder.
 */
#include "offscreen_show.h"

#include "core/display_geometry.h"
#include "core/frame_timer.h"
#include "core/log.h"
#include "core/scene_clock.h"
#include "core/settings.h"
#include "objects/dust_field.h"
#include "objects/object_file.h"
#include "render/display_hooks.h"
#include "render/gl_context.h"
#include "render/show_frame.h"
#include "resources/resource_file.h"
#include "scene/environment.h"
#include "scene/scene_director.h"
#include "scene/scene_script.h"
#include "scene/world_catalogue.h"

#include <GL/gl.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

// Adapts OSMesa's function lookup to the plain void* form the display hooks take.
void* osmesaProcAddress(const char* name) { return reinterpret_cast<void*>(OSMesaGetProcAddress(name)); }

// What the user sees by default, with the texts off: they would only cover the scene.
void applyPictureSettings(int width, int height)
{
    // These are the saver's global settings, not members; computeDisplayGeometry below derives the
    // layout from the height, WideScreen flag and width set here.
    settings.Width = uint32_t(width);
    settings.Height = uint32_t(height);
    settings.Depth = 32;
    settings.WideScreen = true;
    settings.ShowClock = false;
    settings.ShowFPS = false;
    settings.DefGamma = true;
    settings.VSync = false;
    settings.EnableMusic = false;
    computeDisplayGeometry(settings.Height, settings.WideScreen, settings.Width);
}

}  // namespace

OffscreenShow::OffscreenShow(int width, int height)
    : width_(width), height_(height), buffer_(size_t(width) * size_t(height) * 4)
{
    const int attributes[] = {OSMESA_FORMAT, OSMESA_RGBA, OSMESA_DEPTH_BITS, 24, OSMESA_STENCIL_BITS, 8,
                              OSMESA_PROFILE, OSMESA_COMPAT_PROFILE, 0};
    context_ = OSMesaCreateContextAttribs(attributes, nullptr);
    // On either failure ok_ stays false and no settings, hooks or GL state are touched; the
    // destructor still frees a context that was created.
    if (!context_ || !OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE, width, height))
        return;
    ok_ = true;
    initTimerFrequency();
    applyPictureSettings(width, height);
    // Only the proc-address hook is supplied; the other three stay null.
    setDisplayHooks(DisplayHooks{osmesaProcAddress, nullptr, nullptr, nullptr});
    initGL();
}

OffscreenShow::~OffscreenShow()
{
    setDisplayHooks(DisplayHooks{});
    if (context_)
        OSMesaDestroyContext(context_);
}

void OffscreenShow::loadContent()
{
    startDustField();
    placeCameraForLoading(director);
    loadEnvironments(environmentList, "env.txt");
    loadWorlds(worldCatalogue, environmentList, "worlds.txt");
    readObjectFile(dynamicObjects, "dynamic.txt");
}

bool OffscreenShow::startScene(World& world, const char* sceneName)
{
    ResourceFile script;
    // Opening only probes that the script exists (a result of 1). It is closed again before any
    // global changes, so a missing script leaves everything as it was.
    if (script.open(sceneEntryName(world, sceneName).c_str()) != 1)
        return false;
    script.close();
    // A TimeScale setting of 0 gives 1.0 and 2 gives 2.0.
    timeScale = 1.0f + 0.5f * float(settings.TimeScale);
    sceneTime = 0.0f;
    cycleCounter = 0;
    currentWorld = &world;
    director.worldPending = false;
    director.setSceneDir(world.sceneDir);
    director.setNextScene(sceneName);
    director.loadSceneScript();
    return true;
}

void OffscreenShow::step(double seconds) { showFrame(seconds); }

std::vector<uint8_t> OffscreenShow::rgbRowsFromTop() const
{
    // Waits until all queued drawing has landed in buffer_ before it is read.
    glFinish();
    std::vector<uint8_t> rgb(size_t(width_) * size_t(height_) * 3);
    for (int y = 0; y < height_; ++y) {
        // OSMesa stores the bottom row first, so output row y reads buffer row height_-1-y: with
        // height 720, row 0 comes from row 719. Each pixel keeps R, G and B and drops alpha.
        const uint8_t* from = &buffer_[size_t(height_ - 1 - y) * size_t(width_) * 4];
        uint8_t* to = &rgb[size_t(y) * size_t(width_) * 3];
        for (int x = 0; x < width_; ++x, from += 4, to += 3)
            std::memcpy(to, from, 3);
    }
    return rgb;
}

std::string sceneEntryName(const World& world, const char* sceneName)
{
    return std::string(world.sceneDir) + sceneName;
}

void keepLogOutOfCurrentFolder()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path here = fs::current_path(error);
    // mkdtemp rewrites the XXXXXX in place, so on success pattern holds the created folder's path.
    std::string pattern = (fs::temp_directory_path(error) / "vantrelle-log-XXXXXX").string();
    // Returns quietly, leaving the log to open in the current folder, when that folder is unknown
    // or the temporary one cannot be made or entered.
    if (here.empty() || !mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0)
        return;
    // This first use creates the log file inside the temporary folder.
    logInstance();
    // The open log lives on, unnamed, and goes with the process.
    fs::current_path(here, error);
    fs::remove_all(pattern, error);
}
