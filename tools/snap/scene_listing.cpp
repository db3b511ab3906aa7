/*
 * Finds the scene scripts among archive entry names. sceneScriptsIn keeps the ".txt" entries that
 * sit directly in a scene folder. readsAsSceneScript opens an entry through the resource archive
 * and looks for a line starting with "scene", and sceneScriptsOf applies it to the candidates.
 * loadWorldsWithoutObjects fills the global environment list and world catalogue with an object
 * reader that reads nothing, so world names and folders are known without loading objects.
 */
#include "scene_listing.h"

#include "archive_scan.h"
#include "core/line_pattern.h"
#include "resources/archive_reader.h"
#include "resources/resource_file.h"
#include "scene/environment.h"
#include "scene/world_catalogue.h"

#include <algorithm>
#include <cctype>

namespace {

bool endsWithText(const std::string& name)
{
    // A name shorter than ".txt" cannot match. The suffix is compared without regard to case, so
    // "A.TXT" counts.
    if (name.size() < 4)
        return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".txt";
}

bool inFolder(const std::string& entry, const std::string& folder)
{
    // The entry must be strictly longer so the folder itself does not count. The prefix is
    // compared over the folder's length with entryNamesMatch, the archive's own rule for names.
    return entry.size() > folder.size() &&
           entryNamesMatch(entry.c_str(), uint32_t(folder.size()), folder.c_str(), uint32_t(folder.size()));
}

void readNoObjects(ObjectList&, const char*) {}

}  // namespace

bool archiveEntryNames(const std::string& archivePath, std::vector<std::string>& names, std::string& error)
{
    const ssdpack::ArchiveScan scan = ssdpack::scanArchive(archivePath);
    if (scan.status == ssdpack::ArchiveScan::Unreadable || scan.status == ssdpack::ArchiveScan::NotAnArchive) {
        error = scan.error;
        return false;
    }
    names.clear();
    for (const ssdpack::ScannedEntry& entry : scan.entries)
        names.push_back(entry.name);
    return true;
}

std::vector<std::string> sceneScriptsIn(const std::vector<std::string>& entryNames, const std::string& sceneDir)
{
    std::vector<std::string> scripts;
    for (const std::string& entry : entryNames) {
        if (!inFolder(entry, sceneDir) || !endsWithText(entry))
            continue;
        const std::string rest = entry.substr(sceneDir.size());
        // Entries in subfolders are left out, since the rest of "folder/sub/x.txt" still holds a
        // separator.
        if (rest.find_first_of("\\/") == std::string::npos)
            scripts.push_back(rest);
    }
    return scripts;
}

bool readsAsSceneScript(const std::string& entryName)
{
    ResourceFile file;
    file.open(entryName.c_str());
    char line[ResourceFile::lineCapacity];
    // Returns true at the first matching line, otherwise reads to the end and returns false.
    while (!file.atEnd()) {
        file.readLine(line);
        if (startsWith(line, "scene"))
            return true;
    }
    return false;
}

std::vector<std::string> sceneScriptsOf(const std::vector<std::string>& entryNames, const std::string& sceneDir)
{
    std::vector<std::string> scripts = sceneScriptsIn(entryNames, sceneDir);
    // Each candidate is opened by its full archive name, the folder followed by the script name.
    std::erase_if(scripts, [&](const std::string& name) { return !readsAsSceneScript(sceneDir + name); });
    return scripts;
}

void loadWorldsWithoutObjects()
{
    loadEnvironments(environmentList, "env.txt", readNoObjects);
    loadWorlds(worldCatalogue, environmentList, "worlds.txt", readNoObjects);
}
