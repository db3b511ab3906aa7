/*
 * Tests the Linux command-line reader. It covers window-id parsing, the switches that choose
 * fullscreen, windowed or host-window mode, and how a root request takes its window from the
 * environment. It also covers the setting options that override defaults, their error messages and
 * the help text. Every argv goes through read into readLinuxArguments, and the tests check the
 * resulting action, window, rebuilt command line, overrides or error. Overrides become Settings
 * only through applySettingOverrides.
 */
#include "app/command_line.h"
#include "app/setting_options.h"
#include "app/show_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// readLinuxArguments takes a full argv, so a program name is put in front as argv[0]. The vector
// is taken by value, so the caller's list stays as it was; its pointers are string literals and
// outlive the call.
LinuxArguments read(std::vector<const char*> argv)
{
    argv.insert(argv.begin(), "vantrelle");
    return readLinuxArguments(int(argv.size()), argv.data());
}

TEST(WindowId, DecimalOrHexadecimalAndNeverZero)
{
    struct Case {
        const char* text;
        std::optional<uint32_t> id;
    };
    // Both bases reach the full 32-bit range, since 4294967295 and 0xffffffff are accepted. Zero
    // in either base gives nullopt, and so do one past the range, signs, a leading space, trailing
    // junk and a bare "0x". An upper-case "0X" prefix is accepted.
    const Case cases[] = {
        {"4194311", 4194311u}, {"0x400007", 0x400007u}, {"0X1f", 0x1Fu}, {"4294967295", 4294967295u},
        {"0xffffffff", 0xFFFFFFFFu}, {"0", std::nullopt}, {"0x0", std::nullopt}, {"", std::nullopt},
        {"0x", std::nullopt}, {"12ab", std::nullopt}, {"-5", std::nullopt}, {"4294967296", std::nullopt},
        {"0x100000000", std::nullopt}, {" 12", std::nullopt}, {"0x-1", std::nullopt},
    };
    // Streaming the text makes a failing case name its input.
    for (const Case& test : cases)
        EXPECT_EQ(parseWindowId(test.text), test.id) << test.text;
}

TEST(HostSwitches, PickTheWindowTheShowRunsIn)
{
    struct Case {
        std::vector<const char*> argv;
        ShowWindow window;
        const char* commandLine;
    };
    // Each row holds the switches, the ShowWindow they must produce and the rebuilt command line.
    // The ShowWindow fields are kind, root flag and host window id. Host switches rebuild as "/s"
    // unless an explicit "/t" follows. "/s" alone gives FullScreen, and "--window" gives Windowed.
    const Case cases[] = {
        {{"/s"}, {ShowWindowKind::FullScreen, false, 0}, "vantrelle /s"},
        {{"--root"}, {ShowWindowKind::Host, true, 0}, "vantrelle /s"},
        {{"-root"}, {ShowWindowKind::Host, true, 0}, "vantrelle /s"},
        {{"--window-id", "0x400007"}, {ShowWindowKind::Host, false, 0x400007}, "vantrelle /s"},
        {{"--window-id=4194311"}, {ShowWindowKind::Host, false, 4194311}, "vantrelle /s"},
        {{"-window-id", "77"}, {ShowWindowKind::Host, false, 77}, "vantrelle /s"},
        {{"--root", "/t"}, {ShowWindowKind::Host, true, 0}, "vantrelle /t"},
        // The last word wins.
        {{"--window", "--root"}, {ShowWindowKind::Host, true, 0}, "vantrelle /s"},
        {{"--root", "--window"}, {ShowWindowKind::Windowed, false, 0}, "vantrelle /s"},
    };
    for (const Case& test : cases) {
        const LinuxArguments parsed = read(test.argv);
        EXPECT_EQ(parsed.action, LinuxAction::Run) << test.commandLine;
        EXPECT_EQ(parsed.window, test.window) << test.argv[0];
        EXPECT_EQ(parsed.commandLine, test.commandLine) << test.argv[0];
    }
}

// Only a root Host window takes its id from the environment text. Null or unparsable text leaves
// 0, and decimal and 0x forms both parse. A window named by --window-id, or a default ShowWindow,
// comes back equal to what went in.
TEST(HostSwitches, RootTakesTheWindowTheHostNamesInItsEnvironment)
{
    const ShowWindow root{ShowWindowKind::Host, true, 0};
    EXPECT_EQ(resolveRootWindow(root, nullptr).hostWindow, 0u);
    EXPECT_EQ(resolveRootWindow(root, "0x2a00003").hostWindow, 0x2a00003u);
    EXPECT_EQ(resolveRootWindow(root, "44040195").hostWindow, 44040195u);
    EXPECT_EQ(resolveRootWindow(root, "garbage").hostWindow, 0u);
    // --window-id is the host's word; the environment does not change it.
    const ShowWindow given{ShowWindowKind::Host, false, 99};
    EXPECT_EQ(resolveRootWindow(given, "0x2a00003"), given);
    EXPECT_EQ(resolveRootWindow(ShowWindow{}, "0x2a00003"), ShowWindow{});
}

