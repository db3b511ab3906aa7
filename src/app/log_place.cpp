#include "app/log_place.h"

#include "app/data_folder.h"
#include "app/entry.h"
#include "core/log.h"
#include "core/settings.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr const char* logName = "log.txt";

bool isAbsolute(const char* folder) { return folder && folder[0] == '/'; }

// An empty result when there is no state folder to use.
std::string stateFolder(const LogPlaceFacts& facts)
{
    // Relative XDG folders are to be ignored.
    if (isAbsolute(facts.xdgStateHome))
        return facts.xdgStateHome;
    if (facts.home && *facts.home)
        return std::string(facts.home) + "/.local/state";
    return {};
}

bool samePlace(const std::string& a, const std::string& b)
{
    return !a.empty() && std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

}  // namespace

std::string logFileFor(const LogPlaceFacts& facts)
{
    if (facts.pathWritable && !facts.pathIsInstalledData)
        return logName;
    const std::string state = stateFolder(facts);
    return state.empty() ? std::string(logName) : state + "/vantrelle/" + logName;
}

void placeLog()
{
    LogPlaceFacts facts;
    facts.pathWritable = ::access(".", W_OK) == 0;
    facts.pathIsInstalledData = samePlace(settings.Path, installedDataFolder(executableFolder()));
    facts.xdgStateHome = std::getenv("XDG_STATE_HOME");
    facts.home = std::getenv("HOME");
    const std::filesystem::path file = logFileFor(facts);
    if (file.has_parent_path()) {
        std::error_code error;  // a folder that cannot be made leaves the log silent, as a read-only Path would
        std::filesystem::create_directories(file.parent_path(), error);
    }
    setLogFile(file.string());
}
