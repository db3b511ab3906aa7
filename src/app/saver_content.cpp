#include "app/saver_content.h"

#include "app/input_state.h"
#include "app/music.h"
#include "app/settings.h"
#include "app/stop_signals.h"
#include "app/window_size.h"
#include "core/frame_timer.h"
#include "core/loading_progress.h"
#include "core/log.h"
#include "core/random.h"
#include "objects/dust_field.h"
#include "objects/object_file.h"
#include "render/frame.h"
#include "render/glyph_font.h"
#include "render/loading_screen.h"
#include "scene/environment.h"
#include "scene/scene_director.h"
#include "scene/world_catalogue.h"

#include <GL/gl.h>

namespace {

platform::Window* contentWindow = nullptr;

// The picture never changes while loading, so a redraw more often than the screen could show it
// only costs time: hundreds of objects each waiting for a swap add seconds to the start.
constexpr double redrawSpacingSeconds = 1.0 / 30.0;
FrameTimer redrawTimer;
bool redrawnOnce = false;

bool redrawDue()
{
    if (redrawnOnce && redrawTimer.elapsed() < redrawSpacingSeconds)
        return false;
    redrawnOnce = true;
    redrawTimer.start();
    return true;
}

// The main window's answer to each object the reader reports: the same picture, redrawn.
void redrawLoadingImage()
{
    if (!redrawDue())
        return;
    followWindowSize(contentWindow);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawLoadingImage();
    glFinish();
    platform::swapBuffers(contentWindow);
}

}  // namespace

void loadLoadingScreen(platform::Window* mainWindow)
{
    contentWindow = mainWindow;
    buildGlyphFont();
    loadLoadingImages();
    setLoadingProgressHandler(redrawLoadingImage);
}

void prepareDustAndDirector()
{
    startDustField();
    placeCameraForLoading(director);
}

void loadEnvironmentList()
{
    logWrite("Load environment...");
    loadEnvironments(environmentList, "env.txt");
    logDone();
}

void loadStaticObjects()
{
    logWrite("Load static objects...");
    loadWorlds(worldCatalogue, environmentList, "worlds.txt");
    logDone();
}

void loadDynamicObjects()
{
    logWrite("Load dynamic objects...");
    readObjectFile(dynamicObjects, "dynamic.txt");
    logDone();
}

void startMusicIfEnabled()
{
    if (settings.EnableMusic)
        startMusic();
}

void playLoadingFinale()
{
    float shownSeconds = 0;
    float previousFrame = 0;
    // A stop signal cuts the animation short; nothing else is taken while it plays.
    while (shownSeconds < finaleSeconds && !stopRequested()) {
        frameTimer.start();
        followWindowSize(contentWindow);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawLoadingFinale(previousFrame);
        platform::swapBuffers(contentWindow);
        frameTimer.elapsed();
        previousFrame = float(frameTimer.elapsedSeconds);
        shownSeconds += previousFrame;
    }
}

void chooseStart()
{
    frameTimer.start();
    seedRandom(uint32_t(frameTimer.startCount));
    fpsTimer.start();
    // The mouse movement is summed over the same one-second window the frames are counted in.
    setFrameWindowListener(resetMouseTotal);
    startShow(director);
}

void stopMusicIfEnabled()
{
    if (settings.EnableMusic)
        stopMusic();
}

void releaseContent()
{
    setLoadingProgressHandler(nullptr);
    setFrameWindowListener(nullptr);
    // Nothing may point into the catalogue once it is empty.
    currentWorld = nullptr;
    pendingWorld = nullptr;
    director.worldPending = false;
    worldCatalogue.clear();
    environmentList.clear();
    dynamicObjects.clear();
    firstPassFrameList.clear();
    postPassFrameList.clear();
    worldObjectsFrameList.clear();
}

void closeMusicFile()
{
    musicFile.close();
}
