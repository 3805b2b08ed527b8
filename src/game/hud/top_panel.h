// The player's emblem, credits and income, and the number of the turn.
#pragma once

#include "game/hud/hud_part.h"

class TopPanel : HudPart {
public:
    TopPanel(GameManager& manager, ui::Element& parent);

    void Refresh();

    // Tints the panel in the colour of the human who begins; once, when a game starts, and not at a restart.
    void RefreshUIColors();

    ui::Element& PlayerTopInfoPanel;

private:
    ui::Image& glow_;
    ui::Image& stripe_;
    ui::Image& emblem_;
    ui::Text& credits_;
    ui::Text& turn_;
};
