#pragma once
// X errors about windows that are not ours (a host's window gone, a bad id) must not end the
// process as Xlib's default handler does: they are counted, and the caller looks.
#include <X11/Xlib.h>

namespace platform::x11 {

// Installs the counting handler for every display of the process, in place of any other.
void installQuietErrorHandler();
// Errors seen so far.
unsigned long errorCount();

}  // namespace platform::x11
