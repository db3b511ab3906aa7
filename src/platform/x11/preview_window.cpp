// The preview pane on Xlib: a child of the host's window with the picture put at its top left.
#include "platform/platform.h"
#include "platform/x11/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <cstdlib>

namespace platform {
namespace {

// How long the loop sleeps between looks at the stop request when no event comes.
constexpr int pollMilliseconds = 100;

int shiftOf(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// An 8-bit channel placed in a TrueColor mask of any width.
unsigned long channelPixel(uint8_t value, unsigned long mask)
{
    const unsigned long width = mask >> shiftOf(mask);
    return ((value * width + 127) / 255) << shiftOf(mask);
}

// The picture in the window's own pixel layout; null for a visual that is not true colour.
XImage* makeImage(Display* display, const XWindowAttributes& window, const Picture& picture)
{
    Visual* visual = window.visual;
    if (visual->c_class != TrueColor && visual->c_class != DirectColor)
        return nullptr;
    XImage* image = XCreateImage(display, visual, unsigned(window.depth), ZPixmap, 0, nullptr,
                                 unsigned(picture.width), unsigned(picture.height), 32, 0);
    if (!image)
        return nullptr;
    image->data = static_cast<char*>(std::calloc(size_t(image->bytes_per_line) * size_t(picture.height), 1));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.rgb + (size_t(y) * size_t(picture.width) + size_t(x)) * 3;
            XPutPixel(image, x, y, channelPixel(p[0], visual->red_mask) | channelPixel(p[1], visual->green_mask) |
                                       channelPixel(p[2], visual->blue_mask));
        }
    return image;
}

struct Pane {
    Display* display = nullptr;
    ::Window parent = 0;
    ::Window child = 0;
    GC gc = nullptr;
    XImage* image = nullptr;
    bool gone = false;
};

// A child window as large as the parent, black where the picture does not reach.
bool createPane(Pane& pane, const Picture& picture)
{
    XWindowAttributes parent;
    if (!XGetWindowAttributes(pane.display, pane.parent, &parent))
        return false;
    const unsigned long black = BlackPixelOfScreen(parent.screen);
    const unsigned long errorsBefore = x11::errorCount();
    pane.child = XCreateSimpleWindow(pane.display, pane.parent, 0, 0, unsigned(parent.width),
                                     unsigned(parent.height), 0, black, black);
    XSync(pane.display, False);
    if (!pane.child || x11::errorCount() != errorsBefore)
        return false;
    XWindowAttributes child;
    XGetWindowAttributes(pane.display, pane.child, &child);
    pane.gc = XCreateGC(pane.display, pane.child, 0, nullptr);
    pane.image = makeImage(pane.display, child, picture);
    XSelectInput(pane.display, pane.child, ExposureMask | StructureNotifyMask);
    // The pane follows the parent when the host resizes it.
    XSelectInput(pane.display, pane.parent, StructureNotifyMask);
    XMapWindow(pane.display, pane.child);
    XFlush(pane.display);
    return true;
}

void paint(Pane& pane)
{
    if (pane.image)
        XPutImage(pane.display, pane.child, pane.gc, pane.image, 0, 0, 0, 0, unsigned(pane.image->width),
                  unsigned(pane.image->height));
}

void handle(Pane& pane, const XEvent& event)
{
    switch (event.type) {
    case Expose:
        if (event.xexpose.window == pane.child && event.xexpose.count == 0)
            paint(pane);
        break;
    case DestroyNotify:
        // The parent's destruction takes its children with it.
        if (event.xdestroywindow.window == pane.child || event.xdestroywindow.window == pane.parent)
            pane.gone = true;
        break;
    case ConfigureNotify:
        if (event.xconfigure.window == pane.parent)
            XResizeWindow(pane.display, pane.child, unsigned(event.xconfigure.width), unsigned(event.xconfigure.height));
        break;
    default: break;
    }
}

void runPane(Pane& pane, bool (*stop)())
{
    while (!pane.gone && !(stop && stop())) {
        while (!pane.gone && XPending(pane.display) > 0) {
            XEvent event;
            XNextEvent(pane.display, &event);
            handle(pane, event);
        }
        if (pane.gone)
            break;
        pollfd connection{ConnectionNumber(pane.display), POLLIN, 0};
        poll(&connection, 1, pollMilliseconds);
    }
}

void release(Pane& pane)
{
    if (pane.image)
        XDestroyImage(pane.image);  // frees the pixel bytes too
    if (pane.gc)
        XFreeGC(pane.display, pane.gc);
    if (pane.child && !pane.gone)
        XDestroyWindow(pane.display, pane.child);
    XCloseDisplay(pane.display);
}

}  // namespace

bool runPreviewWindow(uint32_t parent, const Picture& picture, bool (*stop)())
{
    // A child window needs a parent.
    if (parent == 0 || !picture.rgb)
        return false;
    Pane pane;
    pane.display = XOpenDisplay(nullptr);
    if (!pane.display)
        return false;
    x11::installQuietErrorHandler();
    pane.parent = ::Window(parent);
    const bool created = createPane(pane, picture);
    if (created)
        runPane(pane, stop);
    else
        pane.child = 0;
    release(pane);
    return created;
}

}  // namespace platform
