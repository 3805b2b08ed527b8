/*
 * Connects the shared options panel to the board. The constructor hands the panel a set of hooks,
 * and through them an opened panel or a changed option reaches the terrain, the tile info and the
 * units. It also adds the buttons that leave a game, which call the game flow, and a question that
 * stands between the main menu button and the actual exit. Which exits are offered, and how the
 * question is worded, is worked out from the match settings on each opening.
 */
#include "game/flow/board_options.h"

#include "board/map_generator.h"
#include "game/board_input/board_input.h"
#include "game/game_manager.h"

using namespace theme;

// Hooks() runs while panel is being built, before manager_ is set. That works because the lambdas
// only capture this and read manager_ when called, so no hook may fire until the constructor has
// got past manager_.
BoardOptions::BoardOptions(GameManager& manager)
    : panel(manager.dialogLayer, OptionsHost::Board, manager.settingsFile, manager.options, manager.sounds, Hooks()),
      OptionsExitMenuQuestion(MakeDialog(manager.dialogLayer, "OptionsExitMenuQuestion", "flowExitTitle",
                                         {.width = 800, .padding = {kPad + kTight, kWide}})),
      manager_(manager),
      // With the HUD, so that it is covered whenever the board is.
      ButtonShortcutShowGrids(
          IconButton(manager.hudLayer, "ButtonShortcutShowGrids", "icons/grid", [this] { panel.PressShowGrids(); },
                     {.anchor = ui::Anchor::TopRight, .margin = {0, kGap, kGap + kButtonHeight + kTight, 0}})) {
    // Only the button is brought in line with the stored option here; the terrain's grid is set by
    // ApplyShowGrids when the option changes.
    ButtonShortcutShowGrids.SetSelected(manager.options.showGrids);
    IconButton(manager.panelLayer, "PressOptions", "icons/options", [this] { panel.PressOptions(); },
               {.anchor = ui::Anchor::TopRight, .margin = kGap});
    BuildActions();
    BuildExitQuestion();
}

OptionsHooks BoardOptions::Hooks() {
    return {
        .opened =
            [this] {
                manager_.boardInput.tileInfo.Hide();
                ShowActions();
            },
        .closed = [this] { OptionsExitMenuQuestion.SetActive(false); },
        .showGridsChanged = [this] { ApplyShowGrids(); },
        .groundInfoChanged =
            [this] {
                // Switching the option off clears tile info that is already on screen; switching
                // it on shows nothing by itself.
                if (!manager_.options.willDisplayGroundInfo) manager_.boardInput.tileInfo.Hide();
            },
        .unitScaleChanged = [this] { manager_.generator.unitPool.SetUnitScaleAccording(); },
    };
}

// Fills the three button pointers that ShowActions dereferences, so it has to run before the panel
// is first opened. The main menu button needs no pointer, as it is never hidden.
void BoardOptions::BuildActions() {
    ui::Element& actions = panel.OptionsButtonsActions();
    const auto add = [&](std::string name, const Face& face, Action onClick) {
        return &PlainButton(actions, std::move(name), face, std::move(onClick), {.width = 400});
    };
    restartMission_ =
        add("PressRestartMission", {"flowRestart", "icons/restart"}, [this] { manager_.flow.PressRestartMission(); });
    returnToMissions_ = add("PressReturnToMissionsSelected", {"flowBackToMissions", "icons/campaign"},
                            [this] { manager_.flow.PressReturnToMissionsSelected(); });
    playAnotherScenario_ = add("PressPlayAnotherScenario", {"flowAnotherScenario", "icons/map"},
                               [this] { manager_.flow.PressPlayAnotherScenario(); });
    add("PressExitToMainMenu", {"flowMainMenu", "icons/exit"}, [this] { PressExitToMainMenu(); });
}

void BoardOptions::BuildExitQuestion() {
    Dialog& question = OptionsExitMenuQuestion;
    // Stays without text until PressExitToMainMenu picks the warning, which must happen before the
    // question opens.
    exitWarning_ = &Label(question.body, "ExitWarning");
    PlainButton(question.Footer(), "PressNoExit", "menuExitNo", [this] { PressNoExit(); }, {.grow = 1});
    PrimaryButton(question.Footer(), "PressYesExit", {"flowMainMenu", "icons/exit"},
                  [this] { manager_.flow.PressYesExit(); }, {.grow = 1});
}

// Before a game starts all three are hidden and only the main menu is left. In a started campaign
// game restart and return show; in any other started game only the other scenario does.
void BoardOptions::ShowActions() {
    const MatchSettings& settings = manager_.settings;
    restartMission_->SetActive(settings.hasStartedTheGame && settings.IsCampaign());
    returnToMissions_->SetActive(settings.hasStartedTheGame && settings.IsCampaign());
    playAnotherScenario_->SetActive(settings.hasStartedTheGame && !settings.IsCampaign());
}

void BoardOptions::ApplyShowGrids() {
    manager_.generator.builder.SetGridOnTerrain(manager_.options.showGrids);
    ButtonShortcutShowGrids.SetSelected(manager_.options.showGrids);
}

// The editor is tested first, so it keeps its own warning even with a game running. A started game
// whose outcome is already Victory or Defeat no longer counts as a battle and gets the set-up
// wording.
void BoardOptions::PressExitToMainMenu() {
    const bool isInBattle = manager_.settings.hasStartedTheGame && manager_.outcome == Outcome::None;
    Translate(*exitWarning_, manager_.settings.IsEditor() ? "flowExitEditor"
                             : isInBattle                 ? "flowExitBattle"
                                                          : "flowExitSetUp");
    manager_.sounds.Play(Sound::soundClick);
    OpenPanelWithAnimationScale(OptionsExitMenuQuestion);
}

void BoardOptions::PressNoExit() {
    manager_.sounds.Play(Sound::soundClick);
    ClosePanelWithAnimationScale(OptionsExitMenuQuestion);
}
