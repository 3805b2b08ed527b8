// The two buttons that step through the player's units that can still move.
#pragma once

#include "game/hud/hud_part.h"

class UnitCycler : HudPart {
public:
    UnitCycler(GameManager& manager, ui::Element& parent);

    void PressNextAvailableUnit() { Step(1); }
    void PressPreviousAvailableUnit() { Step(-1); }
    void Update();

    ui::Element& ButtonCycleUnits;

private:
    void Step(int direction);

    theme::Button& previous_;
    theme::Button& next_;
    int currentIndexSelected = 0;
};
