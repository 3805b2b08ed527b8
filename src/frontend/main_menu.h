// The main menu, tagged "mainmenu". It installs the built-in maps, takes up the options and the language, and hands
// the chosen mode and side to the board scene through the settings file.
#pragma once

#include "common/game_mode.h"
#include "common/options_panel.h"
#include "common/sounds.h"
#include "frontend/menu_panels.h"

void BuildMainMenuScene(Scene& scene);

class MainMenu final : public Component {
public:
    explicit MainMenu(SceneObject& object);

    void Start() override;

    void PressCampaign();
    void SelectFaction(Faction value);
    void CloseCampaignPanel();
    void PressPlayScenarios();
    void PressBackToMainMenu();
    void PressAdvanceToScenario(GameMode value);
    void PressLoadGameScenario() {}  // a game in progress is never saved
    void PressContinueIntroPanel();
    void PressExit();
    void PressExitYes();
    void PressExitNo();

    const char* GetSettingsFile() const { return SettingsFile::kName; }
    bool GetHasTutorialTooltips() const { return options.hasTutorialTooltips; }
    bool IsMouseMainActions() const { return options.mouseMainActions; }
    int GetUnitScale() const { return options.unitScale; }
    float GetUIScale() const { return options.uiScale; }

    SettingsFile settings;
    Options options;
    Sounds sounds;
    float originalCanvasScale = 0;
    Faction factionSelection = Faction::None;  // in this visit of the menu

    // Back to front.
    ui::Canvas& canvas;
    ui::Element& logo;
    ui::Element& MainMenuButtons;
    ui::Element& PlayScenariosButtons;
    FactionPanel factions;
    OptionsPanel optionsPanel;
    theme::Dialog& ExitPanel;
    theme::Dialog& IntroPanel;
    LoadingFader fader;

private:
    void Click() { sounds.Play(Sound::soundClick); }
    void OnOptionsOpened();
    void OnOptionsClosed();
    void ShowLogo(bool shown);
    FrameRoutine FadeInToMenu();
    FrameRoutine StartMusic();
    FrameRoutine GoToScenario(GameMode value);
};
