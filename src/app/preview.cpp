#include "app/preview.h"

#include "app/stop_signals.h"
#include "platform/platform.h"
#include "preview_picture.h"

int showPreview(const SaverApp& app)
{
    const platform::Picture picture{previewPictureRgb, previewPictureWidth, previewPictureHeight};
    // A window number of 0 (none on the command line) leaves the pane without a parent.
    if (!platform::runPreviewWindow(uint32_t(app.parentWindow), picture, stopRequested)) {
        platform::showErrorBox("ERROR", "Cannot creat window!");
        return 0;
    }
    return 1;
}
