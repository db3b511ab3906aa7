#pragma once
// Where the show is drawn: full screen on every display, in one ordinary window (--window), or in
// a window a screensaver host owns (--root, --window-id). The host keeps its display mode, gamma
// ramp, cursor and input: in its window the show only draws, and the host stops it with a signal.
#include <cstdint>
#include <optional>
#include <string_view>

enum class ShowWindowKind { FullScreen, Windowed, Host };

struct ShowWindow {
    ShowWindowKind kind = ShowWindowKind::FullScreen;
    bool root = false;        // Host: --root, the root window or the one $XSCREENSAVER_WINDOW names
    uint32_t hostWindow = 0;  // Host: the X window id; 0 is the root window

    bool operator==(const ShowWindow&) const = default;
};

// An X window id as hosts write it: decimal, or hexadecimal after 0x. None for 0, garbage or
// anything beyond 32 bits.
std::optional<uint32_t> parseWindowId(std::string_view text);

// The window --root draws on: the one $XSCREENSAVER_WINDOW names when it names one, else the root
// window (0). Other kinds are returned as they are.
ShowWindow resolveRootWindow(const ShowWindow& where, const char* xscreensaverWindow);
