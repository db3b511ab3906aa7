/*
 * Tests parseCommandLine on a table of whole command lines, checking the run mode and the parent
 * window number it writes; joinCommandLine, whose quoting must let its output parse back; and
 * readLinuxArguments, which takes the Linux-only options out of argv before the remaining
 * arguments are joined into a host command line.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct CommandLineCase {
    const char* line;
    RunMode mode;
    int32_t parentWindow;
};

// The first switch found wins: "/C 77 /p 5" configures with 77. After an unquoted name is cut at
// its first space, the rest is searched as is: "saver\\vantrelle-t.scr /s" meets "-t" before "/s",
// and "saver/vantrelle /c" meets the unknown "/v", which, like "-x" or a lone slash, runs full
// screen. No switch at all configures.
const CommandLineCase commandLineCases[] = {
    // A quoted program name is skipped whole, spaces and minus signs included.
    {"\"C:\\Program Files\\star-saver - v2\\vantrelle.scr\" /S", RunMode::FullScreen, 0},
    {"\"/opt/my saver/vantrelle-x\" /c:42", RunMode::Configure, 42},
    {"vantrelle /c:1234", RunMode::Configure, 1234},
    {"vantrelle -c", RunMode::Configure, 0},
    {"vantrelle /C 77 /p 5", RunMode::Configure, 77},
    {"vantrelle /cx", RunMode::Configure, 0},
    {"vantrelle /p 5678", RunMode::Preview, 5678},
    {"vantrelle -P:31", RunMode::Preview, 31},
    {"vantrelle /p", RunMode::Preview, 0},
    {"vantrelle /t", RunMode::FullScreenT, 0},
    {"vantrelle -T", RunMode::FullScreenT, 0},
    {"vantrelle /s", RunMode::FullScreen, 0},
    {"vantrelle -x", RunMode::FullScreen, 0},
    {"vantrelle -s 5", RunMode::FullScreen, 0},
    {"vantrelle /", RunMode::FullScreen, 0},
    {"vantrelle", RunMode::Configure, 0},
    {"vantrelle ", RunMode::Configure, 0},
    {"vantrelle settings please", RunMode::Configure, 0},
    {"", RunMode::Configure, 0},
    // An unquoted name is cut at its first space: what follows is searched for the switch.
    {"C:\\my saver\\vantrelle-t.scr /s", RunMode::FullScreenT, 0},
    {"C:\\my saver\\star-c\\vantrelle.scr /p 9", RunMode::Configure, 9},
    {"/opt/my saver/vantrelle /c", RunMode::FullScreen, 0},
    // A quote that never closes swallows the whole line.
    {"\"/opt/vantrelle /s", RunMode::Configure, 0},
    {"\"\"/s", RunMode::FullScreen, 0},
    // Window numbers are taken as they come; an over-long one wraps instead of overflowing.
    {"vantrelle /c:99999999999", RunMode::Configure, 1215752191},
    {"vantrelle /p -12", RunMode::Preview, 12},
};

// The over-long number wraps modulo 2^32: 99999999999 − 23 × 4294967296 = 1215752191; in "/p -12"
// the minus sign is skipped.
TEST(CommandLine, ParsesEveryCase)
{
    for (const auto& test : commandLineCases) {
        // Starts at -1 so each case shows that the parser writes the window number, 0 included,
        // rather than leaving it.
        int32_t parentWindow = -1;
        EXPECT_EQ(parseCommandLine(test.line, parentWindow), test.mode) << test.line;
        EXPECT_EQ(parentWindow, test.parentWindow) << test.line;
    }
}

TEST(CommandLine, JoinQuotesOnlyAProgramNameWithSpaces)
{
    const char* spaced[] = {"/opt/my saver/vantrelle-x", "/c:12"};
    EXPECT_EQ(joinCommandLine(2, spaced), "\"/opt/my saver/vantrelle-x\" /c:12");
    const char* plain[] = {"vantrelle", "/p", "5678"};
    EXPECT_EQ(joinCommandLine(3, plain), "vantrelle /p 5678");
    EXPECT_EQ(joinCommandLine(0, plain), "");

    int32_t parentWindow = 0;
    // The joined line parses back: the quoted name is skipped whole and "/c:12" configures with
    // window 12.
    EXPECT_EQ(parseCommandLine(joinCommandLine(2, spaced), parentWindow), RunMode::Configure);
    EXPECT_EQ(parentWindow, 12);
}

TEST(CommandLine, LinuxConveniencesComeOutBeforeTheHostSwitches)
{
    struct Case {
        std::vector<const char*> argv;
        LinuxAction action;
        bool windowed;
        bool verbose;
        const char* commandLine;
    };
    // "--help" wins over "--version" in either order; "--window" with no switch adds "/s" to the
    // joined line, and the options themselves never appear in it; argv[0] is taken as the program
    // name even when it looks like an option.
    const Case cases[] = {
        {{"vantrelle", "/s"}, LinuxAction::Run, false, false, "vantrelle /s"},
        {{"vantrelle", "--help"}, LinuxAction::ShowHelp, false, false, "vantrelle"},
        {{"vantrelle", "--version", "--help"}, LinuxAction::ShowHelp, false, false, "vantrelle"},
        {{"vantrelle", "--version"}, LinuxAction::ShowVersion, false, false, "vantrelle"},
        {{"vantrelle", "--window"}, LinuxAction::Run, true, false, "vantrelle /s"},
        {{"/opt/my saver/vantrelle", "--window", "/t"}, LinuxAction::Run, true, false, "\"/opt/my saver/vantrelle\" /t"},
        {{"vantrelle", "/c", "--window"}, LinuxAction::Run, true, false, "vantrelle /c"},
        {{"vantrelle", "--verbose", "/s"}, LinuxAction::Run, false, true, "vantrelle /s"},
        {{"vantrelle", "--window", "--verbose"}, LinuxAction::Run, true, true, "vantrelle /s"},
        // --verbose alone picks no run mode: no switch still configures.
        {{"vantrelle", "--verbose"}, LinuxAction::Run, false, true, "vantrelle"},
        // Only the program name itself may look like an option.
        {{"--help"}, LinuxAction::Run, false, false, "--help"},
    };
    for (const auto& test : cases) {
        const LinuxArguments parsed = readLinuxArguments(int(test.argv.size()), test.argv.data());
        EXPECT_EQ(parsed.action, test.action) << test.commandLine;
        EXPECT_EQ(parsed.window.kind == ShowWindowKind::Windowed, test.windowed) << test.commandLine;
        EXPECT_EQ(parsed.verbose, test.verbose) << test.commandLine;
        EXPECT_EQ(parsed.commandLine, test.commandLine);
    }
    // The usage text must name both options and the environment variable.
    for (const char* option : {"--window", "--verbose", "VANTRELLE_VERBOSE"})
        EXPECT_NE(usageText("vantrelle").find(option), std::string::npos) << option;
}

}  // namespace
