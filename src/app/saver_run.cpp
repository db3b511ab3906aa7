#include "app/saver_run.h"

#include "app/input_state.h"
#include "app/log_place.h"
#include "app/main_loop.h"
#include "app/saver_content.h"
#include "app/settings.h"
#include "app/window_size.h"
#include "core/frame_timer.h"
#include "core/log.h"
#include "platform/platform.h"
#include "render/display_hooks.h"
#include "render/gamma_ramp.h"
#include "render/gl_context.h"

#include <cstdio>

namespace {

constexpr const char* windowTitle = "Vantrelle";

platform::Window* windowOf(const MonitorInfo& record) { return static_cast<platform::Window*>(record.window); }

void setDisplayMode()
{
    logWrite("Set resolution: ").write(settings.Width).write("x").write(settings.Height).write(" ...");
    // The mode itself changes when the full-screen main window first shows.
    platform::showCursor(false);
    logDone();
}

platform::ScreenMode screenMode(ShowWindowKind kind)
{
    if (kind == ShowWindowKind::Windowed)
        return platform::ScreenMode::Windowed;
    return settings.UseDesktop ? platform::ScreenMode::DesktopMode : platform::ScreenMode::ClosestMode;
}

// Without a context there is nothing to draw with: that counts as a failed window.
platform::Window* withGLContext(platform::Window* window)
{
    if (window && !platform::createGLContext(window)) {
        platform::destroyWindow(window);
        return nullptr;
    }
    return window;
}

platform::Window* createWindowFor(const MonitorInfo& record, platform::Window* mainWindow, ShowWindowKind kind)
{
    if (!mainWindow)
        return withGLContext(platform::createMainWindow(windowTitle, int(settings.Width), int(settings.Height),
                                                        screenMode(kind)));
    const MonitorRect& r = record.monitorRect;
    return platform::createCoverWindow(windowTitle, platform::Rect{r.left, r.top, r.right, r.bottom});
}

void destroyWindows(SaverApp& app)
{
    for (uint32_t i = 0; i < app.monitorCount; ++i) {
        platform::destroyWindow(windowOf(app.monitors[i]));
        app.monitors[i].window = nullptr;
    }
}

// One window per used display: the first gets the GL window, the others black covers.
platform::Window* createWindows(SaverApp& app, ShowWindowKind kind)
{
    platform::Window* mainWindow = nullptr;
    for (uint32_t i = 0; i < app.monitorCount; ++i) {
        MonitorInfo& record = app.monitors[i];
        if (!record.monitorHandle)
            continue;
        if (kind == ShowWindowKind::Windowed && mainWindow)
            break;
        const MonitorRect& r = record.monitorRect;
        logWrite("Create window for monitor <").write(record.monitorName).write(">:");
        logWrite(int32_t(r.right - r.left)).write("x").write(int32_t(r.bottom - r.top)).write("...");
        platform::Window* window = createWindowFor(record, mainWindow, kind);
        if (!window) {
            // Give back what was made: the display must not stay switched or covered.
            destroyWindows(app);
            return nullptr;
        }
        record.window = window;
        if (!mainWindow)
            mainWindow = window;
        logDone();
    }
    return mainWindow;
}

void showWindows(SaverApp& app, platform::Window* mainWindow)
{
    for (uint32_t i = 0; i < app.monitorCount; ++i)
        if (platform::Window* window = windowOf(app.monitors[i]))
            platform::showWindow(window);
    platform::focusWindow(mainWindow);
    // A display that refused the mode holds the window at its own size: draw to the whole of it.
    adoptWindowSize(mainWindow);
}

// A host's window is already shown and stays as the host made it: the show takes its size.
platform::Window* useHostWindow(uint32_t id)
{
    logWrite("Use host window <").write(hostWindowName(id)).write(">...");
    platform::Window* window = withGLContext(platform::useHostWindow(id));
    if (!window)
        return nullptr;
    adoptWindowSize(window);
    logWrite(settings.Width).write("x").write(settings.Height).write("...");
    logDone();
    return window;
}

// The show's window: a host's as it is; else the display's mode, a window per display (one with
// --window) and the cursor hidden.
platform::Window* openWindows(SaverApp& app, const ShowWindow& where)
{
    if (where.kind == ShowWindowKind::Host)
        return useHostWindow(where.hostWindow);
    setDisplayMode();
    platform::Window* mainWindow = createWindows(app, where.kind);
    if (!mainWindow) {
        platform::showCursor(true);
        return nullptr;
    }
    showWindows(app, mainWindow);
    return mainWindow;
}

// A host's display keeps its gamma ramp: no hooks to read or write it.
void installDisplayHooks(ShowWindowKind kind)
{
    const bool ownDisplay = kind != ShowWindowKind::Host;
    setDisplayHooks(DisplayHooks{platform::glProcAddress, platform::setSwapInterval,
                                 ownDisplay ? platform::readGammaRamp : nullptr,
                                 ownDisplay ? platform::writeGammaRamp : nullptr});
}

void loadContent(platform::Window* mainWindow)
{
    logSection("Load resources");
    loadLoadingScreen(mainWindow);
    prepareDustAndDirector();
    loadEnvironmentList();
    loadStaticObjects();
    loadDynamicObjects();
    startMusicIfEnabled();
    playLoadingFinale();
    chooseStart();
}

void closeWindows(SaverApp& app, platform::Window* mainWindow, ShowWindowKind kind)
{
    if (kind == ShowWindowKind::Host) {
        platform::destroyWindow(mainWindow);  // the context goes; the host's window stays
        return;
    }
    platform::restoreDisplayMode();
    platform::deleteGLContext(mainWindow);
    platform::showCursor(true);
    destroyWindows(app);
}

void shutDown(SaverApp& app, platform::Window* mainWindow, ShowWindowKind kind)
{
    logWrite("...Exit");
    stopMusicIfEnabled();
    if (!settings.DefGamma)
        restoreGammaRamp();
    releaseContent();
    closeWindows(app, mainWindow, kind);
    setDisplayHooks(DisplayHooks{});
    closeMusicFile();
}

}  // namespace

std::string hostWindowName(uint32_t id)
{
    if (id == 0)
        return "root";
    char name[16];
    std::snprintf(name, sizeof name, "0x%x", unsigned(id));
    return name;
}

int runSaver(SaverApp& app, const ShowWindow& where)
{
    resetInputState();
    placeLog();
    logSection("Start screensaver");
    logWrite("Path is <").write(settings.Path).write(">\n");
    platform::Window* mainWindow = openWindows(app, where);
    if (!mainWindow)
        return 0;
    platform::installCounter();
    initTimerFrequency();
    clearKeyFlags();

    logSection("Initialize OpenGL");
    installDisplayHooks(where.kind);
    initGL();
    loadContent(mainWindow);

    clearAnyInput();
    if (where.kind != ShowWindowKind::Host)
        centreCursor(mainWindow);
    logSection("Starting main loop");
    runMainLoop(mainWindow, where.kind);
    shutDown(app, mainWindow, where.kind);
    return 0;
}
