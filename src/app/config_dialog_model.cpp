/*
 * Implements the configuration dialog against the abstract DialogControls, so no toolkit is
 * involved. The constructor fixes the mode list once, and opened fills and selects every control
 * from the referenced Settings. clicked and sliderMoved write flag and slider changes into those
 * Settings as they happen. Only OK reads the mode, speed and clock-form controls before calling
 * the store effect. The FlagBox table lets one code path both toggle and display every plain check
 * box.
 */
#include "app/config_dialog_model.h"

#include <cstdio>
#include <strings.h>

using namespace platform;

namespace {

// These three limits decide which display modes qualify for the list.
constexpr int smallestWidth = 640;
constexpr int smallestHeight = 480;
constexpr int smallestBits = 16;

// TimeScale indexes this list, so 0 is Normal.
constexpr const char* speedNames[] = {"Normal", "Fast", "Fastest"};
constexpr const char* productsText = "Visit our web site for more 3D screensavers";

// The check boxes that invert one flag each.
struct FlagBox {
    int control;
    // A pointer to a Settings member, so a single table entry can both read and invert its flag.
    bool Settings::*flag;
};

constexpr FlagBox flagBoxes[] = {
    {EnableMusicBox, &Settings::EnableMusic}, {ShowTimeBox, &Settings::ShowClock},
    {MouseExitBox, &Settings::MouseExit},     {GalaxyBox, &Settings::Galaxy},
    {ShowFpsBox, &Settings::ShowFPS},         {VSyncBox, &Settings::VSync},
    {DefaultGammaBox, &Settings::DefGamma},   {WideScreenBox, &Settings::WideScreen},
};

// Returns nullptr for controls outside the table, which sends clicked on to its switch.
const FlagBox* findFlagBox(int control)
{
    for (const auto& box : flagBoxes)
        if (box.control == control) return &box;
    return nullptr;
}

bool qualifies(const DisplayMode& mode)
{
    return mode.width >= smallestWidth && mode.height >= smallestHeight && mode.bitsPerPixel >= smallestBits;
}

// The refresh rate is ignored, so modes differing only in rate compare equal.
bool sameMode(const DisplayMode& a, const DisplayMode& b)
{
    return a.width == b.width && a.height == b.height && a.bitsPerPixel == b.bitsPerPixel;
}

bool startsWith(const std::string& entry, const std::string& text)
{
    // A case-insensitive prefix test; both sides come from modeEntryText, so a match amounts to
    // equal width, height and bits.
    return entry.size() >= text.size() && ::strncasecmp(entry.c_str(), text.c_str(), text.size()) == 0;
}

std::string percentLabel(const char* name, uint32_t percent)
{
    return std::string(name) + " (" + std::to_string(percent) + "%)";
}

// A page step or a drag takes the sliders over; line steps, Home, End and the end of a drag do not.
bool takesSliders(SliderCode code) { return code == PageUp || code == PageDown || code == ThumbTrack; }

}  // namespace

std::string modeEntryText(int width, int height, int bits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%d x %d %d bits", width, height, bits);
    return text;
}

// Only adjacent repeats are dropped: 1024x768x32 at 60 Hz, at 75 Hz, then 800x600x32, then
// 1024x768x32 at 85 Hz gives three entries, with 1024x768 twice.
std::vector<std::string> modeListEntries(const std::vector<DisplayMode>& modes)
{
    std::vector<std::string> entries;
    std::optional<DisplayMode> before;
    for (const auto& mode : modes) {
        // The continue comes before before is updated, so a non-qualifying mode between two equal
        // qualifying ones does not stop the second being dropped.
        if (!qualifies(mode)) continue;
        if (!before || !sameMode(*before, mode))
            entries.push_back(modeEntryText(mode.width, mode.height, mode.bitsPerPixel));
        before = mode;
    }
    return entries;
}

// values_ is a reference, so the Settings must outlive the model; the entries are computed here
// once.
ConfigDialogModel::ConfigDialogModel(Settings& values, std::vector<DisplayMode> modes,
                                     std::optional<DisplayMode> desktop, ConfigDialogEffects effects)
    : values_(values), entries_(modeListEntries(modes)), desktop_(desktop), effects_(std::move(effects))
{
}

