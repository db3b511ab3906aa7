/*
 * Tests ConfigDialogModel with FakeControls, a map of plain values standing in for the dialog's
 * controls. The fixture's Settings is the one the model works on, so tests read it back after
 * clicks; the store effect appends a copy of it to stored and the page effect records the page
 * asked for. Each test opens the model, which fills the controls from the settings, then acts as a
 * user would, by clicking, moving sliders or setting controls directly, and checks the settings,
 * the controls, the reply and what was stored. modeListEntries is tested on its own.
 */
#include "app/config_dialog_model.h"

#include "app/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace platform;

namespace {

// The dialog's controls as plain values, changed by the model and, like a user, by the tests.
class FakeControls : public DialogControls {
public:
    // One record serves every kind of control: list entries and selection (-1 for none), check and
    // enabled states, text, and a slider's range, page size and position.
    struct Control {
        std::vector<std::string> entries;
        int selected = -1;
        bool checked = false;
        bool enabled = true;
        std::string text;
        int lowest = 0, highest = 100, page = 0, position = 0;
    };

    void addListEntry(int list, const std::string& text) override { at(list).entries.push_back(text); }
    void selectListEntry(int list, int index) override
    {
        Control& control = at(list);
        // An index outside the entries leaves the list with no selection (-1).
        control.selected = index >= 0 && size_t(index) < control.entries.size() ? index : -1;
    }
    int selectedListEntry(int list) const override { return get(list).selected; }
    void setChecked(int control, bool checked) override { at(control).checked = checked; }
    bool isChecked(int control) const override { return get(control).checked; }
    void setEnabled(int control, bool enabled) override { at(control).enabled = enabled; }
    void setText(int control, const std::string& text) override { at(control).text = text; }
    void setSliderRange(int slider, int lowest, int highest, int pageSize) override
    {
        at(slider).lowest = lowest;
        at(slider).highest = highest;
        at(slider).page = pageSize;
    }
    void setSliderPosition(int slider, int position) override { at(slider).position = position; }
    int sliderPosition(int slider) const override { return get(slider).position; }

    // at creates a control on first use, so the model may write any id; get never inserts and
    // gives a default Control (enabled, unchecked, nothing selected) for an id never written.
    Control& at(int id) { return controls_[id]; }
    Control get(int id) const
    {
        const auto found = controls_.find(id);
        return found == controls_.end() ? Control{} : found->second;
    }
    std::string selectedText(int list) const
    {
        const Control control = get(list);
        // "(none)" makes a missing selection readable in failure messages.
        return control.selected < 0 ? "(none)" : control.entries[size_t(control.selected)];
    }

private:
    std::map<int, Control> controls_;
};

// The desktop mode open passes unless a test gives another; it is also among offeredModes, so its
// entry can be selected.
const DisplayMode desktop{1024, 768, 32};

// Five entries come out: the 8-bit and 512 x 384 modes are left out and the three repeats of 800 x
// 600 16 bits are listed once; 1280 x 1024 is entry 4.
const std::vector<DisplayMode> offeredModes = {
    {640, 480, 8}, {640, 480, 16}, {800, 600, 16}, {800, 600, 16}, {800, 600, 16},
    {512, 384, 32}, {1024, 768, 16}, {1024, 768, 32}, {1280, 1024, 32},
};

// The model over its own settings, with the effects recorded.
class ConfigDialog : public ::testing::Test {
protected:
    void open(std::optional<DisplayMode> desktopMode = desktop)
    {
        // Each open builds a new model, so a test may reopen after resetting values and controls;
        // the store and page effects record their calls and return true.
        model_.emplace(values, offeredModes, desktopMode,
                       ConfigDialogEffects{[this] { stored.push_back(values); return true; },
                                           [this](const std::string& page) { pages.push_back(page); return true; },
                                           [] { return false; }});
        model_->opened(controls);
    }
    DialogReply click(int control) { return model_->clicked(controls, control); }
    // A slider moved by the user to a position, with the code its move reports.
    void moveSlider(int slider, int position, SliderCode code)
    {
        // The position is set first, as a user's drag would, because the model reads it back from
        // the controls.
        controls.at(slider).position = position;
        model_->sliderMoved(controls, slider, code);
    }

