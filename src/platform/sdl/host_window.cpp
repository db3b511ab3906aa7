#include "platform/sdl/sdl_window.h"

namespace platform {

Window* useHostWindow(uint32_t id)
{
    unsigned long xid = 0;
    x11::HostWatch* watch = x11::watchHostWindow(id, xid);
    if (!watch)
        return nullptr;
    // The window's own visual decides the framebuffer: a context of the legacy kind is made for
    // exactly that visual, where a chosen configuration might not match it.
    SDL_GL_ResetAttributes();
    SDL_SetHint(SDL_HINT_VIDEO_FOREIGN_WINDOW_OPENGL, "1");
    SDL_Window* sdlWindow = SDL_CreateWindowFrom(reinterpret_cast<const void*>(uintptr_t(xid)));
    if (!sdlWindow) {
        x11::stopWatching(watch);
        return nullptr;
    }
    Window* window = sdl::wrap(sdlWindow, false);
    window->host = watch;
    if (!sdl::mainWindow())
        sdl::setMainWindow(window);
    return window;
}

}  // namespace platform