// Each option's effect on the defaults, as one table: the option's words and the field that differs.
TEST(SettingOptions, EachOverridesItsSetting)
{
    struct Case {
        std::vector<const char*> argv;
        void (*expect)(Settings& values);  // what the options make of the defaults
    };
    // Pairs like --no-clock then --clock expect the defaults, so a later option cancels an earlier
    // one. --speed maps normal, fast and fastest to TimeScale 0, 1 and 2. The last row mixes a
    // host switch among the options.
    const Case cases[] = {
        {{"--no-clock"}, [](Settings& s) { s.ShowClock = false; }},
        {{"--no-clock", "--clock"}, [](Settings&) {}},
        {{"--fps"}, [](Settings& s) { s.ShowFPS = true; }},
        {{"--fps", "--no-fps"}, [](Settings&) {}},
        {{"--no-widescreen"}, [](Settings& s) { s.WideScreen = false; }},
        {{"--no-music"}, [](Settings& s) { s.EnableMusic = false; }},
        {{"--no-music", "--music"}, [](Settings&) {}},
        {{"--volume", "35"}, [](Settings& s) { s.Volume = 35; }},
        {{"--volume=0"}, [](Settings& s) { s.Volume = 0; }},
        {{"--speed", "fast"}, [](Settings& s) { s.TimeScale = 1; }},
        {{"--speed=fastest"}, [](Settings& s) { s.TimeScale = 2; }},
        {{"--speed", "fastest", "--speed", "normal"}, [](Settings& s) { s.TimeScale = 0; }},
        {{"--no-galaxy"}, [](Settings& s) { s.Galaxy = false; }},
        {{"--mouse-exit"}, [](Settings& s) { s.MouseExit = true; }},
        {{"--mouse-exit", "--no-mouse-exit"}, [](Settings&) {}},
        {{"--fps", "/s", "--volume", "7"}, [](Settings& s) { s.ShowFPS = true; s.Volume = 7; }},
    };
    for (const Case& test : cases) {
        const LinuxArguments parsed = read(test.argv);
        ASSERT_EQ(parsed.action, LinuxAction::Run) << test.argv[0] << ": " << parsed.error;
        // Both values and expected start from the Settings defaults, so only the fields the row's
        // lambda sets may differ.
        Settings values;
        // A false return stops this case before the comparison, since the values would then mean
        // nothing.
        ASSERT_TRUE(applySettingOverrides(parsed.overrides, values)) << test.argv[0];
        Settings expected;
        test.expect(expected);
        EXPECT_EQ(values, expected) << test.argv[0];
    }
    // The options leave the host's switches alone.
    EXPECT_EQ(read({"--fps", "/p", "5678", "--no-music"}).commandLine, "vantrelle /p 5678");
    // With no host switch the rebuilt command line is the bare program name.
    EXPECT_EQ(read({"--no-galaxy"}).commandLine, "vantrelle");
}

TEST(SettingOptions, ABadValueIsAnErrorNamingTheOption)
{
    struct Case {
        std::vector<const char*> argv;
        const char* error;
    };
    // Messages quote the offending text in single quotes. A missing --volume value has its own
    // wording, while a missing --window-id value is quoted as empty. 'Fast' is rejected, so values
    // are case-sensitive, and a flag like --fps rejects an attached value.
    const Case cases[] = {
        {{"--volume", "101"}, "--volume takes a number from 0 to 100, not '101'"},
        {{"--volume", "loud"}, "--volume takes a number from 0 to 100, not 'loud'"},
        {{"--volume=-1"}, "--volume takes a number from 0 to 100, not '-1'"},
        {{"--volume"}, "--volume needs a value: a number from 0 to 100"},
        {{"--speed", "slow"}, "--speed takes normal, fast or fastest, not 'slow'"},
        {{"--speed", "Fast"}, "--speed takes normal, fast or fastest, not 'Fast'"},
        {{"--fps=1"}, "--fps takes no value"},
        {{"--window-id", "zero"}, "--window-id takes an X window id, decimal or 0x hexadecimal, not 'zero'"},
        {{"--window-id"}, "--window-id takes an X window id, decimal or 0x hexadecimal, not ''"},
        // The first fault is the one reported, and --help does not hide it.
        {{"--speed", "slow", "--volume", "500", "--help"}, "--speed takes normal, fast or fastest, not 'slow'"},
    };
    for (const Case& test : cases) {
        const LinuxArguments parsed = read(test.argv);
        EXPECT_EQ(parsed.action, LinuxAction::BadArgument) << test.argv[0];
        EXPECT_EQ(parsed.error, test.error);
    }
}

TEST(SettingOptions, HelpListsEveryOption)
{
    // Each option name must appear after two spaces and before a space, i.e. as the start of an
    // indented entry. An option added to settingOptions without a help line fails here.
    const std::string help = usageText("vantrelle");
    for (const SettingOption& option : settingOptions())
        EXPECT_NE(help.find(std::string("  ") + option.name + ' '), std::string::npos) << option.name;
    // Also checks words outside the settings table: the host switches, the environment variable
    // root reads, and the value forms of --volume and --speed.
    for (const char* word : {"--root", "--window-id ID", "XSCREENSAVER_WINDOW", "--volume N", "normal|fast|fastest"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

}  // namespace
