/*
 * Brings a new scene in line with the stored options. LoadOptions fills the Options from the file;
 * SetInitialSettings hands them to the display, canvas, camera and sounds, and must come after it
 * to see the stored values. The device scale is a separate step that picks a canvas scale from the
 * screen's width.
 */
#include "common/scene_options.h"

#include "common/sounds.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"

// A new file gets its keys in this order.
void LoadOptions(SettingsFile& settings, Options& options, OptionsHost host) {
    const bool board = host == OptionsHost::Board;
    settings.LoadOrDefault("showGrids", options.showGrids);
    settings.LoadOrDefault("hasAutoCapture", options.hasAutoCapture);
    if (board) settings.LoadOrDefault("willDisplayGroundInfo", options.willDisplayGroundInfo);
    settings.LoadOrDefault("hasTutorialTooltips", options.hasTutorialTooltips);
    settings.LoadOrDefault("mouseMainActions", options.mouseMainActions);
    settings.LoadOrDefault("grayScale", options.grayScale);
    settings.LoadOrDefault("unitScale", options.unitScale);
    settings.LoadOrDefault("isFullScreen", options.isFullScreen);
    settings.LoadOrDefault("isVSync", options.isVSync);
    // Both hosts load this key; only its place in a new file differs, since LoadOrDefault saves a
    // missing key at the moment it is asked for.
    if (board) settings.LoadOrDefault("currentResolution", options.currentResolution);
    settings.LoadOrDefault("targetFramerateValue", options.targetFramerateValue);
    if (!board) settings.LoadOrDefault("currentResolution", options.currentResolution);
    settings.LoadOrDefault("uiScale", options.uiScale);
    settings.LoadOrDefault("soundFxVolume", options.soundFxVolume);
    settings.LoadOrDefault("ambientFxVolume", options.ambientFxVolume);
    settings.LoadOrDefault("musicFxVolume", options.musicFxVolume);
}

void SetInitialSettings(ui::Canvas& canvas, const Options& options, Sounds& sounds) {
    Scene& scene = canvas.object.scene;
    ApplyFrameRate(scene.platform.display, options.targetFramerateValue);
    scene.platform.display.fullScreen = options.isFullScreen;
    canvas.SetScaleFactor(options.uiScale);
    scene.camera.grayScale = options.grayScale;
    sounds.SetSoundVolume();
    sounds.SetAmbientVolume();
    sounds.SetMusicVolume();
}

void ApplyFrameRate(Display& display, int targetFramerateValue) {
    // The stored value may be any number: 1 gives 60, while -1 or 4 changes nothing.
    if (targetFramerateValue >= 0 && targetFramerateValue < std::ssize(kFrameRates)) {
        display.targetFrameRate = kFrameRates[targetFramerateValue];
    }
}

float SetScaleFactorAccordingToDevice(ui::Canvas& canvas, SettingsFile& settings) {
    const float width = canvas.object.scene.platform.display.size.x;
    // The upper bounds are inclusive: 1600 gives 0.67, 1601 gives 0.8 and 1920 gives 1. No Options
    // are touched here, so a caller that keeps a copy takes the scale from the return value.
    const float scale = width <= 1500 ? 0.5f : width <= 1600 ? 0.67f : width <= 1900 ? 0.8f : 1;
    canvas.SetScaleFactor(scale);
    settings.Save("uiScale", scale);
    return scale;
}
