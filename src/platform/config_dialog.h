#pragma once
// The configuration dialog as the system needs it: a modal dialog whose controls the saver's own
// handler reads and changes by their ids, the About box, and opening a web page. The GTK backend is
// in platform/gtk/.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The controls of the configuration dialog, by the ids of its template.
enum ConfigControl : int {
    OkButton = 1,
    CancelButton = 2,
    ModeList = 1000,
    UseDesktopBox = 1001,
    EnableMusicBox = 1003,
    ShowTimeBox = 1004,
    RestoreDefaultsButton = 1006,
    VisitButton = 1007,
    AboutButton = 1008,
    MouseExitBox = 1011,
    VolumeLabel = 1017,
    GalaxyBox = 1023,
    VolumeSlider = 1026,
    ShowFpsBox = 1027,
    VSyncBox = 1028,
    BrightnessSlider = 1029,
    BrightnessLabel = 1030,
    DefaultGammaBox = 1032,
    SpeedList = 1033,
    ProductsText = 1035,
    WideScreenBox = 1036,
    Hours12Radio = 1037,
    Hours24Radio = 1038,
};

// Slider notifications, by the codes a trackbar reports.
enum SliderCode : int {
    LineUp = 0,
    LineDown = 1,
    PageUp = 2,
    PageDown = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    Top = 6,
    Bottom = 7,
    EndTrack = 8,
};

// The dialog's controls as its handler sees them. Lists are drop-down lists without sorting;
// selecting an index outside a list clears its selection.
class DialogControls {
public:
    virtual ~DialogControls() = default;
    virtual void addListEntry(int list, const std::string& text) = 0;
    virtual void selectListEntry(int list, int index) = 0;
    virtual int selectedListEntry(int list) const = 0;  // -1 when none
    virtual void setChecked(int control, bool checked) = 0;
    virtual bool isChecked(int control) const = 0;
    virtual void setEnabled(int control, bool enabled) = 0;
    virtual void setText(int control, const std::string& text) = 0;
    virtual void setSliderRange(int slider, int lowest, int highest, int pageSize) = 0;
    virtual void setSliderPosition(int slider, int position) = 0;
    virtual int sliderPosition(int slider) const = 0;
};

enum class DialogReply { Stay, Close, ShowAbout };

// What the dialog calls back: once when it opens, on every click of a button, check box or radio
// button (auto check boxes and radio buttons have changed their own mark already), and on every
// slider notification.
class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    virtual void opened(DialogControls& controls) = 0;
    virtual DialogReply clicked(DialogControls& controls, int control) = 0;
    virtual void sliderMoved(DialogControls& controls, int slider, SliderCode code) = 0;
    // Asked now and then: true closes the dialog as Cancel does (the process is asked to stop).
    virtual bool stopRequested() const = 0;
};

// Shows the configuration dialog modally, transient for the X window `ownerWindow` when it is not 0;
// returns when it closes. False when no dialog could be shown (no display).
bool runConfigDialog(uint32_t ownerWindow, DialogHandler& handler);

// Opens a web address in the user's browser (xdg-open), without waiting for it.
bool openWebAddress(const std::string& address);

}  // namespace platform
