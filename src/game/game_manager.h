// The controller of the board scene, tagged "manager". It holds what the scene's parts share, owns those parts, and
// is the match's host. A part is handed the manager, and its constructor may use every member declared before it.
#pragma once

#include "board/match_host.h"
#include "board/match_settings.h"
#include "common/settings.h"
#include "common/sounds.h"
#include "game/campaign/campaign_panel.h"
#include "game/campaign/campaign_progress.h"
#include "game/flow/board_options.h"
#include "game/flow/game_flow.h"
#include "game/flow/kill_statistics.h"
#include "game/hud/hud.h"
#include "game/setup/scenario_panel.h"
#include "game/tooltips.h"
#include "game/tutorial/tutorial_script.h"
#include "platform/scene/scene.h"

class BoardInput;
class CameraRTS;
class MapGenerator;

class GameManager final : public Component, public MatchHost {
public:
    explicit GameManager(SceneObject& object);

    void Start() override;

    void RefreshTopPanel() override;
    void SetUnitsInfoPanel(bool shown) override;
    void RefreshUnitsInfoPanel() override;
    void RefreshScorePanel() override;
    void OpenRecruitUnitsHQPanel(Location& location) override;
    void MoveCameraTarget(Vec2 position) override;
    void OnTurnEnded() override;
    void OnCpuTurn(int playerNumber) override;
    void SetInfoPlayerTurnPanel() override;
    void SetDefeat() override;
    void SetVictory() override;
    void CountKill(Faction killersFaction, TypeOfUnit killersClass) override;

    const char* GetSettingsFile() const { return SettingsFile::kName; }
    const char* GetSaveGameFile() const { return ""; }  // a game in progress is never saved
    bool HasShowGrids() const { return options.showGrids; }
    bool HasAutoCapture() const { return options.hasAutoCapture; }
    bool GetHasTutorialTooltips() const { return options.hasTutorialTooltips; }
    bool IsMouseMainActions() const { return options.mouseMainActions; }
    int GetUnitScale() const { return options.unitScale; }
    float GetUIScale() const { return options.uiScale; }
    bool GetIsEditingName() const { return isNameEditing; }
    bool Has_UI_PanelOpen() const {
        return hud.recruitPanel.IsOpen() || boardOptions.panel.IsShown() || scenarios.IsShown();
    }

    SettingsFile settingsFile;
    Options options;
    MatchSettings settings;
    Sounds sounds;
    bool isNameEditing = false;  // a text field has the keyboard
    Outcome outcome = Outcome::None;

    ui::Canvas& canvas;
    MapGenerator& generator;

    // The interface, back to front. The layers are empty and cover the screen.
    ui::Element& hudLayer;
    ui::Element& panelLayer;
    ui::Element& dialogLayer;
    ui::Element& tooltipLayer;
    ui::Image& BlackFader;

    // The view of the board.
    CameraRTS& camera;
    BoardInput& boardInput;

    // The HUD.
    Tooltips tooltips{*this};
    Hud hud{*this};
    Tutorials tutorials{*this};

    // Set-up and the course of a game. The options come last, so that their button lies over every other panel.
    KillStatistics killStatistics{settingsFile};
    CampaignProgress progress{settingsFile};
    GameFlow flow{*this};
    ScenarioPanel scenarios{*this};
    CampaignPanel campaign{*this};
    BoardOptions boardOptions{*this};
};
