// What a campaign mission asks of the player.
#pragma once

#include "game/hud/drawer.h"

class Objectives : HudPart {
public:
    Objectives(GameManager& manager, ui::Element& buttonParent, ui::Element& boxParent);

    void PressObjectives();
    void RefreshObjectives();  // shows the button and opens the box
    void Hide();

private:
    Drawer drawer_;
    ui::Text& text_;
};
