/*
 * Runs the opening: the constructor applies the saved settings and builds the logo fully
 * transparent, then Start launches two routines side by side. RaiseHaze fades in the background,
 * and StartLoading plays the sound, fades the logo in and out and then loads the main menu.
 */
#include "frontend/loading.h"

#include "common/scene_options.h"
#include "common/theme.h"
#include "platform/platform.h"

namespace {

constexpr size_t kTweenCapacity = 20000;
constexpr Color kNight{0.015f, 0.022f, 0.04f};
constexpr Color kHaze{0.16f, 0.22f, 0.36f, 0.45f};
constexpr float kHazeSeconds = 0.3f;

// Starts at alpha 0, so the image stays unseen until StartLoading fades it in. An additive image
// brightens what lies under it, which suits the glows.
SceneObject& AddUnlit(ui::Element& slot, std::string name, std::string_view sprite, bool additive) {
    ui::Image& image = theme::Picture(slot, sprite, {.anchor = ui::Anchor::Fill});
    image.paint.additive = additive;
    image.object.name = std::move(name);
    image.object.SetAlpha(0);
    return image;
}

}  // namespace

void BuildStartupScene(Scene& scene) { scene.Root().AddChild("Loading").Add<Loading>(); }

Loading::Loading(SceneObject& object)
    : Component(object),
      settings_(object.scene.platform.data),
      sounds_(object.scene, options_),
      canvas(theme::MakeCanvas(object.scene)) {
    Platform& platform = object.scene.platform;
    platform.InitTweens(kTweenCapacity);
    platform.display.runInBackground = false;
    platform.display.targetFrameRate = 60;
    settings_.LoadOrDefault("isFullScreen", options_.isFullScreen);
    settings_.LoadOrDefault("isVSync", options_.isVSync);
    settings_.LoadOrDefault("currentResolution", options_.currentResolution);
    // Reads options_, so it must come after the settings have been loaded into them.
    SetInitialSettings();
    options_.uiScale = originalCanvasScale = SetScaleFactorAccordingToDevice(canvas, settings_);
    platform.display.neverSleep = true;

    // A player who has turned the sound down should not be greeted at full volume.
    options_.soundFxVolume = settings_.Load<float>("soundFxVolume").value_or(options_.soundFxVolume);
    // Has to happen before StartLoading plays the intro, or the saved volume would come too late
    // for it.
    sounds_.SetSoundVolume();
    BuildLogo();
}

void Loading::Start() {
    object.StartRoutine(RaiseHaze());
    object.StartRoutine(StartLoading(), "StartLoading");
}

// The haze is the first picture of the interface's atlas, whose packing takes a while: after the first frame, the
// window shows the night at once and the haze a moment later.
FrameRoutine Loading::RaiseHaze() {
    co_await NextFrame();
    TweenAlpha(*haze, 1, kHazeSeconds);
}

// In shares of the screen's height, since the window may still be on its way to full screen.
void Loading::BuildLogo() {
    // The night is the camera's background and needs no picture, so it can show before the haze
    // does.
    object.scene.camera.background = kNight;
    haze = &theme::Plate(canvas, "skin/glow", {.anchor = ui::Anchor::Fill}, kHaze).object;
    haze->SetAlpha(0);
    ui::Element& column = ui::Column(canvas, {.anchor = ui::Anchor::Fill, .padding = {theme::kWide, 0}});
    ui::Spacer(column);
    // The mark and the title share the height as 4.4 to 2.8, and the spacers above and below keep
    // them off the edges.
    ui::Element& mark = ui::Stack(column, {.grow = 4.4f});
    ui::Element& title = ui::Stack(column, {.grow = 2.8f});
    ui::Spacer(column);
    circularLogo = &AddUnlit(mark, "circularLogo", "logo/mark", false);
    shadowCircular = &AddUnlit(mark, "shadowCircular", "logo/mark_glow", true);
    gameName = &AddUnlit(title, "gameName", "logo/title", false);
    shadownName = &AddUnlit(title, "shadownName", "logo/title_glow", true);
}

void Loading::SetInitialSettings() {
    Display& display = object.scene.platform.display;
    display.vSyncCount = options_.isVSync ? 1 : 0;
    display.fullScreen = options_.isFullScreen;
}

// The waits add up to about ten seconds: sound at 0.2, mark from 0.4 to 3.9, title at 4.0, both
// fading from 6.5 to 9.5, menu at 10. A tween does not hold up the routine, so changing a duration
// means changing the wait after it too.
FrameRoutine Loading::StartLoading() {
    co_await Seconds(0.2f);
    sounds_.Play(Sound::soundIntro);
    co_await Seconds(0.2f);
    TweenAlpha(*circularLogo, 1, 3.5f, {.ease = Ease::InQuart});
    co_await Seconds(3.5f);
    // The glows have no fade-out further down; they rely on the ping-pong to bring them back to 0.
    TweenAlpha(*shadowCircular, 1, 0.2f, {.pingPongLoops = 1});
    TweenAlpha(*shadownName, 1, 0.2f, {.pingPongLoops = 1});
    co_await Seconds(0.1f);
    TweenAlpha(*gameName, 1, 0.1f);
    co_await Seconds(2.5f);
    TweenAlpha(*circularLogo, 0, 3, {.ease = Ease::InQuart});
    TweenAlpha(*gameName, 0, 3, {.ease = Ease::InQuart});
    // Watching the mark is enough, since the title's fade starts with it and lasts the same 3
    // seconds.
    co_await Until([this] { return !IsTweening(*circularLogo); });
    co_await Seconds(0.5f);
    object.scene.platform.LoadSceneAsync("MainMenu");
}