void ConfigDialogModel::opened(DialogControls& controls)
{
    for (const auto& entry : entries_) controls.addListEntry(ModeList, entry);
    // With UseDesktop the desktop mode is selected and the list disabled; otherwise the stored
    // Width, Height and Depth pick the entry.
    if (values_.UseDesktop)
        selectDesktopMode(controls);
    else
        selectEntryStarting(controls, modeEntryText(int(values_.Width), int(values_.Height), int(values_.Depth)));

    for (const char* name : speedNames) controls.addListEntry(SpeedList, name);
    // TimeScale is used directly as the row index of the speed list.
    controls.selectListEntry(SpeedList, int(values_.TimeScale));

    showCheckMarks(controls);
    enableDependents(controls);
    showSliderLabels(controls);
    controls.setText(ProductsText, productsText);

    // The volume range starts at 1, so the volume cannot be set to zero here, while brightness
    // runs from 0.
    controls.setSliderRange(VolumeSlider, 1, 100, 10);
    controls.setSliderPosition(VolumeSlider, int(values_.Volume));
    controls.setSliderRange(BrightnessSlider, 0, 100, 10);
    controls.setSliderPosition(BrightnessSlider, int(values_.Gamma));
}

DialogReply ConfigDialogModel::clicked(DialogControls& controls, int control)
{
    // Flag boxes are handled first, before the switch sees the control.
    if (const FlagBox* box = findFlagBox(control)) {
        bool& flag = values_.*(box->flag);
        flag = !flag;
        controls.setChecked(control, flag);
        // The toggled box may be EnableMusic, DefGamma or ShowClock, each of which enables or
        // disables other controls.
        enableDependents(controls);
        return DialogReply::Stay;
    }
    switch (control) {
    case OkButton:
        // The controls are read before the store, so the stored settings include the mode, speed
        // and clock form; the dialog closes whatever store returns.
        takeDialogValues(controls);
        if (effects_.store) effects_.store();
        return DialogReply::Close;
    case CancelButton:
        return DialogReply::Close;
    case UseDesktopBox:
        toggleUseDesktop(controls);
        return DialogReply::Stay;
    case RestoreDefaultsButton:
        restoreDefaults(controls);
        return DialogReply::Stay;
    case VisitButton:
        // An empty effect is skipped, so the model works without any callbacks.
        if (effects_.openPage) effects_.openPage(projectPage);
        return DialogReply::Stay;
    case AboutButton:
        // The model only asks for the About box; the caller shows it.
        return DialogReply::ShowAbout;
    default:
        return DialogReply::Stay;
    }
}

void ConfigDialogModel::sliderMoved(DialogControls& controls, int, SliderCode code)
{
    if (!takesSliders(code)) return;
    // Both sliders are read whichever one moved, so a single notification keeps both values
    // current.
    values_.Volume = uint32_t(controls.sliderPosition(VolumeSlider));
    values_.Gamma = uint32_t(controls.sliderPosition(BrightnessSlider));
    showSliderLabels(controls);
}

// An empty stopRequested callback counts as no stop.
bool ConfigDialogModel::stopRequested() const { return effects_.stopRequested && effects_.stopRequested(); }

// Selects the first entry that begins with the text; without one the selection stays as it was.
void ConfigDialogModel::selectEntryStarting(DialogControls& controls, const std::string& text) const
{
    // For example, with Width 800, Height 600 and Depth 16 this selects the row reading 800 x 600
    // 16 bits, if the list has it.
    for (size_t index = 0; index < entries_.size(); ++index)
        if (startsWith(entries_[index], text)) {
            controls.selectListEntry(ModeList, int(index));
            return;
        }
}

void ConfigDialogModel::selectDesktopMode(DialogControls& controls) const
{
    // An unknown desktop mode leaves the selection as it was, but the list is still disabled.
    if (desktop_) selectEntryStarting(controls, modeEntryText(desktop_->width, desktop_->height, desktop_->bitsPerPixel));
    controls.setEnabled(ModeList, false);
}

