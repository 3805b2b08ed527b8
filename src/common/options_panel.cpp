/*
 * Turns presses on the options dialog into changes of the scene's Options, of the settings file
 * and of whatever the option governs. A handler that changes an option runs one course: Flip or
 * Store writes the new value to memory and file, the display, camera, canvas or sounds take it up,
 * and a Refresh method or a hook follows where there is one. The store comes first because many of
 * the later steps read the value from the options.
 */
#include "common/options_panel.h"

#include "common/language.h"
#include "common/sounds.h"
#include "platform/platform.h"

namespace {

void Call(const theme::Action& hook) {
    if (hook) hook();
}

}  // namespace

OptionsPanel::OptionsPanel(ui::Element& parent, OptionsHost host, SettingsFile& settings, Options& options,
                           Sounds& sounds, OptionsHooks hooks)
    : dialog(theme::MakeDialog(parent, "OptionsPanel", "optionsTitle", {.width = 1280})),
      scene_(parent.object.scene),
      host_(host),
      settings_(settings),
      options_(options),
      sounds_(sounds),
      hooks_(std::move(hooks)) {
    // The button keeps `this`, so the panel must stay at the same address for as long as its
    // dialog can be pressed.
    dialog.AddCloseButton("PressCloseOptions", [this] { PressCloseOptions(); });
    BuildTabs();
}

ui::Element& OptionsPanel::OptionsButtonsActions() {
    dialog.Footer().object.name = "OptionsButtonsActions";
    return dialog.Footer();
}

// Memory is set before the file, so when the write fails the new value still holds for this scene.
template <class T>
void OptionsPanel::Store(const std::string& key, T& option, T value) {
    option = value;
    settings_.Save(key, value);
}

void OptionsPanel::Flip(const std::string& key, bool& option) {
    sounds_.Play(Sound::soundClick);
    Store(key, option, !option);
}

void OptionsPanel::PressOptions() {
    sounds_.Play(Sound::soundClick);
    OpenPanelWithAnimationScale(dialog);
    dialog.object.StartRoutine(FollowScreenSize());
    ShowTab();
    Call(hooks_.opened);
}

void OptionsPanel::PressOptions(int value) {
    sounds_.Play(Sound::soundClick);
    // ShowTab takes no argument, so the choice must be in pressedOption before the call. Closing
    // does not reset it, and PressOptions() then opens on the same tab.
    pressedOption = value;
    ShowTab();
}

void OptionsPanel::PressCloseOptions() {
    sounds_.Play(Sound::soundClick);
    ClosePanelWithAnimationScale(dialog);
    Call(hooks_.closed);
}

void OptionsPanel::PressLanguage(int languageValue) {
    sounds_.Play(Sound::soundClick);
    Store("language", options_.language, languageValue);
    CheckLanguage(scene_, languageValue);
    RefreshOptionsGeneral();
}

void OptionsPanel::PressShowGrids() {
    Flip("showGrids", options_.showGrids);
    RefreshOptionsGeneral();
    Call(hooks_.showGridsChanged);
}

void OptionsPanel::PressAutoCapture() {
    Flip("hasAutoCapture", options_.hasAutoCapture);
    RefreshOptionsGeneral();
}

void OptionsPanel::PressShowGroundInfo() {
    Flip("willDisplayGroundInfo", options_.willDisplayGroundInfo);
    RefreshOptionsGeneral();
    Call(hooks_.groundInfoChanged);
}

void OptionsPanel::PressGrayscaleChangeValue(float value) {
    Store("grayScale", options_.grayScale, value);
    scene_.camera.grayScale = value;
}

void OptionsPanel::PressUnitScale(int value) {
    Store("unitScale", options_.unitScale, value);
    RefreshOptionsGeneral();
    Call(hooks_.unitScaleChanged);
}

void OptionsPanel::PressVSync() {
    Flip("isVSync", options_.isVSync);
    // Flip has already turned the value over: starting from true, this gives a count of 0 and a
    // rate of 100. targetFramerateValue keeps its row.
    scene_.platform.display.vSyncCount = options_.isVSync ? 1 : 0;
    scene_.platform.display.targetFrameRate = options_.isVSync ? 60 : 100;
    RefreshOptionsVideo();
}

void OptionsPanel::PressFullScreen() {
    Flip("isFullScreen", options_.isFullScreen);
    scene_.platform.display.fullScreen = options_.isFullScreen;
    RefreshOptionsVideo();
}

void OptionsPanel::ChangeFrameRate() {
    // The dropdown's value is used as a row of kFrameRates, so 2 asks for 100.
    Store("targetFramerateValue", options_.targetFramerateValue, ButtonFrameRateDropdown->Value());
    ApplyFrameRate(scene_.platform.display, options_.targetFramerateValue);
}

// The choice is only remembered: the game always draws at the size of its window.
void OptionsPanel::SetResolution(int resValue) {
    if (host_ == OptionsHost::Menu) return;
    sounds_.Play(Sound::soundClick);
    Store("currentResolution", options_.currentResolution, resValue);
    RefreshOptionsVideo();
}

void OptionsPanel::PressUIScaleChangeValue(float value) {
    Store("uiScale", options_.uiScale, value);
    dialog.canvas.SetScaleFactor(value);
}

void OptionsPanel::PressSoundChangeValue(float value) {
    Store("soundFxVolume", options_.soundFxVolume, value);
    // Sounds is passed no value and reads the volume from its options, so the store has to come
    // first; the same goes for the two handlers below.
    sounds_.SetSoundVolume();
    RefreshOptionsAudio();
}

void OptionsPanel::PressAmbientChangeValue(float value) {
    Store("ambientFxVolume", options_.ambientFxVolume, value);
    sounds_.SetAmbientVolume();
    RefreshOptionsAudio();
}

void OptionsPanel::PressMusicChangeValue(float value) {
    Store("musicFxVolume", options_.musicFxVolume, value);
    sounds_.SetMusicVolume();
    RefreshOptionsAudio();
}
