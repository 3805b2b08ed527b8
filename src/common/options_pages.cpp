// The three tabs of the options panel: how they are built and redrawn.
#include <algorithm>
#include <span>

#include "common/language.h"
#include "common/options_panel.h"

namespace {

using namespace theme;

// Sliders and the unit scale buttons share this width, so their left edges line up down a page.
constexpr float kControlWidth = 720;
constexpr float kVolumeLabelWidth = 72;

// A button's position here is the number given to PressLanguage, so the order has to match the
// language numbers.
constexpr const char* kLanguageKeys[kLanguageCount] = {"languageEnglish", "languageSpanish", "languagePortuguese",
                                                       "languageChinese", "languageJapanese"};
// The position is the value compared with options_.unitScale when the buttons are marked.
constexpr const char* kUnitScaleKeys[] = {"optionsUnitSmall", "optionsUnitNormal", "optionsUnitLarge"};
// These are shown as they stand and are not translation keys. SetResolution receives the position
// and currentResolution is compared with it, so a new entry in the middle would shift which row a
// stored choice marks.
constexpr const char* kResolutions[] = {"800 × 600",   "1024 × 768",  "1280 × 720",  "1280 × 800",
                                        "1366 × 768",  "1440 × 900",  "1536 × 864",  "1600 × 900",
                                        "1600 × 1200", "1680 × 1050", "1920 × 1080", "2560 × 1440"};

// Looks like a switch's row, with the icon and caption on the left and room for a control on the right.
ui::Element& OptionRow(ui::Element& page, const Face& face) {
    ui::Element& row =
        Plate(page, "skin/row", {.height = kButtonHeight, .flow = ui::Flow::Row, .padding = {kGap, 0}, .gap = kGap});
    Icon(row, face.sprite, kIconSize, kMuted);
    // The caption takes all the spare width, which pushes a control added to the row afterwards to
    // the right edge.
    Caption(row, face.key, kBody.OneLine(), {.grow = 1});
    return row;
}

// Builds one button per key, side by side and equally wide, and returns them in key order. Each is
// named after its position, such as PressLanguage:0 for the first.
std::vector<Button*> Choices(ui::Element& row, float width, const std::string& name, std::span<const char* const> keys,
                             std::function<void(int)> handler) {
    ui::Element& group = ui::Row(row, {.width = width, .gap = kTight});
    std::vector<Button*> buttons;
    for (int i = 0; i < std::ssize(keys); ++i) {
        // The lambda copies the handler and the position, because both are gone from this scope by
        // the time a button is pressed.
        buttons.push_back(&PlainButton(group, name + ":" + std::to_string(i), keys[i], [=] { handler(i); },
                                       {.height = kRowHeight, .grow = 1, .padding = {kTight, 0}}));
    }
    return buttons;
}

// A number that is none of the buttons' marks none.
void MarkOnly(const std::vector<Button*>& buttons, int chosen) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetSelected(i == chosen);
}

}  // namespace

// Builds all the pages at once, and ShowTab later switches between them. The refresh methods use
// the controls made here, so this has to run before them.
void OptionsPanel::BuildTabs() {
    ui::Element& bar = ui::Row(dialog.body, {.gap = kTight});
    // The General page sets the height: it has five rows, and a sixth on the board for the ground
    // info switch.
    const float rows = host_ == OptionsHost::Board ? 6 : 5;
    // Each row brings a gap with it, and the last gap is taken off again: six rows have five gaps.
    // The floor of 480 holds when the rows need less.
    ui::Element& pages =
        ui::Column(dialog.body, {.minHeight = std::max(rows * (kButtonHeight + kTight) - kTight, 480.f)});
    const auto addTab = [&](std::string button, const Face& face, std::string page, auto build, auto refresh) {
        // Taken before the push, so it equals the new tab's own position, which is what
        // PressOptions receives and ShowTab looks up.
        const int index = static_cast<int>(tabs_.size());
        // The refresh method is only stored here; ShowTab calls it when the tab is shown.
        tabs_.push_back(
            {&PlainButton(bar, std::move(button), face, [this, index] { PressOptions(index); }, {.grow = 1}),
             &ui::Column(pages, {.grow = 1, .gap = kTight}, std::move(page)), refresh});
        (this->*build)(*tabs_.back().page);
    };
    addTab("ButtonGeneral", {"optionsGeneral", "icons/options"}, "SettingsGeneralPanel", &OptionsPanel::BuildGeneral,
           &OptionsPanel::RefreshOptionsGeneral);
    addTab("ButtonVideo", {"optionsVideo", "icons/video"}, "SettingsVideoPanel", &OptionsPanel::BuildVideo,
           &OptionsPanel::RefreshOptionsVideo);
    addTab("ButtonAudio", {"optionsAudio", "icons/audio"}, "SettingsAudioPanel", &OptionsPanel::BuildAudio,
           &OptionsPanel::RefreshOptionsAudio);
}

