// What everything costs, in credits. Humans and CPU players pay the same.
#pragma once

#include "units/unit_type.h"

struct Prices {
    std::array<int, 10> terranUnitsCost{150, 265, 450, 575, 750, 650, 750, 725, 1500, 1800};  // by id
    std::array<int, 10> bugUnitsCost{100, 325, 550, 525, 675, 800, 600, 1750, 300, 575};      // by id - 20
    std::array<int, 3> terranAbilitiesCost{400, 600, 1000};
    std::array<int, 3> bugAbilitiesCost{350, 800, 950};
    int guidedMissileCost = 350;
    int promoteCommanderCost = 1000;

    // What cannot be bought costs as much as a marine.
    constexpr int GetPrice(UnitId unitID) const {
        const int id = static_cast<int>(unitID);
        if (id >= 20 && id <= 29) return bugUnitsCost[id - 20];
        return terranUnitsCost[id >= 0 && id <= 9 ? id : 0];
    }
};
