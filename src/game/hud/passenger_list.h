// Who rides in the selected transport. Pressing a row arms that passenger's unloading.
#pragma once

#include <vector>

#include "game/hud/unit_actions.h"

class PassengerList : HudPart {
public:
    PassengerList(GameManager& manager, ui::Element& parent, UnitActions& actions);

    // It takes every unload mark away, even that of an unloading still armed.
    void Refresh(const std::vector<UnitCharacter*>& unitsOnTransport);

private:
    struct Row {
        theme::Button& button;
        ui::Image& rank;
        theme::Stat& moves;
        ui::Image& healthBox;
        ui::Text& health;
        ui::Image& unloadMark;
    };

    void AddRow();
    void PressUnitOnTransport(int index);
    void MarkUnloading(int armed);  // the row of that passenger alone, or none

    UnitActions& actions_;
    ui::Element& UnitInfo_TransportUnits;
    std::vector<Row> rows_;
};
