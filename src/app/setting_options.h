#pragma once
// Settings given on the command line for one run, as hosts that pass options give them: each
// overrides the settings file's value and is never written back.
#include "core/settings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SettingOption {
    const char* name;      // as typed, "--volume"
    const char* valueName; // the value's name in --help; nullptr when the option takes none
    const char* accepts;   // what a value may be, for the message about a bad one
    const char* help;
    bool (*apply)(Settings& values, std::string_view value);  // false: not a value it takes
};

// Every option, in the order --help lists them.
std::span<const SettingOption> settingOptions();
const SettingOption* findSettingOption(std::string_view name);

struct SettingOverride {
    const SettingOption* option = nullptr;
    std::string value;
};

// Applies the overrides in command-line order (a later one wins); false at the first bad value.
bool applySettingOverrides(const std::vector<SettingOverride>& overrides, Settings& values);
