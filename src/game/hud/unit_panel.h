// The selected unit: its portrait and figures, with its actions above and its passengers beside it.
#pragma once

#include <memory>

#include "game/hud/passenger_list.h"
#include "game/hud/unit_action_bar.h"

class UnitPanel : HudPart {
public:
    UnitPanel(GameManager& manager, ui::Element& parent, UnitActions& actions);
    ~UnitPanel();

    void SetUnitsInfoPanel(bool value);
    void RefreshUnitsInfoPanel();  // nothing without a selected unit
    void Update();
    float Reach() const;  // how far it stands up from the bottom of the screen; nothing while hidden

private:
    struct Card;

    void ShowIdentity(const UnitCharacter& unit);
    void ShowFigures(const UnitCharacter& unit, int passengers);

    ui::Element& UnitInfoPanel;
    ui::Element& column_;
    UnitActionBar actionBar_;
    std::unique_ptr<Card> card_;
    PassengerList passengers_;
};
