// Draws the show offscreen for a fixed number of frames in each world, starting at the world's
// first scene script, and prints the frame rate (of the fastest pass and over all passes), the CPU
// time per frame and the process's peak memory. The frames step 1/60 s of scene time each,
// whatever the drawing takes.
#include "kind_filter.h"
#include "offscreen_show.h"
#include "scene_listing.h"

#include "core/error_box.h"
#include "resources/resource_file.h"
#include "scene/world_catalogue.h"

#include <GL/gl.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int width = 1280;
constexpr int height = 720;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

struct PassFigures {
    double wallSeconds;
    double cpuSeconds;
};

// Each frame is finished before the next, as the saver's buffer swap would have it.
PassFigures timePass(int frames)
{
    const double cpuStart = cpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        OffscreenShow::step();
        glFinish();
    }
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
            cpuSeconds() - cpuStart};
}

// The scene is started afresh for every pass, so each pass draws the same frames. On a shared
// machine other work slows some passes down; the fastest pass is what the show itself costs.
void benchWorld(World& world, const std::string& scene, int frames, int passes)
{
    double bestWall = 0.0, totalWall = 0.0, totalCpu = 0.0;
    for (int pass = 0; pass < passes; ++pass) {
        if (!OffscreenShow::startScene(world, scene.c_str())) {
            std::printf("%-22s %s does not open\n", world.name, scene.c_str());
            return;
        }
        const PassFigures figures = timePass(frames);
        bestWall = pass == 0 ? figures.wallSeconds : std::min(bestWall, figures.wallSeconds);
        totalWall += figures.wallSeconds;
        totalCpu += figures.cpuSeconds;
    }
    const double drawn = double(frames) * passes;
    std::printf("%-22s %-16s %7.1f fps best  %7.1f fps mean  %7.2f ms CPU/frame  peak %7.1f MB\n", world.name,
                scene.c_str(), frames / bestWall, drawn / totalWall, 1000.0 * totalCpu / drawn, peakMegabytes());
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> positional;
    std::vector<std::string> without;
    bool everyScene = false;
    int passes = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--without" && i + 1 < argc)
            without.push_back(argv[++i]);
        else if (std::string(argv[i]) == "--passes" && i + 1 < argc)
            passes = std::atoi(argv[++i]);
        else if (std::string(argv[i]) == "--every-scene")
            everyScene = true;
        else
            positional.push_back(argv[i]);
    }
    const std::string archiveName = positional.size() > 0 ? positional[0] : VANTRELLE_DEFAULT_ARCHIVE;
    const char* archive = archiveName.c_str();
    const int frames = positional.size() > 1 ? std::atoi(positional[1].c_str()) : 600;
    const std::string onlyWorld = positional.size() > 2 ? positional[2] : "";
    if (frames <= 0 || passes <= 0 || positional.size() > 3) {
        std::fprintf(stderr, "usage: frame_bench [--every-scene] [--passes N] [--without KIND|NAME]... "
                             "[archive [frames [world]]]\n"
                             "KIND: sphere billboard flare flame mesh ps dust; NAME: an object's name\n");
        return 2;
    }
    keepLogOutOfCurrentFolder();
    setErrorBoxHandler([](const char* caption, const char* text) { std::fprintf(stderr, "%s: %s\n", caption, text); });
    std::vector<std::string> entries;
    std::string error;
    if (!archiveEntryNames(archive, entries, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    ResourceFile::setArchivePath(archive);
    OffscreenShow show(width, height);
    if (!show.ok()) {
        std::fprintf(stderr, "no OSMesa context\n");
        return 1;
    }
    const double loadStart = cpuSeconds();
    OffscreenShow::loadContent();
    for (const std::string& kind : without)
        removeKindOrName(kind);
    std::printf("archive %s; %d frames a world, %d passes, at %d x %d; loading %.2f s CPU, peak %.1f MB\n", archive,
                frames, passes, width, height, cpuSeconds() - loadStart, peakMegabytes());
    for (const std::string& kind : without)
        std::printf("without: %s\n", kind.c_str());
    if (worldCatalogue.empty())
        std::printf("no worlds in the archive\n");
    for (const auto& world : worldCatalogue) {
        if (!onlyWorld.empty() && onlyWorld != world->name)
            continue;
        const std::vector<std::string> scenes = sceneScriptsOf(entries, world->sceneDir);
        if (scenes.empty())
            std::printf("%-22s no scene scripts\n", world->name);
        else if (!everyScene)
            benchWorld(*world, scenes.front(), frames, passes);
        else
            for (const std::string& scene : scenes)
                benchWorld(*world, scene, frames, passes);
    }
    return 0;
}