    Settings values;
    FakeControls controls;
    std::vector<Settings> stored;
    std::vector<std::string> pages;

private:
    std::optional<ConfigDialogModel> model_;
};

// Modes are kept only from 640 wide, 480 high and 16 bits up ("each limit on its own" drops 639,
// 479 and 15 one at a time), and only a run of equal modes is merged, even across a mode left out
// between them; a repeat after a different mode is listed again.
TEST(ConfigDialogModes, ListedFromTheDisplaysModes)
{
    const struct {
        const char* name;
        std::vector<DisplayMode> modes;
        std::vector<std::string> entries;
    } cases[] = {
        {"three refresh rates listed once; 8 bits and 512 x 384 left out",
         {{800, 600, 16}, {800, 600, 16}, {800, 600, 16}, {640, 480, 8}, {512, 384, 16}, {512, 384, 32}},
         {"800 x 600 16 bits"}},
        {"the platform's order is kept", {{1024, 768, 32}, {640, 480, 16}, {800, 600, 32}},
         {"1024 x 768 32 bits", "640 x 480 16 bits", "800 x 600 32 bits"}},
        {"a mode left out does not break a run of repeats",
         {{800, 600, 16}, {640, 480, 8}, {800, 600, 16}}, {"800 x 600 16 bits"}},
        {"a repeat after another mode is listed again",
         {{800, 600, 16}, {800, 600, 32}, {800, 600, 16}},
         {"800 x 600 16 bits", "800 x 600 32 bits", "800 x 600 16 bits"}},
        {"each limit on its own", {{639, 480, 32}, {640, 479, 32}, {640, 480, 15}, {640, 480, 16}},
         {"640 x 480 16 bits"}},
        {"no modes", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(modeListEntries(c.modes), c.entries) << c.name;
}

// TimeScale 2 selects "Fastest", the third speed; the brightness label shows Gamma plus 50, so 80
// reads 130%; the volume slider runs 1 to 100 and the brightness slider 0 to 100, both with pages
// of 10.
TEST_F(ConfigDialog, OpensWithTheSettings)
{
    values.ShowClock = true;
    values.Hrs12 = true;
    values.EnableMusic = true;
    values.DefGamma = false;
    values.Volume = 35;
    values.Gamma = 80;
    values.TimeScale = 2;
    values.Galaxy = false;
    values.VSync = true;
    open();

    EXPECT_EQ(controls.get(ModeList).entries,
              (std::vector<std::string>{"640 x 480 16 bits", "800 x 600 16 bits", "1024 x 768 16 bits",
                                        "1024 x 768 32 bits", "1280 x 1024 32 bits"}));
    EXPECT_EQ(controls.get(SpeedList).entries, (std::vector<std::string>{"Normal", "Fast", "Fastest"}));
    EXPECT_EQ(controls.selectedText(SpeedList), "Fastest");
    EXPECT_TRUE(controls.isChecked(Hours12Radio));
    EXPECT_FALSE(controls.isChecked(Hours24Radio));
    EXPECT_TRUE(controls.isChecked(VSyncBox));
    EXPECT_FALSE(controls.isChecked(GalaxyBox));
    EXPECT_EQ(controls.get(VolumeLabel).text, "Volume (35%)");
    EXPECT_EQ(controls.get(BrightnessLabel).text, "Brightness (130%)");
    EXPECT_EQ(controls.get(ProductsText).text, "Visit our web site for more 3D screensavers");
    const auto volume = controls.get(VolumeSlider);
    EXPECT_EQ((std::vector<int>{volume.lowest, volume.highest, volume.page, volume.position}),
              (std::vector<int>{1, 100, 10, 35}));
    const auto brightness = controls.get(BrightnessSlider);
    EXPECT_EQ((std::vector<int>{brightness.lowest, brightness.highest, brightness.page, brightness.position}),
              (std::vector<int>{0, 100, 10, 80}));
}

// Each case starts from fresh settings, controls and stored list because the fixture is shared
// across the loop; okWidth, okHeight and okDepth are what OK stores. A stored mode that is not
// offered, or an unknown desktop, selects nothing, and OK then keeps the stored mode rather than
// taking one from the list.
TEST_F(ConfigDialog, TheModeListFollowsUseDesktop)
{
    const struct {
        const char* name;
        bool useDesktop;
        uint32_t width, height, depth;
        std::optional<DisplayMode> desktop;
        std::string selected;
        bool listEnabled;
        uint32_t okWidth, okHeight, okDepth;
    } cases[] = {
        {"UseDesktop selects the desktop's mode", true, 800, 600, 16, desktop, "1024 x 768 32 bits", false, 1024,
         768, 32},
        {"without it the stored mode", false, 800, 600, 16, desktop, "800 x 600 16 bits", true, 800, 600, 16},
        {"a stored mode not offered selects none and stays", false, 1600, 1200, 32, desktop, "(none)", true, 1600,
         1200, 32},
        {"an unknown desktop selects none", true, 800, 600, 16, std::nullopt, "(none)", false, 800, 600, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        values = Settings{};
        controls = FakeControls{};
        stored.clear();
        values.UseDesktop = c.useDesktop;
        values.Width = c.width;
        values.Height = c.height;
        values.Depth = c.depth;
        open(c.desktop);
        EXPECT_EQ(controls.isChecked(UseDesktopBox), c.useDesktop);
        EXPECT_EQ(controls.selectedText(ModeList), c.selected);
        EXPECT_EQ(controls.get(ModeList).enabled, c.listEnabled);
        EXPECT_EQ(click(OkButton), DialogReply::Close);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ((std::vector<uint32_t>{stored[0].Width, stored[0].Height, stored[0].Depth}),
                  (std::vector<uint32_t>{c.okWidth, c.okHeight, c.okDepth}));
    }
}

// Checking UseDesktop selects the desktop's entry and disables the list; clearing it enables the
// list again, and OK then stores the entry the user picks, here 1280 x 1024 at index 4.
TEST_F(ConfigDialog, UseDesktopClickedSelectsTheDesktopModeAndLocksTheList)
{
    values.UseDesktop = false;
    values.Width = 800;
    values.Height = 600;
    values.Depth = 16;
    open();
    click(UseDesktopBox);
    EXPECT_TRUE(values.UseDesktop);
    EXPECT_TRUE(controls.isChecked(UseDesktopBox));
    EXPECT_EQ(controls.selectedText(ModeList), "1024 x 768 32 bits");
    EXPECT_FALSE(controls.get(ModeList).enabled);

    click(UseDesktopBox);
    EXPECT_FALSE(values.UseDesktop);
    EXPECT_TRUE(controls.get(ModeList).enabled);
    controls.selectListEntry(ModeList, 4);  // the user picks 1280 x 1024
    click(OkButton);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Width, 1280u);
    EXPECT_FALSE(stored[0].UseDesktop);
}

// A table of pointers to members pairs each box with its flag; every click flips the flag and the
// box together and keeps the dialog open, and nothing is stored without OK.
TEST_F(ConfigDialog, EachCheckBoxInvertsItsFlagAtOnce)
{
    const struct {
        int control;
        bool Settings::*flag;
    } boxes[] = {
        {EnableMusicBox, &Settings::EnableMusic}, {ShowTimeBox, &Settings::ShowClock},
        {MouseExitBox, &Settings::MouseExit},     {GalaxyBox, &Settings::Galaxy},
        {ShowFpsBox, &Settings::ShowFPS},         {VSyncBox, &Settings::VSync},
        {DefaultGammaBox, &Settings::DefGamma},   {WideScreenBox, &Settings::WideScreen},
        {UseDesktopBox, &Settings::UseDesktop},
    };
    open();
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.control);
        // Read before each click, so the check holds whatever the flag's default.
        const bool before = values.*(box.flag);
        EXPECT_EQ(click(box.control), DialogReply::Stay);
        EXPECT_EQ(values.*(box.flag), !before);
        EXPECT_EQ(controls.isChecked(box.control), !before);
    }
    EXPECT_TRUE(stored.empty());
}

// The volume slider and label follow Enable Music, the brightness slider and label are enabled
// only while Use by Default (DefGamma) is off, and the 12 and 24 hour radios follow Show Time.
TEST_F(ConfigDialog, EnabledStatesFollowTheirBoxes)
{
    const struct {
        const char* name;
        bool enableMusic, defGamma, showClock;
        std::vector<int> clicks;
        bool volume, brightness, clockForm;  // enabled afterwards
    } cases[] = {
        {"as opened", true, true, true, {}, true, false, true},
        {"as opened, all the other way", false, false, false, {}, false, true, false},
        {"Enable Music off disables the volume", true, true, true, {EnableMusicBox}, false, false, true},
        {"Enable Music on again", true, true, true, {EnableMusicBox, EnableMusicBox}, true, false, true},
        {"Use by Default off enables the brightness", true, true, true, {DefaultGammaBox}, true, true, true},
        {"Use by Default on disables it", false, false, true, {DefaultGammaBox}, false, false, true},
        {"Show Time off disables the clock form", true, true, true, {ShowTimeBox}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        values = Settings{};
        controls = FakeControls{};
        values.EnableMusic = c.enableMusic;
        values.DefGamma = c.defGamma;
        values.ShowClock = c.showClock;
        values.Volume = 40;
        open();
        for (int control : c.clicks) click(control);
        EXPECT_EQ(controls.get(VolumeSlider).enabled, c.volume);
        EXPECT_EQ(controls.get(VolumeLabel).enabled, c.volume);
        EXPECT_EQ(controls.get(BrightnessSlider).enabled, c.brightness);
        EXPECT_EQ(controls.get(BrightnessLabel).enabled, c.brightness);
        EXPECT_EQ(controls.get(Hours12Radio).enabled, c.clockForm);
        EXPECT_EQ(controls.get(Hours24Radio).enabled, c.clockForm);
        EXPECT_EQ(values.Volume, 40u);  // the volume stays whatever the box says
    }
}

// Only PageUp, PageDown and ThumbTrack take the sliders; a taken move reads both sliders, so the
// brightness set to 70 without a notice is taken along with the volume: Gamma 70, label 70 + 50 =
// 120%. Other codes leave Volume 100, Gamma 50 and both labels at 100%.
TEST_F(ConfigDialog, SlidersAreTakenOnPageStepsAndDragsOnly)
{
    const struct {
        SliderCode code;
        bool taken;
    } codes[] = {
        {LineUp, false}, {LineDown, false}, {PageUp, true},      {PageDown, true},   {ThumbPosition, false},
        {ThumbTrack, true}, {Top, false},   {Bottom, false},     {EndTrack, false},
    };
    for (const auto& c : codes) {
        SCOPED_TRACE(c.code);
        values = Settings{};
        controls = FakeControls{};
        values.Volume = 100;
        values.Gamma = 50;
        open();
        controls.at(BrightnessSlider).position = 70;  // moved with the keyboard, not yet taken
        moveSlider(VolumeSlider, 60, c.code);
        EXPECT_EQ(values.Volume, c.taken ? 60u : 100u);
        EXPECT_EQ(values.Gamma, c.taken ? 70u : 50u);
        EXPECT_EQ(controls.get(VolumeLabel).text, c.taken ? "Volume (60%)" : "Volume (100%)");
        EXPECT_EQ(controls.get(BrightnessLabel).text, c.taken ? "Brightness (120%)" : "Brightness (100%)");
    }
}

// The label is position + 50: 100 shows 150% and 0 shows 50%, while Gamma stores the position
// itself, 0.
TEST_F(ConfigDialog, BrightnessShowsFiftyToOneHundredFiftyPercent)
{
    open();
    moveSlider(BrightnessSlider, 100, ThumbTrack);
    EXPECT_EQ(controls.get(BrightnessLabel).text, "Brightness (150%)");
    moveSlider(BrightnessSlider, 0, ThumbTrack);
    EXPECT_EQ(controls.get(BrightnessLabel).text, "Brightness (50%)");
    EXPECT_EQ(values.Gamma, 0u);
}

// Everything away from the defaults, Show Time cleared among them.
Settings farFromDefaults()
{
    // Hrs12 true and Galaxy false are here so the restore tests can show those two are left as
    // they are.
    Settings values;
    values.UseDesktop = false;
    values.Width = 800;
    values.Height = 600;
    values.Depth = 16;
    values.EnableMusic = false;
    values.ShowClock = false;
    values.WideScreen = false;
    values.Volume = 20;
    values.Gamma = 90;
    values.ShowFPS = values.VSync = values.MouseExit = true;
    values.DefGamma = false;
    values.TimeScale = 2;
    values.Hrs12 = true;
    values.Galaxy = false;
    return values;
}

// The defaults as checked: UseDesktop, EnableMusic, ShowClock, WideScreen and DefGamma on;
// ShowFPS, VSync and MouseExit off; Volume 100, Gamma 50, TimeScale 0. The controls follow at
// once: brightness disabled because DefGamma is on, the desktop mode selected with the list
// locked, the clock radios enabled again because Show Time is back on; nothing is stored before
// OK.
TEST_F(ConfigDialog, RestoreDefaultsPutsEveryControlInLine)
{
    values = farFromDefaults();
    open();
    EXPECT_EQ(click(RestoreDefaultsButton), DialogReply::Stay);

    EXPECT_TRUE(values.UseDesktop && values.EnableMusic && values.ShowClock && values.WideScreen && values.DefGamma);
    EXPECT_FALSE(values.ShowFPS || values.VSync || values.MouseExit);
    EXPECT_EQ(values.Volume, 100u);
    EXPECT_EQ(values.Gamma, 50u);
    EXPECT_EQ(values.TimeScale, 0u);
    EXPECT_TRUE(values.Hrs12);     // not a default
    EXPECT_FALSE(values.Galaxy);   // nor this

    for (int box : {UseDesktopBox, EnableMusicBox, ShowTimeBox, WideScreenBox, DefaultGammaBox})
        EXPECT_TRUE(controls.isChecked(box)) << box;
    for (int box : {ShowFpsBox, VSyncBox, MouseExitBox, GalaxyBox}) EXPECT_FALSE(controls.isChecked(box)) << box;
    EXPECT_TRUE(controls.get(Hours12Radio).enabled);
    EXPECT_TRUE(controls.get(Hours24Radio).enabled);
    EXPECT_TRUE(controls.get(VolumeSlider).enabled);
    EXPECT_FALSE(controls.get(BrightnessSlider).enabled);
    EXPECT_EQ(controls.sliderPosition(VolumeSlider), 100);
    EXPECT_EQ(controls.sliderPosition(BrightnessSlider), 50);
    EXPECT_EQ(controls.get(VolumeLabel).text, "Volume (100%)");
    EXPECT_EQ(controls.get(BrightnessLabel).text, "Brightness (100%)");
    EXPECT_EQ(controls.selectedText(SpeedList), "Normal");
    EXPECT_EQ(controls.selectedText(ModeList), "1024 x 768 32 bits");
    EXPECT_FALSE(controls.get(ModeList).enabled);
    EXPECT_TRUE(stored.empty());
}

// Restore changes the settings in place, but Cancel closes without calling the store effect.
TEST_F(ConfigDialog, RestoreDefaultsThenCancelStoresNothing)
{
    values = farFromDefaults();
    open();
    click(RestoreDefaultsButton);
    EXPECT_EQ(click(CancelButton), DialogReply::Close);
    EXPECT_TRUE(stored.empty());
}

// Hrs12 and the speed are read from the controls only at OK: clicking the 24-hour radio changes
// nothing, and OK then stores Hrs12 false and speed entry 1 as TimeScale 1; the mode is the
// desktop's because the restore turned UseDesktop on.
TEST_F(ConfigDialog, OkReadsTheListsAndTheClockFormThenStores)
{
    values = farFromDefaults();
    open();
    click(RestoreDefaultsButton);
    controls.setChecked(Hours12Radio, false);  // the user picks 24 Hrs: no command changes Hrs12
    controls.setChecked(Hours24Radio, true);
    EXPECT_EQ(click(Hours24Radio), DialogReply::Stay);
    EXPECT_TRUE(values.Hrs12);
    controls.selectListEntry(SpeedList, 1);

    EXPECT_EQ(click(OkButton), DialogReply::Close);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].Hrs12);
    EXPECT_EQ(stored[0].TimeScale, 1u);
    EXPECT_EQ((std::vector<uint32_t>{stored[0].Width, stored[0].Height, stored[0].Depth}),
              (std::vector<uint32_t>{1024, 768, 32}));
    EXPECT_EQ(stored[0].Volume, 100u);
}

