// What a finished game shows, and the ways on from it. It keeps the pointer from the board and the HUD, but not from
// the options button.
#pragma once

#include "common/game_mode.h"

class GameManager;
namespace theme {
class Dialog;
}
namespace ui {
class Element;
class Image;
class Text;
}  // namespace ui

class EndPanel {
public:
    explicit EndPanel(GameManager& manager);

    void Show(Faction faction);  // the manager's outcome, for a player of that faction
    void Close();

    theme::Dialog& MissionEndStatusPanel;

private:
    GameManager& manager_;
    ui::Image* emblems_[2];
    ui::Text* title_;
    ui::Text* subtitle_;
    ui::Element* scenarioButtons_;
    ui::Element* campaignButton_;
};
