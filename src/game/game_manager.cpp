/*
 * Assembles the board scene and then acts mostly as a switchboard. The constructor loads the
 * stored options and the choices made in the menu, builds the board and the interface layers, and
 * lets the parts declared with initializers in the header follow. From then on the match reports
 * through the host methods, which pass each call to the HUD, the game flow or the kill counters.
 */
#include "game/game_manager.h"

#include "board/map_generator.h"
#include "common/language.h"
#include "common/scene_options.h"
#include "common/theme.h"
#include "game/board_input/board_input.h"
#include "game/camera/camera_rts.h"
#include "platform/platform.h"

namespace {

constexpr size_t kTweenCapacity = 50000;

Options StoredOptions(SettingsFile& file) {
    Options options;
    LoadOptions(file, options, OptionsHost::Board);
    return options;
}

// A missing entry counts as 0, so a new file gives the enumerators with value 0 for both the mode
// and the faction.
MatchSettings ChosenInMenu(const SettingsFile& file) {
    return {.currentTypeOfGame = static_cast<GameMode>(file.Load<int>("typeOfGame").value_or(0)),
            .factionSelection = static_cast<Faction>(file.Load<int>("factionSelection").value_or(0))};
}

ui::Element& AddLayer(ui::Canvas& canvas, std::string name) {
    return ui::Stack(canvas, {.anchor = ui::Anchor::Fill}, std::move(name));
}

}  // namespace

// Members are built in the order of their declaration, and the HUD, the flow and the counters come
// after this list but before the body. The generator already receives the manager here, so its
// constructor must not call host methods that need those parts.
GameManager::GameManager(SceneObject& object)
    : Component(object),
      settingsFile(object.scene.platform.data),
      options(StoredOptions(settingsFile)),
      settings(ChosenInMenu(settingsFile)),
      sounds(object.scene, options),
      canvas(theme::MakeCanvas(object.scene)),
      generator(object.scene.Root().AddChild("MapGenerator").Add<MapGenerator>(*this, settings, options, sounds)),
      hudLayer(AddLayer(canvas, "HudLayer")),
      panelLayer(AddLayer(canvas, "PanelLayer")),
      dialogLayer(AddLayer(canvas, "DialogLayer")),
      tooltipLayer(AddLayer(canvas, "TooltipLayer")),
      BlackFader(theme::BlackFader(canvas)),
      camera(object.scene.Root().AddChild("Camera").Add<CameraRTS>(*this)),
      boardInput(object.scene.Root().AddChild("BoardInput").Add<BoardInput>(*this)) {
    object.tag = "manager";
    object.scene.platform.display.vSyncCount = 0;
    object.scene.platform.InitTweens(kTweenCapacity);
    // After the kill counters, so that a new file lists the language last.
    options.language = FirstLanguageCheck(settingsFile, object.scene.platform.display.systemLanguage);
    // The language has to be settled by now, as the routine receives its value at the start.
    object.StartRoutine(StartLocatization(object.scene, options.language), "StartLocatization");
    SetInitialSettings(canvas, options, sounds);
}

// The flow opens here rather than in its own constructor, because Open uses the scenario and
// campaign panels, which are built after it.
void GameManager::Start() { flow.Open(); }

void GameManager::RefreshTopPanel() { hud.RefreshTopPanel(); }

void GameManager::SetUnitsInfoPanel(bool shown) { hud.unitPanel.SetUnitsInfoPanel(shown); }

void GameManager::RefreshUnitsInfoPanel() { hud.unitPanel.RefreshUnitsInfoPanel(); }

void GameManager::RefreshScorePanel() { hud.score.RefreshScorePanel(); }

void GameManager::OpenRecruitUnitsHQPanel(Location& location) { hud.recruitPanel.OpenRecruitUnitsHQPanel(location); }

void GameManager::MoveCameraTarget(Vec2 position) { camera.target.SetPosition(position); }

void GameManager::OnTurnEnded() { hud.OnTurnEnded(); }

void GameManager::OnCpuTurn(int playerNumber) { hud.cpuTurnLine.Show(playerNumber); }

// The line naming the CPU's turn goes away in either case, even when the game is over and no
// banner follows.
void GameManager::SetInfoPlayerTurnPanel() {
    hud.cpuTurnLine.Hide();
    // A game that was decided on the way gets no further turn.
    if (outcome == Outcome::None) hud.turnBanner.SetInfoPlayerTurnPanel();
}

void GameManager::SetDefeat() { flow.SetDefeat(); }

void GameManager::SetVictory() { flow.SetVictory(); }

void GameManager::CountKill(Faction killersFaction, TypeOfUnit killersClass) {
    killStatistics.CountKill(killersFaction, killersClass);
}
