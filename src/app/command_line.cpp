/*
 * Turns the process's arguments into a host-style command line and reads the run mode from it.
 * readLinuxArguments walks argv once. It takes the Linux options (help, version, window choice,
 * verbose and the setting options) into a LinuxArguments and keeps every other argument in order.
 * joinArguments rejoins the kept arguments into the string that parseCommandLine later scans for
 * its one switch and window number. A bad argument outranks --help, which outranks --version, and
 * only the first error message is kept; usageText builds the help text with one padded line per
 * setting option.
 */
#include "app/command_line.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Index just past the program name: a quoted name up to its closing quote, else up to one space.
size_t skipProgramName(const std::string& text)
{
    // A quoted name ends just past its closing quote, so for "my saver" /s this returns 10; an
    // unclosed quote swallows the whole text, leaving no switch to find.
    if (!text.empty() && text[0] == '"') {
        const size_t quote = text.find('"', 1);
        return quote == std::string::npos ? text.size() : quote + 1;
    }
    // An unquoted name ends at the first space, so for saver /p 7 scanning starts at 6; a name
    // with no space leaves nothing to scan.
    const size_t space = text.find(' ');
    return space == std::string::npos ? text.size() : space + 1;
}

// The first decimal number at or after `from`. Window numbers fit in 32 bits; longer digit runs wrap
// rather than overflow.
bool findWindowNumber(const std::string& text, size_t from, int32_t& number)
{
    while (from < text.size() && !isDigit(text[from])) ++from;
    // Without a digit the output is left untouched, which keeps the 0 that parseCommandLine put
    // there.
    if (from >= text.size()) return false;
    uint32_t value = 0;
    // The unsigned arithmetic wraps modulo 2^32 and the cast reinterprets the result, so
    // 3000000000 becomes -1294967296.
    for (; from < text.size() && isDigit(text[from]); ++from) value = value * 10u + uint32_t(text[from] - '0');
    number = int32_t(value);
    return true;
}

std::string joinArguments(const std::vector<std::string>& arguments)
{
    std::string line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) line += ' ';
        // Only the program name is quoted, in the form skipProgramName reads back; spaces inside
        // later arguments become separators in the joined line.
        const bool quote = i == 0 && arguments[i].find(' ') != std::string::npos;
        line += quote ? '"' + arguments[i] + '"' : arguments[i];
    }
    return line;
}

std::string settingOptionsHelp()
{
    std::string text;
    for (const SettingOption& option : settingOptions()) {
        std::string usage = std::string("  ") + option.name;
        if (option.valueName)
            usage += std::string(" ") + option.valueName;
        // Pads to column 30 but always leaves at least one space: a 15-character usage gets 15
        // spaces and a 35-character one gets 1.
        usage.resize(std::max<size_t>(usage.size() + 1, 30), ' ');
        text += usage + option.help + "\n";
    }
    return text;
}

}  // namespace

RunMode parseCommandLine(const std::string& full, int32_t& parentWindow)
{
    parentWindow = 0;
    // The first '/' or '-' after the program name counts wherever it sits, so in saver /c:1234 the
    // switch is found at 6 and its letter is c.
    const size_t switchAt = full.find_first_of("/-", skipProgramName(full));
    // No switch at all means the configuration dialog with no owner window.
    if (switchAt == std::string::npos) return RunMode::Configure;
    const size_t letterAt = switchAt + 1;
    // A switch character at the very end reads as '\0' and so falls to full screen.
    const char letter = letterAt < full.size() ? full[letterAt] : '\0';
    switch (letter) {
    case 'C':
    case 'c':
        // Non-digits are skipped, so the number may follow directly, after a colon or after
        // spaces: /c:1234, /c1234 and /c 1234 all give 1234.
        findWindowNumber(full, letterAt + 1, parentWindow);
        return RunMode::Configure;
    case 'P':
    case 'p':
        findWindowNumber(full, letterAt + 1, parentWindow);
        return RunMode::Preview;
    case 'T':
    case 't':
        return RunMode::FullScreenT;
    // Any other letter, s included, runs full screen.
    default:
        return RunMode::FullScreen;
    }
}

std::string joinCommandLine(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    // A null entry ends the list even when argc counts further.
    for (int i = 0; i < argc && argv[i]; ++i) arguments.emplace_back(argv[i]);
    return joinArguments(arguments);
}

