#pragma once
// The user's settings, read once at start in every run mode; every subsystem reads them here.
#include <cstddef>
#include <cstdint>
#include <string>

// The defaults are the configuration dialog's Restore Defaults set, with Hrs12 off and Galaxy and
// ShowFlame on; Width, Height and Depth of 0 mean "the desktop's mode" and are filled in at start.
struct Settings {
    bool ShowClock = true;
    bool Hrs12 = false;
    bool EnableMusic = true;
    bool UseDesktop = true;
    bool ShowFlame = true;
    bool DefGamma = true;
    uint32_t Width = 0;
    uint32_t Height = 0;
    uint32_t Depth = 0;
    uint32_t Volume = 100;
    uint32_t Gamma = 50;
    uint32_t TimeScale = 0;
    bool Galaxy = true;
    bool ShowFPS = false;
    bool VSync = false;
    bool MouseExit = false;
    bool WideScreen = true;
    std::string Path;  // the program's folder; at most 254 characters

    bool operator==(const Settings&) const = default;
};

extern Settings settings;

constexpr size_t maxPathLength = 254;
