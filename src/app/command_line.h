#pragma once
// The host's command line: which run mode, and the window number after /c or /p.
#include "app/setting_options.h"
#include "app/show_window.h"

#include <cstdint>
#include <string>
#include <vector>

enum class RunMode : int32_t { Configure = 0, Preview = 1, FullScreen = 2, FullScreenT = 3 };

// Takes the full command line, program name included; parentWindow is 0 unless a number follows
// the configure or preview switch.
RunMode parseCommandLine(const std::string& full, int32_t& parentWindow);

// The full command line from argv: single spaces between the arguments, the program name in double
// quotes when it contains a space.
std::string joinCommandLine(int argc, const char* const* argv);

// The Linux conveniences, looked at before the host's switches: --help, --version, --window
// (a windowed show), --root and --window-id ID (the show in a screensaver host's window; also with
// one dash, as hosts write them; each alone means /s), --verbose (the show's scenes and worlds on
// stderr) and the settings options (setting_options.h).
enum class LinuxAction { Run, ShowHelp, ShowVersion, BadArgument };

struct LinuxArguments {
    LinuxAction action = LinuxAction::Run;
    ShowWindow window;
    bool verbose = false;
    std::vector<SettingOverride> overrides;  // in command-line order, every value already checked
    std::string error;                       // BadArgument: what was wrong, for standard error
    std::string commandLine;  // what parseCommandLine gets, the conveniences taken out
};

LinuxArguments readLinuxArguments(int argc, const char* const* argv);

// The --help text.
std::string usageText(const std::string& programName);
