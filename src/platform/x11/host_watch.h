#pragma once
// A host's window watched on a connection of our own: its size as the host changes it, and its
// destruction. The drawing goes through SDL's connection; this one only listens.
#include <cstdint>

namespace platform::x11 {

struct HostWatch;

// Watches X window `id`, or the root window for 0; null when there is no such window. The id
// actually watched (the root's when 0 was given) is put in `watched`.
HostWatch* watchHostWindow(uint32_t id, unsigned long& watched);
void stopWatching(HostWatch* watch);

// Takes the events that came; then the window's last known size and whether it still exists.
void updateWatch(HostWatch* watch);
void watchedSize(const HostWatch* watch, int& width, int& height);
bool watchedWindowGone(const HostWatch* watch);

}  // namespace platform::x11
