/*
 * Finds the folder holding data.ssd. That is the executable's folder when it is unknown or holds
 * the archive, else the install's share folder found relative to it when that holds the archive,
 * and else the executable's folder again. The file test is passed in, so the choice can be checked
 * without a disk; the default test asks for a regular file and treats an error as absent.
 */
#include "app/data_folder.h"

#include <filesystem>

namespace {

constexpr const char* archiveName = "data.ssd";

std::string archiveIn(const std::string& folder) { return (std::filesystem::path(folder) / archiveName).string(); }

}  // namespace

std::string installedDataFolder(const std::string& executableFolder)
{
    return (std::filesystem::path(executableFolder) / ".." / "share" / "vantrelle").lexically_normal().string();
}

std::string dataFolderFor(const std::string& executableFolder, const std::function<bool(const std::string&)>& isFile)
{
    if (executableFolder.empty() || isFile(archiveIn(executableFolder)))
        return executableFolder;
    const std::string installed = installedDataFolder(executableFolder);
    return isFile(archiveIn(installed)) ? installed : executableFolder;
}

std::string dataFolderFor(const std::string& executableFolder)
{
    return dataFolderFor(executableFolder, [](const std::string& file) {
        std::error_code error;
        return std::filesystem::is_regular_file(file, error);
    });
}
