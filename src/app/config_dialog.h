#pragma once
// The Configure run mode's front end: the configuration dialog over the settings in memory.
#include "app/saver_app.h"

// Shows the dialog, owned by the window after /c when there is one; returns when it closes. False
// when no dialog could be shown (no display).
bool showConfigDialog(const SaverApp& app);
