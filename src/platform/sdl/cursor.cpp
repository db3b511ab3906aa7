#include "platform/sdl/sdl_window.h"

namespace platform {

void showCursor(bool visible)
{
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void warpCursor(Window* window, int x, int y)
{
    // The pointer over a host's window is the host's.
    if (window && !window->host)
        SDL_WarpMouseInWindow(window->sdl, x, y);
}

}  // namespace platform