void ConfigDialogModel::showFlagMarks(DialogControls& controls) const
{
    controls.setChecked(UseDesktopBox, values_.UseDesktop);
    for (const auto& box : flagBoxes) controls.setChecked(box.control, values_.*(box.flag));
}

// The clock-form buttons show Hrs12 only here: later clicks on them change nothing until OK.
void ConfigDialogModel::showCheckMarks(DialogControls& controls) const
{
    showFlagMarks(controls);
    // The two radio buttons always show opposite states from Hrs12.
    controls.setChecked(Hours12Radio, values_.Hrs12);
    controls.setChecked(Hours24Radio, !values_.Hrs12);
}

void ConfigDialogModel::enableDependents(DialogControls& controls) const
{
    // Volume follows EnableMusic, brightness is the inverse of DefGamma, and the clock form
    // follows ShowClock.
    controls.setEnabled(VolumeSlider, values_.EnableMusic);
    controls.setEnabled(VolumeLabel, values_.EnableMusic);
    controls.setEnabled(BrightnessSlider, !values_.DefGamma);
    controls.setEnabled(BrightnessLabel, !values_.DefGamma);
    controls.setEnabled(Hours12Radio, values_.ShowClock);
    controls.setEnabled(Hours24Radio, values_.ShowClock);
}

// The brightness shown runs from 50 % to 150 %, 100 % at the neutral 50.
void ConfigDialogModel::showSliderLabels(DialogControls& controls) const
{
    controls.setText(VolumeLabel, percentLabel("Volume", values_.Volume));
    controls.setText(BrightnessLabel, percentLabel("Brightness", values_.Gamma + 50));
}

void ConfigDialogModel::toggleUseDesktop(DialogControls& controls)
{
    values_.UseDesktop = !values_.UseDesktop;
    controls.setChecked(UseDesktopBox, values_.UseDesktop);
    // Turning UseDesktop off re-enables the list but keeps the entry the desktop selection left
    // there.
    if (values_.UseDesktop)
        selectDesktopMode(controls);
    else
        controls.setEnabled(ModeList, true);
}

// Hrs12 and Galaxy keep their values; nothing is stored until OK.
void ConfigDialogModel::restoreDefaults(DialogControls& controls)
{
    // The desktop mode is selected before UseDesktop is set, and showFlagMarks below then checks
    // the box to match.
    selectDesktopMode(controls);
    values_.UseDesktop = values_.EnableMusic = values_.ShowClock = values_.WideScreen = true;
    values_.Volume = 100;
    values_.Gamma = 50;
    values_.ShowFPS = values_.VSync = values_.MouseExit = false;
    values_.DefGamma = true;
    // Speed 0 matches the Normal row selected at the end.
    values_.TimeScale = 0;

    // showFlagMarks rather than showCheckMarks, so the radio buttons keep their marks.
    showFlagMarks(controls);
    controls.setSliderPosition(VolumeSlider, int(values_.Volume));
    controls.setSliderPosition(BrightnessSlider, int(values_.Gamma));
    showSliderLabels(controls);
    enableDependents(controls);
    controls.selectListEntry(SpeedList, 0);
}

// OK reads what the dialog did not report as it changed: the mode, the speed and the clock form.
// No speed selected (a TimeScale of 3 selects none) stores the list's -1.
void ConfigDialogModel::takeDialogValues(const DialogControls& controls)
{
    // For a selected row 1024 x 768 32 bits, sscanf fills 1024, 768 and 32; no selection, a bad
    // index or a failed parse leaves the stored mode unchanged.
    const int mode = controls.selectedListEntry(ModeList);
    int width = 0, height = 0, bits = 0;
    if (mode >= 0 && size_t(mode) < entries_.size() &&
        std::sscanf(entries_[size_t(mode)].c_str(), "%d x %d %d bits", &width, &height, &bits) == 3) {
        values_.Width = uint32_t(width);
        values_.Height = uint32_t(height);
        values_.Depth = uint32_t(bits);
    }
    values_.TimeScale = uint32_t(controls.selectedListEntry(SpeedList));
    // Only the 12-hour button is read; the 24-hour one is implied.
    values_.Hrs12 = controls.isChecked(Hours12Radio);
}
