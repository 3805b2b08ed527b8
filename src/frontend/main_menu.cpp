/*
 * Builds the main menu and runs what its buttons do. The constructor makes the panels, then loads
 * the maps, options and language; Start begins the fade that brings up the buttons. Most handlers
 * swap one panel for another, while PressAdvanceToScenario ends the visit by saving the mode and
 * side, fading to black and loading the board scene. Fades, music and language set-up run as
 * routines on the menu's object, so their callers don't wait for them.
 */
#include "frontend/main_menu.h"

#include "common/language.h"
#include "frontend/built_in_maps.h"
#include "platform/platform.h"

void BuildMainMenuScene(Scene& scene) { scene.Root().AddChild("MainMenu").Add<MainMenu>(); }

// Members are initialised in declaration order, not in the order written here, so settings,
// options and sounds exist before the options panel that takes them.
MainMenu::MainMenu(SceneObject& object)
    : Component(object),
      settings(object.scene.platform.data),
      sounds(object.scene, options),
      canvas(theme::MakeCanvas(object.scene)),
      logo(BuildBackdropAndLogo(canvas)),
      MainMenuButtons(BuildMainButtons(canvas, *this)),
      PlayScenariosButtons(BuildScenarioButtons(canvas, *this)),
      factions(canvas, *this),
      optionsPanel(canvas, OptionsHost::Menu, settings, options, sounds,
                   {.opened = [this] { OnOptionsOpened(); }, .closed = [this] { OnOptionsClosed(); }}),
      ExitPanel(BuildExitPanel(canvas, *this)),
      IntroPanel(BuildIntroPanel(canvas, *this)),
      fader(canvas) {
    Platform& platform = object.scene.platform;
    object.tag = "mainmenu";
    platform.display.vSyncCount = 0;
    LoadMissionMaps(platform);
    LoadScenarioMaps(platform);
    platform.display.runInBackground = true;
    // The order matters: the language check and the scale overwrite fields of the loaded options,
    // and SetInitialSettings must get the finished set.
    LoadOptions(settings, options, OptionsHost::Menu);
    options.language = FirstLanguageCheck(settings, platform.display.systemLanguage);
    object.StartRoutine(StartLocatization(object.scene, options.language), "StartLocatization");
    options.uiScale = originalCanvasScale = SetScaleFactorAccordingToDevice(canvas, settings);
    object.StartRoutine(StartMusic(), "StartMusic");
    SetInitialSettings(canvas, options, sounds);
}

void MainMenu::Start() { object.StartRoutine(FadeInToMenu(), "FadeInToMenu"); }

// factionSelection outlives the panel, so opening it again shows the side picked earlier in this
// visit.
void MainMenu::PressCampaign() {
    Click();
    OpenPanelWithAnimationScale(factions.CampaignFactionSelectPanel);
    ClosePanelWithAnimationScale(MainMenuButtons);
    ShowLogo(false);
    factions.RefreshCampaignSelection(factionSelection);
}

void MainMenu::SelectFaction(Faction value) {
    factionSelection = value;
    factions.RefreshCampaignSelection(factionSelection);
}

void MainMenu::CloseCampaignPanel() {
    Click();
    OpenPanelWithAnimationScale(MainMenuButtons);
    ClosePanelWithAnimationScale(factions.CampaignFactionSelectPanel);
    ShowLogo(true);
}

void MainMenu::PressPlayScenarios() {
    Click();
    OpenPanelWithAnimationScale(PlayScenariosButtons);
    ClosePanelWithAnimationScale(MainMenuButtons);
}

void MainMenu::PressBackToMainMenu() {
    Click();
    OpenPanelWithAnimationScale(MainMenuButtons);
    ClosePanelWithAnimationScale(PlayScenariosButtons);
}

void MainMenu::PressAdvanceToScenario(GameMode value) {
    Click();
    object.StartRoutine(GoToScenario(value));
}

// Saving happens here and not when the panel opens, so quitting with the introduction still up
// brings it back next time.
void MainMenu::PressContinueIntroPanel() {
    Click();
    ClosePanelWithAnimationScale(IntroPanel);
    ShowPanel(MainMenuButtons);
    settings.Save("firstTime", false);
}

void MainMenu::PressExit() {
    Click();
    OpenPanelWithAnimationScale(ExitPanel);
    MainMenuButtons.SetActive(false);
}

void MainMenu::PressExitYes() { object.scene.platform.display.quitRequested = true; }

void MainMenu::PressExitNo() {
    Click();
    ClosePanelWithAnimationScale(ExitPanel);
    ShowPanel(MainMenuButtons);
}

void MainMenu::OnOptionsOpened() {
    MainMenuButtons.SetActive(false);
    ShowLogo(false);
}

void MainMenu::OnOptionsClosed() {
    ShowPanel(MainMenuButtons);
    ShowLogo(true);
}

// The wide dialogs would cut through it.
void MainMenu::ShowLogo(bool shown) { TweenAlpha(logo, shown ? 1 : 0, kPanelAnimationSeconds); }

FrameRoutine MainMenu::FadeInToMenu() {
    TweenAlpha(fader.BlackFader, 0, 1);
    co_await Until([this] { return !IsTweening(fader.BlackFader); });
    fader.BlackFader.SetActive(false);
    ShowPanel(MainMenuButtons);
    // With no saved value this falls back to true, so a first visit gets the introduction.
    if (settings.Load<bool>("firstTime").value_or(true)) OpenPanelWithAnimationScale(IntroPanel);
}

FrameRoutine MainMenu::StartMusic() {
    co_await Seconds(1.5f);
    // Each source gets a routine of its own, so the fades run side by side.
    for (AudioSource& mainTheme : sounds.Sources(Sound::mainTheme)) {
        object.StartRoutine(sounds.FadeInSound(mainTheme, 4, SoundGroup::Music));
    }
}

FrameRoutine MainMenu::GoToScenario(GameMode value) {
    settings.Save("factionSelection", static_cast<int>(factionSelection));
    settings.Save("typeOfGame", static_cast<int>(value));
    // FadeInToMenu left the fader inactive. The alphas go to 0 before the objects are switched on,
    // or a black frame could flash up.
    fader.BlackFader.object.SetAlpha(0);
    fader.BlackFader.SetActive(true);
    fader.notice.object.SetAlpha(0);
    fader.notice.SetActive(true);
    TweenAlpha(fader.BlackFader, 1, 2);
    co_await Seconds(0.25f);
    TweenAlpha(fader.notice, 1, 2);
    // The notice starts 0.25 s after the black and also takes 2 s, so it ends last, at about 2.25
    // s, when the screen is fully black.
    co_await Until([this] { return !IsTweening(fader.notice); });
    object.scene.platform.LoadSceneAsync("Gameplay");
}
