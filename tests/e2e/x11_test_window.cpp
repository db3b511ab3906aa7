// x11_test_window WIDTH HEIGHT X Y RRGGBB: a top-level window of one colour for the end-to-end
// tests, standing in for a screensaver host's window or preview pane. Prints its id in decimal
// once it is mapped, then reads commands on standard input:
//   resize W H   resizes it (answers "resized")
//   destroy      destroys it (answers "destroyed") and ends
// The end of the input destroys it too.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

unsigned long pixelOf(Visual* visual, unsigned long rgb)
{
    auto place = [](unsigned long value, unsigned long mask) {
        int shift = 0;
        while (mask && !((mask >> shift) & 1)) ++shift;
        return (value * (mask >> shift) / 255) << shift;
    };
    return place((rgb >> 16) & 255, visual->red_mask) | place((rgb >> 8) & 255, visual->green_mask) |
           place(rgb & 255, visual->blue_mask);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: x11_test_window WIDTH HEIGHT X Y RRGGBB\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11_test_window: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const unsigned long colour = pixelOf(DefaultVisual(display, screen), std::strtoul(argv[5], nullptr, 16));
    XSetWindowAttributes attributes{};
    attributes.background_pixel = colour;
    attributes.override_redirect = True;  // stands exactly where asked, window manager or not
    const Window window = XCreateWindow(display, RootWindow(display, screen), std::atoi(argv[3]), std::atoi(argv[4]),
                                        unsigned(std::atoi(argv[1])), unsigned(std::atoi(argv[2])), 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    XSelectInput(display, window, StructureNotifyMask);
    XMapWindow(display, window);
    for (XEvent event; XNextEvent(display, &event) == 0 && event.type != MapNotify;) {
    }
    std::printf("%lu\n", window);
    std::fflush(stdout);

    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        int width = 0;
        int height = 0;
        if (std::sscanf(line, "resize %d %d", &width, &height) == 2) {
            XResizeWindow(display, window, unsigned(width), unsigned(height));
            XSync(display, False);
            std::printf("resized\n");
            std::fflush(stdout);
        } else if (std::strncmp(line, "destroy", 7) == 0) {
            break;
        }
    }
    XDestroyWindow(display, window);
    XSync(display, False);
    std::printf("destroyed\n");
    std::fflush(stdout);
    XCloseDisplay(display);
    return 0;
}
