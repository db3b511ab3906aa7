#pragma once
// The SDL side of platform::Window, shared by the backend's files.
#include "platform/platform.h"
#include "platform/x11/host_watch.h"

#include <SDL2/SDL.h>

namespace platform {

struct Window {
    SDL_Window* sdl = nullptr;
    SDL_GLContext glContext = nullptr;
    bool cover = false;
    x11::HostWatch* host = nullptr;  // set when the window is a host's, not ours
};

namespace sdl {

Window* mainWindow();  // the first main window created, or null
void setMainWindow(Window* window);
void paintBlack(Window* window);  // fills a cover window with black
Window* windowFromId(Uint32 windowId);
Window* wrap(SDL_Window* sdlWindow, bool cover);  // ours to delete with destroyWindow

}  // namespace sdl
}  // namespace platform
