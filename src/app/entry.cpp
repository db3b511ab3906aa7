/*
 * Takes the program from argv to its exit code. In order, it reads the Linux options and the host
 * switch, loads the settings, applies this run's overrides, starts video, fills the display mode,
 * chooses the data folder, computes the display geometry and enters the Path folder, then runs the
 * show, the preview or the dialog. The order matters: overrides must follow readSettings, the
 * desktop mode can only be read once video has started, and the folder change needs the final
 * Path.
 */
#include "app/entry.h"

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/config_dialog.h"
#include "core/display_geometry.h"
#include "app/monitors.h"
#include "app/preview.h"
#include "app/saver_app.h"
#include "app/saver_run.h"
#include "app/show_report.h"
#include "app/stop_signals.h"
#include "platform/platform.h"
#include "version.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// Used when the desktop mode cannot be read, for whichever of width, height and depth is still
// zero.
constexpr DesktopMode fallbackMode{800, 600, 32};

void fillIfZero(uint32_t& value, uint32_t desktopValue)
{
    if (value == 0)
        value = desktopValue;
}

std::optional<DesktopMode> queryDesktopMode(bool videoStarted)
{
    platform::DisplayMode mode;
    // Any failure, or a non-positive size, gives no desktop mode.
    if (!videoStarted || !platform::desktopMode(0, mode) || mode.width <= 0 || mode.height <= 0)
        return std::nullopt;
    // A non-positive depth reads as 32 bits.
    return DesktopMode{uint32_t(mode.width), uint32_t(mode.height), uint32_t(mode.bitsPerPixel > 0 ? mode.bitsPerPixel : 32)};
}

// A folder that cannot be entered leaves the inherited one current.
bool enterFolder(const std::string& folder) { return !folder.empty() && ::chdir(folder.c_str()) == 0; }

bool isFullScreen(RunMode mode) { return mode == RunMode::FullScreen || mode == RunMode::FullScreenT; }

int dispatch(SaverApp& app, const ShowWindow& where)
{
    // For full screen, the show window is passed through resolveRootWindow together with the
    // XSCREENSAVER_WINDOW value, which may be null.
    if (isFullScreen(app.runMode))
        return runSaver(app, resolveRootWindow(where, std::getenv("XSCREENSAVER_WINDOW")));
    if (app.runMode == RunMode::Preview)
        return showPreview(app);
    // The dialog's result is not turned into the exit code; the process returns 0 after it.
    showConfigDialog(app);
    return 0;
}

}  // namespace

// With UseDesktop and a desktop of 1920x1080x24 the mode becomes 1920x1080x24. Without UseDesktop,
// a stored width of 0 becomes 1920, or 800 when the desktop is unknown.
void applyDesktopMode(Settings& values, const std::optional<DesktopMode>& desktop)
{
    if (desktop && values.UseDesktop) {
        values.Width = desktop->width;
        values.Height = desktop->height;
        values.Depth = desktop->depth;
    }
    const DesktopMode fill = desktop.value_or(fallbackMode);
    fillIfZero(values.Width, fill.width);
    fillIfZero(values.Height, fill.height);
    fillIfZero(values.Depth, fill.depth);
}

std::string executableFolder()
{
    std::error_code error;
    // Reads the link the Linux /proc file system keeps for this process's executable; a failure
    // gives an empty folder, which dataFolderFor returns as it is.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

int runEntry(int argc, const char* const* argv)
{
    installStopSignals();
    const LinuxArguments arguments = readLinuxArguments(argc, argv);
    if (arguments.action == LinuxAction::ShowHelp) {
        // The help text names the program as it was invoked.
        std::fputs(usageText(argc > 0 && argv[0] ? argv[0] : "vantrelle").c_str(), stdout);
        return 0;
    }
    if (arguments.action == LinuxAction::ShowVersion) {
        std::printf("vantrelle %s\n", VANTRELLE_VERSION);
        return 0;
    }
    if (arguments.action == LinuxAction::BadArgument) {
        std::fprintf(stderr, "vantrelle: %s (see --help)\n", arguments.error.c_str());
        // Argument errors exit with 2, apart from the 0 of every other path.
        return 2;
    }

    if (verboseRequested(arguments.verbose, std::getenv("VANTRELLE_VERBOSE")))
        reportShowOnStandardError();

    SaverApp app;
    app.runMode = parseCommandLine(arguments.commandLine, app.parentWindow);
    readSettings();
    // For this run only: the dialog, which stores the settings, sees the file's own values.
    if (app.runMode != RunMode::Configure)
        applySettingOverrides(arguments.overrides, settings);
    const bool videoStarted = platform::startVideo();
    // Monitors are only looked up for full-screen modes and only once video has started.
    if (videoStarted && isFullScreen(app.runMode))
        enumerateMonitors(app);
    applyDesktopMode(settings, queryDesktopMode(videoStarted));
    applyPathDefault(settings, dataFolderFor(executableFolder()));
    computeDisplayGeometry(settings.Height, settings.WideScreen, settings.Width);
    // A folder that cannot be entered leaves the current one, so relative data names then resolve
    // from wherever the process started.
    enterFolder(settings.Path);
    dispatch(app, arguments.window);
    if (videoStarted)
        platform::stopVideo();
    return 0;
}