namespace {

void reject(LinuxArguments& result, const std::string& error)
{
    // Keeps the first error, so a later bad argument cannot replace its message.
    if (result.action == LinuxAction::BadArgument)
        return;
    result.action = LinuxAction::BadArgument;
    result.error = error;
}

// "--name value" or "--name=value": the value, taking the next argument when needed; none when
// it is missing.
std::optional<std::string> optionValue(std::string_view argument, size_t nameLength, int& i, int argc,
                                       const char* const* argv)
{
    // A longer argument carries its value after the name and the '=' that optionName cut at:
    // --level=2 with nameLength 7 yields 2.
    if (argument.size() > nameLength)
        return std::string(argument.substr(nameLength + 1));
    // Otherwise the next argument is the value whatever it looks like, and i advances so the
    // caller's loop does not read it again.
    if (i + 1 < argc && argv[i + 1])
        return std::string(argv[++i]);
    return std::nullopt;
}

// The option's name: the argument up to an '=' when it starts with "--".
std::string_view optionName(std::string_view argument)
{
    const size_t equals = argument.find('=');
    // Only double-dash arguments are split, at the first '=': --a=b=c gives --a, while
    // -window-id=5 stays whole.
    return argument.starts_with("--") && equals != std::string_view::npos ? argument.substr(0, equals) : argument;
}

// Checks the value by applying it to a throwaway Settings, so the real settings change only later,
// when the collected overrides are applied.
void readSettingOption(const SettingOption& option, std::string_view argument, int& i, int argc,
                       const char* const* argv, LinuxArguments& result)
{
    const std::string name = option.name;
    std::string value;
    if (option.valueName) {
        const auto given = optionValue(argument, name.size(), i, argc, argv);
        if (!given)
            return reject(result, name + " needs a value: " + option.accepts);
        value = *given;
    } else if (argument.size() > name.size()) {
        return reject(result, name + " takes no value");
    }
    Settings scratch;
    if (!option.apply(scratch, value))
        return reject(result, name + " takes " + option.accepts + ", not '" + value + "'");
    // The override holds a pointer to the option, so the option must outlive the result.
    result.overrides.push_back(SettingOverride{&option, value});
}

void readWindowId(std::string_view argument, size_t nameLength, int& i, int argc, const char* const* argv,
                  LinuxArguments& result)
{
    const auto given = optionValue(argument, nameLength, i, argc, argv);
    // A missing value and an unparsable one give the same message, with the missing one quoted as
    // ''.
    const auto id = given ? parseWindowId(*given) : std::nullopt;
    if (!id)
        return reject(result, "--window-id takes an X window id, decimal or 0x hexadecimal, not '" +
                                  given.value_or("") + "'");
    // The false marks a given window rather than the root one.
    result.window = ShowWindow{ShowWindowKind::Host, false, *id};
}

}  // namespace

LinuxArguments readLinuxArguments(int argc, const char* const* argv)
{
    LinuxArguments result;
    std::vector<std::string> kept;
    // Stops at a null entry like joinCommandLine; i may also jump ahead inside readWindowId and
    // readSettingOption when they take the next argument as a value.
    for (int i = 0; i < argc && argv[i]; ++i) {
        const std::string_view argument = argv[i];
        const std::string_view name = optionName(argument);
        if (i == 0) {
            // The program name is always kept, even when it looks like an option.
            kept.emplace_back(argument);
        } else if (argument == "--help") {
            // --help replaces --version whichever comes first; only an error outranks it.
            if (result.action != LinuxAction::BadArgument) result.action = LinuxAction::ShowHelp;
        } else if (argument == "--version") {
            if (result.action == LinuxAction::Run) result.action = LinuxAction::ShowVersion;
        } else if (argument == "--window") {
            // The window choices overwrite one another, so the last one given wins.
            result.window = ShowWindow{ShowWindowKind::Windowed};
        } else if (argument == "--root" || argument == "-root") {
            result.window = ShowWindow{ShowWindowKind::Host, true, 0};
        } else if (name == "--window-id" || argument == "-window-id") {
            readWindowId(argument, name.size(), i, argc, argv, result);
        } else if (argument == "--verbose") {
            result.verbose = true;
        } else if (const SettingOption* option = findSettingOption(name)) {
            readSettingOption(*option, argument, i, argc, argv, result);
        } else {
            // Everything unrecognised, such as /p 1234, is passed on to parseCommandLine in its
            // order.
            kept.emplace_back(argument);
        }
    }
    // With no argv at all a name is supplied, so parseCommandLine still has a program name to
    // skip.
    if (kept.empty()) kept.emplace_back("vantrelle");
    // A window choice with no host switch means the show: saver --root becomes saver /s, while
    // saver --window /p 5 keeps its /p.
    if (result.window.kind != ShowWindowKind::FullScreen && kept.size() == 1) kept.emplace_back("/s");
    result.commandLine = joinArguments(kept);
    return result;
}

std::string usageText(const std::string& programName)
{
    return "Usage: " + programName + " [switch]\n"
           "  /s          run the show full screen (also any other letter, and /t)\n"
           "  /c[:N]      show the configuration dialog, owned by X11 window N\n"
           "  /p N        draw the preview into X11 window N\n"
           "  (none)      show the configuration dialog\n"
           "  --window    run the show in a window instead of full screen\n"
           "  --root      run the show in the root window, or in the window $XSCREENSAVER_WINDOW\n"
           "              names (as screensaver hosts run it; the host ends it with SIGTERM)\n"
           "  --window-id ID\n"
           "              run the show in X window ID (decimal or 0x hexadecimal)\n"
           "  --verbose   report on standard error each scene script read and each world\n"
           "              switched to, with the scene clock, as lines like\n"
           "                scene: blue\\scene2.txt at 0.00 s\n"
           "                world: green_galaxy at 0.00 s\n"
           "              (also when VANTRELLE_VERBOSE=1)\n"
           "  --help      show this text\n"
           "  --version   show the version\n"
           "Switches may start with '/' or '-'.\n"
           "Settings for this run only (the settings file is left as it is):\n" +
           settingOptionsHelp();
}
