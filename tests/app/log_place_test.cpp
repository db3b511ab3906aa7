/*
 * Checks where the log file goes: each case gives LogPlaceFacts and the expected path. A writable
 * folder that is not installed data keeps a relative log.txt. Otherwise the log goes to an
 * absolute XDG state folder, else to home's .local/state; with neither, it falls back to log.txt.
 * Empty or relative XDG values count as unset, and an empty home counts as none.
 */
#include "app/log_place.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LogPlaceCase {
    const char* name;
    LogPlaceFacts facts;
    const char* want;
};

class LogFileFor : public ::testing::TestWithParam<LogPlaceCase> {};

TEST_P(LogFileFor, ChoosesThePathFolderOrTheStateFolder)
{
    // Both facts and expected path come from the same parameter, so a case needs no other setup.
    EXPECT_EQ(logFileFor(GetParam().facts), GetParam().want);
}

// The last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogFileFor,
    ::testing::Values(
        LogPlaceCase{"WritablePathKeepsIt", {true, false, "/state", "/home/ann"}, "log.txt"},
        LogPlaceCase{"ReadOnlyPathTakesXdgState", {false, false, "/state", "/home/ann"}, "/state/vantrelle/log.txt"},
        LogPlaceCase{"ReadOnlyPathWithoutXdg", {false, false, nullptr, "/home/ann"},
                     "/home/ann/.local/state/vantrelle/log.txt"},
        LogPlaceCase{"EmptyXdgIsUnset", {false, false, "", "/home/ann"}, "/home/ann/.local/state/vantrelle/log.txt"},
        LogPlaceCase{"RelativeXdgIsIgnored", {false, false, "state", "/home/ann"},
                     "/home/ann/.local/state/vantrelle/log.txt"},
        // Root can write an installed share folder; a log does not belong there all the same.
        LogPlaceCase{"InstalledDataEvenWhenWritable", {true, true, nullptr, "/root"},
                     "/root/.local/state/vantrelle/log.txt"},
        LogPlaceCase{"NoStateFolderAtAll", {false, true, nullptr, nullptr}, "log.txt"},
        LogPlaceCase{"EmptyHome", {false, false, nullptr, ""}, "log.txt"}),
    [](const ::testing::TestParamInfo<LogPlaceCase>& info) { return std::string(info.param.name); });

}  // namespace
