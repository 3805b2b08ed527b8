// A scenario's set-up: the list on the left, the players and rules along the bottom, and the picked map, loaded onto
// the board at once, in the room that they leave.
#pragma once

#include "game/setup/game_options.h"
#include "game/setup/player_rows.h"
#include "game/setup/scenario_list.h"

class ScenarioPanel {
public:
    explicit ScenarioPanel(GameManager& manager);

    void PressPlayScenarios();  // opens it on a fresh list
    void PressClosePlayScenarios();
    void PressLoadSavedFile(int indexToLoad);
    void PressShowHideScenariosPanel();

    void CloseForGame();
    void OpenAfterGame();  // with nothing picked, and the rules as they were

    bool IsShown() const { return SelectScenariosPanel.IsShown(); }
    bool HasMapOnBoard() const { return !backdrop_.IsShown(); }
    std::string PickedPath() const;  // empty before a pick

private:
    FrameRoutine LoadSavedFileOfMap(int indexToLoad);
    void RefreshAfterSelectingScenario();
    void ShowBackdrop(const char* noticeKey);

    GameManager& manager_;
    ui::Element& startPins_;
    ui::Element& backdrop_;  // stands in for the board while there is none
    ui::Element& SelectScenariosPanel;
    ui::Element& view_;  // empty: the board shows through
    ui::Element& lineUp_;
    ui::Text& notice_;
    theme::Button& SelectScenariosButtonShowHide;
    std::optional<int> currentSlotToLoadFileSelected;
    bool isDisplayingOnlyMap = false;

public:
    ScenarioList list;
    PlayerRows players;
    GameOptions gameOptions;
    theme::Button& ButtonStartGame;
};
