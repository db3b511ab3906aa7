#pragma once
// Where the program's data.ssd lives when the settings name no Path.
#include <functional>
#include <string>

// The share/vantrelle folder of an install whose programs are in executableFolder (its bin/).
std::string installedDataFolder(const std::string& executableFolder);

// The folder holding data.ssd for a program in executableFolder: that folder itself when the archive
// is there (a build tree), else installedDataFolder when it is there (an install, wherever its prefix
// and DESTDIR put it), else the executable's folder. isFile answers for a full file name.
std::string dataFolderFor(const std::string& executableFolder, const std::function<bool(const std::string&)>& isFile);

// The same over the real file system.
std::string dataFolderFor(const std::string& executableFolder);
