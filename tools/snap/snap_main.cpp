// vantrelle-snap: pictures of the show at chosen scene times, drawn offscreen by the saver's own
// loading, direction and frame code.
#include "offscreen_show.h"
#include "png_file.h"
#include "scene_listing.h"
#include "snap_options.h"

#include "core/error_box.h"
#include "resources/resource_file.h"
#include "scene/environment.h"
#include "scene/world_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

// The status for bad arguments, an unreadable archive, or an unknown world or scene, as the usage
// text lists.
constexpr int badArguments = 2;

// Error-box handler: sends error-box messages to stderr with the tool's prefix.
void printError(const char* caption, const char* text) { std::fprintf(stderr, "vantrelle-snap: %s: %s\n", caption, text); }

// Prints the message and hands back status, so callers can write return fail(...) in one step.
int fail(int status, const std::string& message)
{
    std::fprintf(stderr, "vantrelle-snap: %s\n", message.c_str());
    return status;
}

// Worlds are read without objects, so listing needs no GL context; each world's scripts are
// filtered by content through sceneScriptsOf.
int listWorlds(const std::vector<std::string>& entries)
{
    loadWorldsWithoutObjects();
    for (const auto& world : worldCatalogue) {
        std::printf("%s  %s\n", world->name, world->sceneDir);
        for (const std::string& script : sceneScriptsOf(entries, world->sceneDir))
            std::printf("  %s\n", script.c_str());
    }
    return 0;
}

// Names the world and its script before the whole content is loaded, so a typing error fails fast.
bool checkWorldAndScene(const SnapOptions& options, std::string& error)
{
    loadWorldsWithoutObjects();
    const World* world = findWorld(worldCatalogue, options.world.c_str());
    // Without a world the script probe below is skipped, and error keeps the world message.
    if (!world)
        error = "no world '" + options.world + "' in " + options.archive + " (see --list)";
    ResourceFile script;
    // The script must open with a result of 1; otherwise the message gives its full archive name.
    if (world && script.open(sceneEntryName(*world, options.scene.c_str()).c_str()) != 1)
        error = "world " + options.world + " has no scene script '" + sceneEntryName(*world, options.scene.c_str()) +
                "' (see --list)";
    // Cleared so the full loading that follows does not add to the object-less worlds read here.
    worldCatalogue.clear();
    environmentList.clear();
    return error.empty();
}

// The first frame shows the scene's start; each further one is 1/60 s later.
int drawPictures(const SnapOptions& options, OffscreenShow& show)
{
    // The times are visited in increasing order while each picture keeps its own index.
    // stable_sort keeps equal times in the order they were given.
    std::vector<size_t> order(options.times.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return options.times[a] < options.times[b]; });
    long framesDrawn = 0;
    // A zero-length step draws the scene's opening frame, so time 0 shows the start.
    OffscreenShow::step(0.0);
    for (size_t index : order) {
        // Rounds to the nearest 1/60 s frame: 1.0 s gives frame 60, and 0.01 s gives frame 1
        // because 0.6 rounds up.
        const long frame = std::lround(options.times[index] / OffscreenShow::frameSeconds);
        // Only the frames between the previous time and this one are drawn; a repeated time draws
        // none and writes the same frame again.
        for (; framesDrawn < frame; ++framesDrawn)
            OffscreenShow::step();
        // The name uses the time as typed: with prefix snap, a time of "2.50" writes
        // snap-2.50.png.
        const std::string path = options.outPrefix + "-" + options.timeTexts[index] + ".png";
        if (!writePng(path, show.width(), show.height(), show.rgbRowsFromTop()))
            return fail(1, "cannot write " + path);
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

int snap(const SnapOptions& options)
{
    std::string error;
    if (!checkWorldAndScene(options, error))
        return fail(badArguments, error);
    // Created only after the cheap name check passes; ok() is false when no OSMesa context could
    // be made current.
    OffscreenShow show(options.width, options.height);
    if (!show.ok())
        return fail(1, "no offscreen OpenGL context (OSMesa)");
    OffscreenShow::loadContent();
    // Looked up again because loadContent filled the catalogue afresh after checkWorldAndScene
    // emptied it.
    World* world = findWorld(worldCatalogue, options.world.c_str());
    if (!world || !OffscreenShow::startScene(*world, options.scene.c_str()))
        return fail(badArguments, "the scene script went missing while loading");
    return drawPictures(options, show);
}

}  // namespace

int main(int argc, char** argv)
{
    SnapOptions options;
    std::string error;
    const SnapCommand command = parseSnapOptions(argc, argv, options, error);
    if (command == SnapCommand::Help) {
        std::fputs(snapUsage().c_str(), stdout);
        return 0;
    }
    if (command == SnapCommand::Bad)
        return fail(badArguments, error + " (see --help)");
    // Runs before the error handler and the archive are set up, as the helper must come before
    // anything logs.
    keepLogOutOfCurrentFolder();
    setErrorBoxHandler(printError);
    // Set before the entry scan and before anything opens resources through ResourceFile.
    ResourceFile::setArchivePath(options.archive.c_str());
    std::vector<std::string> entries;
    if (!archiveEntryNames(options.archive, entries, error))
        return fail(badArguments, error);
    // The archive was already scanned for both commands, so an unreadable one fails before any
    // world is loaded.
    return command == SnapCommand::List ? listWorlds(entries) : snap(options);
}