// TimeScale 3 has no speed entry, so nothing is selected and OK stores -1 read as unsigned,
// 4294967295; writing and reading the settings file brings it back to 0.
TEST_F(ConfigDialog, TimeScaleThreeSelectsNoSpeedAndOkStoresMinusOne)
{
    values.TimeScale = 3;
    open();
    EXPECT_EQ(controls.selectedListEntry(SpeedList), -1);
    click(OkButton);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].TimeScale, uint32_t(-1));

    // The next read of the settings turns it into 0.
    const std::string file = ::testing::TempDir() + "config_dialog_timescale.ini";
    ASSERT_TRUE(writeSettingsTo(file, stored[0]));
    Settings reread;
    ASSERT_TRUE(readSettingsFrom(file, reread));
    EXPECT_EQ(reread.TimeScale, 0u);
    std::filesystem::remove(file);
}

// Visit hands projectPage to the page effect and keeps the dialog open; About only returns
// ShowAbout, leaving the box to the caller.
TEST_F(ConfigDialog, VisitOpensTheProjectPageAndAboutAsksForTheBox)
{
    open();
    EXPECT_EQ(click(VisitButton), DialogReply::Stay);
    EXPECT_EQ(pages, std::vector<std::string>{projectPage});
    EXPECT_EQ(click(AboutButton), DialogReply::ShowAbout);
    EXPECT_EQ(click(ProductsText), DialogReply::Stay);  // not a command
    EXPECT_TRUE(stored.empty());
}

}  // namespace
