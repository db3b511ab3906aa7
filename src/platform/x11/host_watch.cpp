/*
 * Watches a host's X window on a private Xlib connection, one per watch. Only updateWatch reads
 * that connection: it drains the pending events into the cached size and gone flag. watchedSize
 * and watchedWindowGone only report that cache, so they lag until updateWatch runs.
 */
#include "platform/x11/host_watch.h"

#include "platform/x11/x11_errors.h"

#include <X11/Xlib.h>

namespace platform::x11 {

struct HostWatch {
    Display* display = nullptr;
    ::Window window = 0;
    int width = 0;
    int height = 0;
    bool gone = false;
};

HostWatch* watchHostWindow(uint32_t id, unsigned long& watched)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    // Installed before the attribute query, so a bad id makes the query return failure instead of
    // ending the process.
    installQuietErrorHandler();
    const ::Window window = id ? ::Window(id) : DefaultRootWindow(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        XCloseDisplay(display);
        return nullptr;
    }
    // Structure notifications carry the ConfigureNotify and DestroyNotify events that updateWatch
    // reads.
    XSelectInput(display, window, StructureNotifyMask);
    XFlush(display);
    watched = window;
    return new HostWatch{display, window, attributes.width, attributes.height, false};
}

void stopWatching(HostWatch* watch)
{
    if (!watch)
        return;
    XCloseDisplay(watch->display);
    delete watch;
}

void updateWatch(HostWatch* watch)
{
    if (!watch)
        return;
    while (XPending(watch->display) > 0) {
        XEvent event;
        XNextEvent(watch->display, &event);
        if (event.type == ConfigureNotify && event.xconfigure.window == watch->window) {
            watch->width = event.xconfigure.width;
            watch->height = event.xconfigure.height;
        } else if (event.type == DestroyNotify && event.xdestroywindow.window == watch->window) {
            watch->gone = true;
        }
    }
}

void watchedSize(const HostWatch* watch, int& width, int& height)
{
    // A destroyed window reports 0 by 0.
    width = watch && !watch->gone ? watch->width : 0;
    height = watch && !watch->gone ? watch->height : 0;
}

// Null counts as gone.
bool watchedWindowGone(const HostWatch* watch) { return !watch || watch->gone; }

}  // namespace platform::x11
