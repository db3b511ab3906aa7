/*
 * Keeps Width, Height and the display geometry matched to a window's client area.
 */
#include "app/window_size.h"

#include "app/settings.h"
#include "core/display_geometry.h"
#include "render/gl_context.h"

bool adoptWindowSize(const platform::Window* window)
{
    int width = 0;
    int height = 0;
    platform::windowClientSize(window, width, height);
    // A size of zero or less, or one equal to the current settings, changes nothing and returns
    // false, so the geometry is recomputed only on a real change.
    if (width <= 0 || height <= 0 || (uint32_t(width) == settings.Width && uint32_t(height) == settings.Height))
        return false;
    settings.Width = uint32_t(width);
    settings.Height = uint32_t(height);
    computeDisplayGeometry(settings.Height, settings.WideScreen, settings.Width);
    return true;
}

void followWindowSize(const platform::Window* window)
{
    // The viewport is reset only when the size actually changed.
    if (adoptWindowSize(window))
        setSceneViewport();
}

void centreCursor(platform::Window* window)
{
    int width = 0;
    int height = 0;
    platform::windowClientSize(window, width, height);
    // Integer halves: an 801-wide window puts the pointer at column 400.
    platform::warpCursor(window, width / 2, height / 2);
}
