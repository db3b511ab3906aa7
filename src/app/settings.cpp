/*
 * Reads and writes the settings file as name=value lines. One table maps each numeric name to
 * either a bool or a uint32_t member of Settings. Reading starts from the defaults and applies
 * every line it can parse. Writing replaces only the lines the table owns and keeps the rest of
 * the file as it stood. Path is read but never written, and the file's location comes from
 * environment variables, falling back to the home folder.
 */
#include "app/settings.h"

#include "app/settings_file.h"

#include <cstdlib>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>

namespace {

// One row per numeric value, in the order a write stores them.
struct NumericValue {
    const char* name;
    // Exactly one of flag and number is set in each row; reading and writing choose the member by
    // which one is non-null.
    bool Settings::*flag;
    uint32_t Settings::*number;
};

constexpr NumericValue numericValues[] = {
    {"ShowClock", &Settings::ShowClock, nullptr},
    {"Hrs12", &Settings::Hrs12, nullptr},
    {"EnableMusic", &Settings::EnableMusic, nullptr},
    {"UseDesktop", &Settings::UseDesktop, nullptr},
    {"ShowFlame", &Settings::ShowFlame, nullptr},
    {"DefGamma", &Settings::DefGamma, nullptr},
    {"Width", nullptr, &Settings::Width},
    {"Height", nullptr, &Settings::Height},
    {"Depth", nullptr, &Settings::Depth},
    {"Volume", nullptr, &Settings::Volume},
    {"TimeScale", nullptr, &Settings::TimeScale},
    {"Gamma", nullptr, &Settings::Gamma},
    {"Galaxy", &Settings::Galaxy, nullptr},
    {"VSync", &Settings::VSync, nullptr},
    {"MouseExit", &Settings::MouseExit, nullptr},
    {"WideScreen", &Settings::WideScreen, nullptr},
    {"ShowFPS", &Settings::ShowFPS, nullptr},
};

constexpr const char* pathName = "Path";
// A TimeScale read above this falls back to 0.
constexpr uint32_t largestTimeScale = 3;

// Names compare without regard to case, as the values did in the registry.
bool sameName(std::string_view a, const char* b)
{
    // The length check comes first because strncasecmp compares only a.size() characters: without
    // it "Wid" would match "Width".
    return a.size() == std::char_traits<char>::length(b) && ::strncasecmp(a.data(), b, a.size()) == 0;
}

const NumericValue* findNumeric(std::string_view name)
{
    for (const auto& value : numericValues)
        if (sameName(name, value.name)) return &value;
    return nullptr;
}

// A line is owned when it splits into a name and a value and the name is a numeric one; Path lines
// and unknown names are not owned, so a write keeps them.
bool ownsLine(const std::string& line)
{
    std::string_view name, value;
    return splitSettingLine(line, name, value) && findNumeric(name) != nullptr;
}

void applyLine(const std::string& line, Settings& out)
{
    std::string_view name, value;
    if (!splitSettingLine(line, name, value)) return;
    if (sameName(name, pathName)) {
        // A path that does not fit, or carries a NUL, names no folder: treat it as absent.
        if (value.size() <= maxPathLength && value.find('\0') == std::string_view::npos)
            out.Path = std::string(value);
        return;
    }
    const NumericValue* row = findNumeric(name);
    const auto number = parseUnsigned32(value);
    // An unknown name, or a value that is not an unsigned 32-bit number, is skipped and the
    // default stays. A flag is on for any non-zero number, so Galaxy=2 reads as true.
    if (!row || !number) return;
    if (row->flag) out.*(row->flag) = *number != 0;
    else out.*(row->number) = *number;
}

std::string homeFolder()
{
    // An empty HOME counts as unset and falls through to the password database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

}  // namespace

std::string settingsFilePath()
{
    if (const char* explicitFile = std::getenv("VANTRELLE_CONFIG"); explicitFile && *explicitFile)
        return explicitFile;
    // Relative XDG folders are to be ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return std::string(config) + "/vantrelle/settings.ini";
    const std::string home = homeFolder();
    // An empty result tells the callers that no settings file can be named.
    if (home.empty()) return {};
    return home + "/.config/vantrelle/settings.ini";
}

bool readSettingsFrom(const std::string& file, Settings& out)
{
    // Defaults come first, so a value missing from the file, or a file that cannot be read, leaves
    // the default in place.
    out = Settings{};
    const auto lines = readTextLines(file);
    if (!lines) return false;
    for (const auto& line : *lines) applyLine(line, out);
    // The clamp runs after every line is applied, so no later line can slip past it; TimeScale=7
    // becomes 0.
    if (out.TimeScale > largestTimeScale) out.TimeScale = 0;
    return true;
}

bool writeSettingsTo(const std::string& file, const Settings& values)
{
    std::vector<std::string> owned;
    for (const auto& row : numericValues) {
        // Flags are stored as 1 or 0.
        const uint32_t number = row.flag ? uint32_t(values.*(row.flag) ? 1 : 0) : values.*(row.number);
        owned.push_back(std::string(row.name) + "=" + std::to_string(number));
    }

    // Our values go where the first of them stood (or at the end); every other line stays put.
    std::vector<std::string> lines;
    bool placed = false;
    // For an old file of a=1, Width=800, b=2, Height=600, the result is a=1, then all seventeen
    // owned lines, then b=2: the whole block takes the first owned line's place and the later
    // owned lines are dropped.
    if (const auto old = readTextLines(file)) {
        for (const auto& line : *old) {
            if (!ownsLine(line)) {
                lines.push_back(line);
            } else if (!placed) {
                lines.insert(lines.end(), owned.begin(), owned.end());
                placed = true;
            }
        }
    } else if (::access(file.c_str(), F_OK) == 0) {
        return false;  // there but unreadable or oversized: keep it rather than lose its lines
    }
    // When the old file had no owned line, or there was no file, the block goes at the end.
    if (!placed) lines.insert(lines.end(), owned.begin(), owned.end());
    return replaceTextFile(file, lines);
}

void readSettings() { readSettingsFrom(settingsFilePath(), settings); }

bool writeSettings() { return writeSettingsTo(settingsFilePath(), settings); }

void applyPathDefault(Settings& values, const std::string& dataFolder)
{
    // Only an empty Path is replaced; a Path read from the file wins.
    if (values.Path.empty()) values.Path = dataFolder;
}
