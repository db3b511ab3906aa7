#include "platform/config_dialog.h"

#include <glib.h>

namespace platform {

// xdg-open runs on its own: GLib detaches it, so nothing waits for the browser or leaves a zombie.
bool openWebAddress(const std::string& address)
{
    gchar* argv[] = {const_cast<gchar*>("xdg-open"), const_cast<gchar*>(address.c_str()), nullptr};
    GError* error = nullptr;
    const gboolean started = g_spawn_async(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                                           nullptr, &error);
    if (error) g_error_free(error);
    return started;
}

}  // namespace platform
