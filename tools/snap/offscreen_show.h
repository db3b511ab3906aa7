#pragma once
// The show drawn without a display: an OSMesa context set up as the saver sets up its window, the
// saver's content loaded, and the show stepped frame by frame through the saver's own frame code.
// The snapshot tool and the frame benchmark share it.
#include <GL/osmesa.h>

#include <cstdint>
#include <string>
#include <vector>

class World;

class OffscreenShow {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    // The context, the settings the picture needs (WideScreen on, no clock, no FPS count) and the
    // GL state initGL gives the saver's window.
    OffscreenShow(int width, int height);
    ~OffscreenShow();
    OffscreenShow(const OffscreenShow&) = delete;
    OffscreenShow& operator=(const OffscreenShow&) = delete;

    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The saver's loading: the dust field, environments, worlds with their objects, the dynamic
    // objects.
    static void loadContent();
    // world becomes current and the named script of its scene folder is read, the clock at 0.
    // False, with nothing changed, when the archive has no such script.
    static bool startScene(World& world, const char* sceneName);
    // One frame of the show, 1/60 s after the one before unless told otherwise.
    static void step(double seconds = frameSeconds);

    // The last frame's pixels as RGB rows from the top, once drawing has finished.
    std::vector<uint8_t> rgbRowsFromTop() const;

private:
    int width_;
    int height_;
    std::vector<uint8_t> buffer_;  // RGBA rows from the bottom, as OSMesa draws them
    OSMesaContext context_ = nullptr;
    bool ok_ = false;
};

// The archive name of a world's scene script.
std::string sceneEntryName(const World& world, const char* sceneName);

// The process log opens "log.txt" in the current folder on first use; this opens it in a folder of
// its own that is removed at once, so a tool run leaves no log behind. Call before anything logs.
void keepLogOutOfCurrentFolder();
