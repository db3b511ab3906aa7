/*
 * Holds the command-line options as one fixed table. Each row pairs a name and its help texts with
 * an apply function that writes one Settings field from the value text. findSettingOption looks a
 * typed name up in that table. applySettingOverrides runs the chosen rows' apply functions over a
 * Settings in the order given and stops at the first one that rejects its value. Switches ignore
 * their value; --volume and --speed parse theirs.
 */
#include "app/setting_options.h"

#include "app/settings_file.h"

#include <array>

namespace {

// Each instance sets one bool field to a fixed value, ignores the value text and so never fails;
// --clock and --no-clock are two instances over Settings::ShowClock.
template <bool Settings::*field, bool on>
bool setSwitch(Settings& values, std::string_view)
{
    values.*field = on;
    return true;
}

bool setVolume(Settings& values, std::string_view value)
{
    // parseUnsigned32 gives no value for text it cannot read, and anything over 100 is refused
    // too, so "150" leaves Volume untouched and the override fails.
    const auto volume = parseUnsigned32(value);
    if (!volume || *volume > 100)
        return false;
    values.Volume = *volume;
    return true;
}

struct SpeedName {
    const char* name;
    uint32_t timeScale;
};
// The TimeScale each word stores; the match is exact and case-sensitive, so "Fast" is refused.
constexpr SpeedName speedNames[] = {{"normal", 0}, {"fast", 1}, {"fastest", 2}};

bool setSpeed(Settings& values, std::string_view value)
{
    for (const SpeedName& speed : speedNames)
        if (value == speed.name) {
            values.TimeScale = speed.timeScale;
            return true;
        }
    return false;
}

// The row order is the order --help lists. Should a name appear twice, the later row could never
// be found, because the lookup returns the first match.
constexpr SettingOption options[] = {
    {"--clock", nullptr, nullptr, "show the clock", setSwitch<&Settings::ShowClock, true>},
    {"--no-clock", nullptr, nullptr, "hide the clock", setSwitch<&Settings::ShowClock, false>},
    {"--fps", nullptr, nullptr, "show the frames per second", setSwitch<&Settings::ShowFPS, true>},
    {"--no-fps", nullptr, nullptr, "hide the frames per second", setSwitch<&Settings::ShowFPS, false>},
    {"--widescreen", nullptr, nullptr, "letterbox bars above and below the scene",
     setSwitch<&Settings::WideScreen, true>},
    {"--no-widescreen", nullptr, nullptr, "the scene on the whole window", setSwitch<&Settings::WideScreen, false>},
    {"--music", nullptr, nullptr, "play the music", setSwitch<&Settings::EnableMusic, true>},
    {"--no-music", nullptr, nullptr, "no music", setSwitch<&Settings::EnableMusic, false>},
    {"--volume", "N", "a number from 0 to 100", "the output volume in per cent", setVolume},
    {"--speed", "normal|fast|fastest", "normal, fast or fastest", "the camera's speed", setSpeed},
    {"--galaxy", nullptr, nullptr, "begin with a galaxy scene", setSwitch<&Settings::Galaxy, true>},
    {"--no-galaxy", nullptr, nullptr, "skip the galaxy scenes", setSwitch<&Settings::Galaxy, false>},
    {"--mouse-exit", nullptr, nullptr, "moving the mouse ends the show", setSwitch<&Settings::MouseExit, true>},
    {"--no-mouse-exit", nullptr, nullptr, "only keys and clicks end the show", setSwitch<&Settings::MouseExit, false>},
};

}  // namespace

std::span<const SettingOption> settingOptions() { return options; }

const SettingOption* findSettingOption(std::string_view name)
{
    // A linear search with an exact comparison; an unknown name gives nullptr.
    for (const SettingOption& option : options)
        if (name == option.name)
            return &option;
    return nullptr;
}

bool applySettingOverrides(const std::vector<SettingOverride>& overrides, Settings& values)
{
    // An override without an option counts as a bad value. Rows applied before a failure have
    // already changed `values`.
    for (const SettingOverride& change : overrides)
        if (!change.option || !change.option->apply(values, change.value))
            return false;
    return true;
}
