/*
 * Wraps SDL's display queries in the platform's types: counts, names, bounds as edges, and modes
 * with a depth in bits. A failed SDL call becomes false, an empty name or a skipped mode, not an
 * error.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>

namespace platform {
namespace {

// X11 reports its 8-bit-per-channel desktops as 24 bits in 4 bytes; the saver calls that depth 32.
int modeBits(Uint32 format)
{
    const int bytes = SDL_BYTESPERPIXEL(format);
    return bytes == 4 ? 32 : int(SDL_BITSPERPIXEL(format));
}

}  // namespace

int displayCount()
{
    // A negative count, which SDL reports on failure, becomes 0.
    return std::clamp(SDL_GetNumVideoDisplays(), 0, maxDisplays);
}

std::string displayName(int display)
{
    const char* name = SDL_GetDisplayName(display);
    return name ? name : "";
}

bool displayBounds(int display, Rect& bounds)
{
    SDL_Rect rect;
    if (SDL_GetDisplayBounds(display, &rect) != 0)
        return false;
    // SDL gives origin and size, and Rect holds edges, so {10, 20, 800, 600} becomes left 10, top
    // 20, right 810, bottom 620.
    bounds = Rect{rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
    return true;
}

bool desktopMode(int display, DisplayMode& mode)
{
    SDL_DisplayMode sdlMode;
    if (SDL_GetDesktopDisplayMode(display, &sdlMode) != 0)
        return false;
    mode = DisplayMode{sdlMode.w, sdlMode.h, modeBits(sdlMode.format)};
    return true;
}

std::vector<DisplayMode> displayModes(int display)
{
    std::vector<DisplayMode> modes;
    const int count = SDL_GetNumDisplayModes(display);
    for (int index = 0; index < count; ++index) {
        SDL_DisplayMode sdlMode;
        if (SDL_GetDisplayMode(display, index, &sdlMode) == 0)
            modes.push_back(DisplayMode{sdlMode.w, sdlMode.h, modeBits(sdlMode.format)});
    }
    return modes;
}

}  // namespace platform
