#pragma once
// Which scene scripts each world has: the archive's ".txt" entries right inside its scene folder.
#include <string>
#include <vector>

// The archive's entry names in archive order; false, with the reason, when it cannot be read.
bool archiveEntryNames(const std::string& archivePath, std::vector<std::string>& names, std::string& error);

// The names (without the folder) of the ".txt" entries directly in sceneDir, compared as the
// archive compares names.
std::vector<std::string> sceneScriptsIn(const std::vector<std::string>& entryNames, const std::string& sceneDir);

// Whether the entry has the line a scene script starts with (one beginning with "scene"), as
// object files kept beside the scripts do not.
bool readsAsSceneScript(const std::string& entryName);

// The scene scripts of the current archive in sceneDir: sceneScriptsIn, then readsAsSceneScript.
std::vector<std::string> sceneScriptsOf(const std::vector<std::string>& entryNames, const std::string& sceneDir);

// The environment list and the world catalogue as the saver reads them, without their objects:
// enough to name the worlds and their folders, and no GL needed.
void loadWorldsWithoutObjects();
