// The starting money and the four rules of the next game. They stay as they are from one scenario to the next.
#pragma once

#include "common/theme.h"

class GameManager;

class GameOptions {
public:
    GameOptions(GameManager& manager, ui::Element& parent);
    GameOptions(const GameOptions&) = delete;

    int GetStartingMoney() const;
    void PressOnChangeStartingCredits();

    // Each flips its rule and marks the button accordingly.
    void PressFogOfWar(theme::Toggle& button);
    void PressCommanderUnitEnableDisable(theme::Toggle& button);
    void PressUnlimitedFuel(theme::Toggle& button);
    void PressUnlimitedAmmo(theme::Toggle& button);

    ui::Element& row;  // the start button joins it

private:
    GameManager& manager_;
    ui::Dropdown* ButtonStartingCredits;
};
