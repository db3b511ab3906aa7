#pragma once
// The preview run: the host's preview pane shows a fixed picture, and nothing else runs (no
// OpenGL, no archive, no music) until the host destroys the pane.
#include "app/saver_app.h"

// 1 when the pane was made and has gone again, 0 when it could not be made (after the message box).
int showPreview(const SaverApp& app);
