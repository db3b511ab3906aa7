/*
 * Opens the Configure mode's dialog over the in-memory settings, giving the model the display's
 * modes, the desktop mode when it can be read, and the store, open-page and stop callbacks.
 */
#include "app/config_dialog.h"

#include "app/config_dialog_model.h"
#include "app/settings.h"
#include "app/stop_signals.h"

#include <cstdio>

bool showConfigDialog(const SaverApp& app)
{
    platform::DisplayMode desktop;
    std::optional<platform::DisplayMode> desktopKnown;
    if (platform::desktopMode(0, desktop)) desktopKnown = desktop;

    ConfigDialogModel model(settings, platform::displayModes(0), desktopKnown,
                            ConfigDialogEffects{writeSettings, platform::openWebAddress, stopRequested});
    if (platform::runConfigDialog(uint32_t(app.parentWindow), model)) return true;
    std::fputs("vantrelle: the configuration dialog needs a display\n", stderr);
    return false;
}
