#pragma once
// The full-screen run: windows on every display, the GL state, the content, the main loop, and the
// shutdown that gives the display back.
#include "app/saver_app.h"
#include "app/show_window.h"

#include <string>

// `where`: full screen, one ordinary window (--window) or a host's window (--root, --window-id).
int runSaver(SaverApp& app, const ShowWindow& where = {});

// How the log names a host's window: "root", or its id in hexadecimal.
std::string hostWindowName(uint32_t id);
