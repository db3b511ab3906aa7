#pragma once
// The configuration dialog's behaviour, free of any toolkit: what it shows when it opens, what each
// click and slider notification does to the settings and the controls, and what OK stores.
#include "core/settings.h"
#include "platform/config_dialog.h"
#include "platform/platform.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The page "Visit..." opens.
constexpr const char* projectPage = "https://vantrelle.org/";

// "%d x %d %d bits"
std::string modeEntryText(int width, int height, int bits);

// The entries of the mode list: modes of at least 640 x 480 x 16 in the platform's order, a mode
// left out when it repeats the qualifying mode just before it (another refresh rate).
std::vector<std::string> modeListEntries(const std::vector<platform::DisplayMode>& modes);

// What the dialog does beyond its controls.
struct ConfigDialogEffects {
    std::function<bool()> store;                       // OK: store the settings
    std::function<bool(const std::string&)> openPage;  // "Visit...": open a web page
    std::function<bool()> stopRequested;               // the process is asked to stop
};

class ConfigDialogModel : public platform::DialogHandler {
public:
    ConfigDialogModel(Settings& values, std::vector<platform::DisplayMode> modes,
                      std::optional<platform::DisplayMode> desktop, ConfigDialogEffects effects);

    void opened(platform::DialogControls& controls) override;
    platform::DialogReply clicked(platform::DialogControls& controls, int control) override;
    void sliderMoved(platform::DialogControls& controls, int slider, platform::SliderCode code) override;
    bool stopRequested() const override;

private:
    void selectEntryStarting(platform::DialogControls& controls, const std::string& text) const;
    void selectDesktopMode(platform::DialogControls& controls) const;
    void showFlagMarks(platform::DialogControls& controls) const;
    void showCheckMarks(platform::DialogControls& controls) const;
    void enableDependents(platform::DialogControls& controls) const;
    void showSliderLabels(platform::DialogControls& controls) const;
    void toggleUseDesktop(platform::DialogControls& controls);
    void restoreDefaults(platform::DialogControls& controls);
    void takeDialogValues(const platform::DialogControls& controls);

    Settings& values_;
    std::vector<std::string> entries_;
    std::optional<platform::DisplayMode> desktop_;
    ConfigDialogEffects effects_;
};
