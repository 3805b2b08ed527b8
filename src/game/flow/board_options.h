// The board's side of the options: the two buttons in the top right corner, what a changed option does to the board,
// the ways out of a game at the foot of the panel, and the question before leaving for the main menu.
#pragma once

#include "common/options_panel.h"

class GameManager;

class BoardOptions {
public:
    explicit BoardOptions(GameManager& manager);

    void PressExitToMainMenu();
    void PressNoExit();

    OptionsPanel panel;
    theme::Dialog& OptionsExitMenuQuestion;

private:
    OptionsHooks Hooks();
    void BuildActions();
    void BuildExitQuestion();
    void ShowActions();
    void ApplyShowGrids();

    GameManager& manager_;
    theme::Button& ButtonShortcutShowGrids;
    theme::Button* returnToMissions_ = nullptr;
    theme::Button* restartMission_ = nullptr;
    theme::Button* playAnotherScenario_ = nullptr;
    ui::Text* exitWarning_ = nullptr;
};