Toggle& OptionsPanel::AddSwitch(ui::Element& page, std::string name, const Face& face,
                                void (OptionsPanel::*handler)()) {
    // The switch's new value is dropped, since the handlers take no argument. What a switch shows
    // is set from options_ by the refresh methods.
    Toggle& toggle = Switch(page, std::move(name), face, [this, handler](bool) { (this->*handler)(); });
    toggle.icon.paint.color = kMuted;
    return toggle;
}

void OptionsPanel::BuildGeneral(ui::Element& page) {
    languageButtons_ = Choices(OptionRow(page, {"optionsLanguage", "icons/language"}), 900, "PressLanguage",
                               kLanguageKeys, [this](int language) { PressLanguage(language); });
    ButtonShowGrids =
        &AddSwitch(page, "ButtonShowGrids", {"optionsShowGrids", "icons/grid"}, &OptionsPanel::PressShowGrids);
    ButtonAutoCapture =
        &AddSwitch(page, "ButtonAutoCapture", {"optionsAutoCapture", "icons/capture"}, &OptionsPanel::PressAutoCapture);
    // Outside the board this switch is not made, and RefreshOptionsGeneral tests its pointer for
    // that reason.
    if (host_ == OptionsHost::Board) {
        ButtonShowGroundInfo = &AddSwitch(page, "ButtonShowGroundInfo", {"optionsGroundInfo", "icons/map"},
                                          &OptionsPanel::PressShowGroundInfo);
    }
    GrayscaleSlider = &Slider(OptionRow(page, {"optionsGrayscale", "icons/sight"}), "GrayscaleSlider",
                              [this](float value) { PressGrayscaleChangeValue(value); }, {.width = kControlWidth});
    UnitScaleOption = Choices(OptionRow(page, {"optionsUnitScale", "icons/class_heavy"}), kControlWidth,
                              "PressUnitScale", kUnitScaleKeys, [this](int size) { PressUnitScale(size); });
    // Choices returns only the buttons, so the group around them is reached through the first one
    // to get its name.
    UnitScaleOption.front()->Parent()->object.name = "UnitScaleOption";
    // All rows grow alike, so they share the page's height whether there are five or six.
    for (ui::Element* row : page.Children()) row->EditLayout().grow = 1;
}

void OptionsPanel::BuildVideo(ui::Element& page) {
    ui::Element& switches = ui::Row(page, {.gap = kTight});
    ButtonFullScreen =
        &AddSwitch(switches, "ButtonFullScreen", {"optionsFullScreen", "icons/video"}, &OptionsPanel::PressFullScreen);
    ButtonVSync = &AddSwitch(switches, "ButtonVSync", {"optionsVSync", "icons/swap"}, &OptionsPanel::PressVSync);
    ButtonFullScreen->EditLayout().grow = ButtonVSync->EditLayout().grow = 1;

    std::vector<std::string> rates;
    // The entries keep the order of kFrameRates, so a row of the dropdown is also an index into
    // that array.
    for (const int rate : kFrameRates) rates.push_back(std::to_string(rate));
    ButtonFrameRateDropdown = &Dropdown(OptionRow(page, {"optionsFrameRate", "icons/turn"}), "ButtonFrameRateDropdown",
                                        rates, [this](int) { ChangeFrameRate(); });
    ButtonUIScaler = &Slider(OptionRow(page, {"optionsUiScale", "icons/touch_pinch"}), "ButtonUIScaler",
                             [this](float value) { PressUIScaleChangeValue(value); }, {.width = kControlWidth});

    ui::Element& box = Plate(page, "skin/row", {.flow = ui::Flow::Row, .padding = {kGap, 4}, .gap = kGap});
    ui::Element& words = ui::Column(box, {.grow = 1, .gap = kTight});
    Caption(words, "optionsResolution");
    Caption(words, "optionsResolutionNote", kNote);
    // Twelve resolutions in four columns make three lines.
    ui::Element& grid = ui::Grid(box, {.width = 840, .columns = 4, .padding = {0, 4}, .gap = 4}, "ResolutionsContent");
    for (int row = 0; row < std::ssize(kResolutions); ++row) {
        ResolutionsContent.push_back(
            &ListRow(grid, "SetResolution:" + std::to_string(row), {}, [this, row] { SetResolution(row); }));
        // The row is made with an empty face and given its text directly, because a resolution has
        // no translation key.
        ResolutionsContent.back()->label.SetText(kResolutions[row]);
    }
}

