// The buttons above the unit panel: each is there while the selected unit has that action.
#pragma once

#include "game/hud/action_button.h"
#include "game/hud/unit_actions.h"
#include "game/tips.h"

class UnitActionBar : HudPart {
public:
    UnitActionBar(GameManager& manager, ui::Element& parent, UnitActions& actions);

    void Refresh(const UnitCharacter& unit);
    void Update();  // marks the jump while it is armed

private:
    ActionButton Add(std::string name, std::string_view icon, SmallTip tip, std::function<void()> onPress);
    ActionButton Add(std::string name, std::string_view icon, SmallTip tip, UnitAction action);

    UnitActions& actions_;
    ui::Element& row_;
    ActionButton capture_, plantMine_, smokeScreen_, buildRoad_, cruiseMissile_, subterraneanMode_, jump_;
    ActionButton superCarrier_, refuel_, rearm_;
};
