/*
 * Checks how the data folder is picked from the executable's folder. Each case gives that folder
 * and a set of archive paths, which are the only files the lookup can find. The result must be the
 * folder whose data.ssd exists. The cases expect this order: the executable's own folder first,
 * then the share folder beside its bin. When neither holds the archive, the executable's folder
 * comes back unchanged.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct DataFolderCase {
    const char* name;
    const char* executableFolder;
    std::set<std::string> files;  // the archives that exist
    const char* want;
};

class DataFolderFor : public ::testing::TestWithParam<DataFolderCase> {};

TEST_P(DataFolderFor, FindsTheFolderThatHoldsTheArchive)
{
    const DataFolderCase& c = GetParam();
    // The predicate answers only from the case's set, so nothing is read from disk; with an empty
    // set every lookup fails.
    const auto isFile = [&](const std::string& file) { return c.files.count(file) > 0; };
    EXPECT_EQ(dataFolderFor(c.executableFolder, isFile), c.want);
}

// The last lambda names each instance after the case, so a failure reads as e.g. TrailingSlash.
// UnknownExecutable shows that an empty folder yields an empty result, even though relative
// archive paths exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderFor,
    ::testing::Values(
        DataFolderCase{"BuildTree", "/src/build", {"/src/build/data.ssd"}, "/src/build"},
        DataFolderCase{"Installed", "/usr/bin", {"/usr/share/vantrelle/data.ssd"}, "/usr/share/vantrelle"},
        DataFolderCase{"InstalledUnderLocal", "/usr/local/bin", {"/usr/local/share/vantrelle/data.ssd"},
                       "/usr/local/share/vantrelle"},
        DataFolderCase{"StagedInADestdir", "/tmp/stage/usr/bin", {"/tmp/stage/usr/share/vantrelle/data.ssd"},
                       "/tmp/stage/usr/share/vantrelle"},
        DataFolderCase{"TrailingSlash", "/opt/v/bin/", {"/opt/v/share/vantrelle/data.ssd"}, "/opt/v/share/vantrelle"},
        DataFolderCase{"OwnFolderFirst", "/usr/bin", {"/usr/bin/data.ssd", "/usr/share/vantrelle/data.ssd"}, "/usr/bin"},
        DataFolderCase{"AnotherInstallsArchiveIsNotOurs", "/opt/a/bin", {"/usr/share/vantrelle/data.ssd"}, "/opt/a/bin"},
        DataFolderCase{"NoArchiveAnywhere", "/home/ann/bin", {}, "/home/ann/bin"},
        DataFolderCase{"UnknownExecutable", "", {"data.ssd", "../share/vantrelle/data.ssd"}, ""}),
    [](const ::testing::TestParamInfo<DataFolderCase>& info) { return std::string(info.param.name); });

// The expected folders are the parent of the given one plus share/vantrelle; for "/" the parent is
// "/" itself, giving "/share/vantrelle".
TEST(InstalledDataFolder, IsShareBesideBin)
{
    EXPECT_EQ(installedDataFolder("/usr/bin"), "/usr/share/vantrelle");
    EXPECT_EQ(installedDataFolder("/"), "/share/vantrelle");
}

}  // namespace
