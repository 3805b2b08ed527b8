// Every player's kills and losses.
#pragma once

#include <vector>

#include "game/hud/drawer.h"

class ScorePanel : HudPart {
public:
    ScorePanel(GameManager& manager, ui::Element& buttonParent, ui::Element& boxParent);

    void PressScoreButton();
    void ShowScorePanel();
    // The rows stay built, and the next opening refreshes them.
    void HideScorePanel() { drawer_.SetOpen(false); }
    void RefreshScorePanel();
    void SetButtonShown(bool shown);

private:
    // References to what AddRow built, so that a refresh writes straight to them. AddRow fills the
    // members in this order.
    struct Row {
        ui::Element& whole;
        ui::Image& swatch;
        ui::Text& name;
        ui::Text& kills;
        ui::Text& losses;
    };

    void AddRow();

    Drawer drawer_;
    std::vector<Row> ScorePlayerList;  // by slot
};