void OptionsPanel::BuildAudio(ui::Element& page) {
    const auto addVolume = [&](const std::string& name, const Face& face, void (OptionsPanel::*handler)(float)) {
        ui::Element& row = OptionRow(page, face);
        row.EditLayout().grow = 1;
        // A braced list is evaluated from left to right, so the slider joins the row before its
        // label and stands to the left of it.
        return Volume{
            &Slider(row, name, [this, handler](float value) { (this->*handler)(value); }, {.width = kControlWidth}),
            &Label(row, name + ".label", kValue.RightAligned(), {.width = kVolumeLabelWidth})};
    };
    SliderSoundFx =
        addVolume("SliderSoundFx", {"optionsSoundFx", "icons/attack"}, &OptionsPanel::PressSoundChangeValue);
    SliderAmbientFx =
        addVolume("SliderAmbientFx", {"optionsVoices", "icons/radar"}, &OptionsPanel::PressAmbientChangeValue);
    SliderMusic = addVolume("SliderMusic", {"optionsMusic", "icons/audio"}, &OptionsPanel::PressMusicChangeValue);
}

void OptionsPanel::ShowTab() {
    // A number without a tab leaves the current page as it is.
    if (pressedOption < 0 || pressedOption >= std::ssize(tabs_)) return;
    const Tab& shown = tabs_[pressedOption];
    for (const Tab& tab : tabs_) {
        // The shown tab is a reference into the same list, so comparing addresses picks out
        // exactly one entry.
        tab.button->SetSelected(&tab == &shown);
        tab.page->SetActive(&tab == &shown);
    }
    (this->*shown.refresh)();
}

void OptionsPanel::RefreshOptionsGeneral() {
    // An unknown number marks English, which is also the language shown for it.
    MarkOnly(languageButtons_, ShownLanguage(options_.language));
    ButtonShowGrids->SetOn(options_.showGrids);
    ButtonAutoCapture->SetOn(options_.hasAutoCapture);
    if (ButtonShowGroundInfo) ButtonShowGroundInfo->SetOn(options_.willDisplayGroundInfo);
    GrayscaleSlider->SetValue(options_.grayScale);
    // A stored size outside the buttons leaves their marks unchanged.
    if (options_.unitScale >= 0 && options_.unitScale < std::ssize(UnitScaleOption))
        MarkOnly(UnitScaleOption, options_.unitScale);
}

void OptionsPanel::RefreshOptionsVideo() {
    ButtonVSync->SetOn(options_.isVSync);
    ButtonFullScreen->SetOn(options_.isFullScreen);
    // Every mark is cleared first, so a stored resolution that is not in the list leaves none
    // marked.
    ResetResolutions();
    const int resolution = options_.currentResolution;
    if (resolution >= 0 && resolution < std::ssize(ResolutionsContent))
        ResolutionsContent[resolution]->SetSelected(true);
    SetFrameRateSlider();
    // The range is renewed before the value, so that the slider places the scale within the limits
    // of the present window.
    ButtonUIScaler->SetRange(ui::Canvas::kSmallestScale, dialog.canvas.LargestScale());
    ButtonUIScaler->SetValue(options_.uiScale);
}

// No button has position -1, so this clears them all.
void OptionsPanel::ResetResolutions() { MarkOnly(ResolutionsContent, -1); }

void OptionsPanel::SetFrameRateSlider() { ButtonFrameRateDropdown->SetValue(options_.targetFramerateValue); }

// How large the interface may be depends on the window, which the full-screen switch changes under the slider.
FrameRoutine OptionsPanel::FollowScreenSize() {
    for (;;) {
        // Read anew in each round, so the wait that follows compares with the latest limit and one
        // change causes one refresh.
        const float largest = dialog.canvas.LargestScale();
        // The lambda may hold a reference to the local value, because a coroutine keeps its locals
        // while it is suspended.
        co_await Until([&] { return dialog.canvas.LargestScale() != largest; });
        RefreshOptionsVideo();
    }
}

void OptionsPanel::RefreshOptionsAudio() {
    const auto show = [](const Volume& volume, float value) {
        volume.slider->SetValue(value);
        // The label uses the value read back from the slider, so the two agree even if the slider
        // adjusted it. The cast cuts the fraction off: 0.756 shows as 75.
        volume.label->SetNumber(static_cast<int>(volume.slider->Value() * 100));
    };
    show(SliderSoundFx, options_.soundFxVolume);
    show(SliderAmbientFx, options_.ambientFxVolume);
    show(SliderMusic, options_.musicFxVolume);
}
