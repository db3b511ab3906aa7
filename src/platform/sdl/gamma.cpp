/*
 * Reads and writes the main window's gamma ramp through SDL; both give false without a main window
 * or when it is a host's.
 */
#include "platform/sdl/sdl_window.h"

namespace platform {

bool readGammaRamp(GammaRamp& ramp)
{
    Window* window = sdl::mainWindow();
    // A host's display keeps its ramp.
    return window && !window->host && SDL_GetWindowGammaRamp(window->sdl, &ramp[0], &ramp[256], &ramp[512]) == 0;
}

bool writeGammaRamp(const GammaRamp& ramp)
{
    Window* window = sdl::mainWindow();
    return window && !window->host && SDL_SetWindowGammaRamp(window->sdl, &ramp[0], &ramp[256], &ramp[512]) == 0;
}

}  // namespace platform
