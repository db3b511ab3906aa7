/*
 * Formats the verbose report lines and installs a scene listener whose two callbacks write them to
 * standard error. The callbacks build their lines with the same public functions that tests can
 * call.
 */
#include "app/show_report.h"

#include "scene/scene_events.h"

#include <cstdio>
#include <cstring>

namespace {

std::string reportLine(const char* what, const char* name, float sceneSeconds)
{
    char seconds[32];
    // Two decimals: 3.14159 seconds gives "3.14".
    std::snprintf(seconds, sizeof seconds, "%.2f", double(sceneSeconds));
    // A null name leaves the name empty, as in "world:  at 1.00 s".
    return std::string(what) + ": " + (name ? name : "") + " at " + seconds + " s";
}

void writeLine(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    // Flushed after each line so that a reader sees it as soon as it is written.
    std::fflush(stderr);
}

void onSceneLoaded(const char* archiveName, float sceneSeconds)
{
    writeLine(sceneReportLine(archiveName, sceneSeconds));
}

void onWorldSwitched(const char* worldName, float sceneSeconds)
{
    writeLine(worldReportLine(worldName, sceneSeconds));
}

}  // namespace

std::string sceneReportLine(const char* archiveName, float sceneSeconds)
{
    return reportLine("scene", archiveName, sceneSeconds);
}

std::string worldReportLine(const char* worldName, float sceneSeconds)
{
    return reportLine("world", worldName, sceneSeconds);
}

bool verboseRequested(bool option, const char* environmentValue)
{
    // The variable counts as on when it is set, non-empty and not exactly "0", so "00" and "false"
    // both turn the report on.
    return option || (environmentValue && *environmentValue && std::strcmp(environmentValue, "0") != 0);
}

void reportShowOnStandardError()
{
    SceneListener listener;
    listener.sceneLoaded = onSceneLoaded;
    listener.worldSwitched = onWorldSwitched;
    setSceneListener(listener);
}
