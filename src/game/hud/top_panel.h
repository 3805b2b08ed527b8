// The player's emblem, credits and income, and the number of the turn.
#pragma once

#include "game/hud/hud_part.h"

class TopPanel : HudPart {
public:
    TopPanel(GameManager& manager, ui::Element& parent);

    void Refresh();

    ui::Element& PlayerTopInfoPanel;

private:
    void RefreshUIColors();

    ui::Image& glow_;
    ui::Image& stripe_;
    ui::Image& emblem_;
    ui::Text& credits_;
    ui::Text& turn_;
};
