// The tips that an element can carry.
#pragma once

#include "rules/ability.h"
#include "units/unit_type.h"

// For the one-line tooltip, named like their text keys.
enum class LineTip {
    health = 0,
    typeUnit,   // of the selected unit
    veterancy,  // of the selected unit
    movePoints,
    sight,
    attackRange,
    ammo,
    fuel,
    transCapacity,
    radarRange,
    attackVsInfantry,
    attackVsLightArmor,
    attackVsHeavyArmor,
    attackVsAircraft,
    attackVsNaval,
    cover,

    selectHQ = 20,  // while the selected tile holds an HQ of the current human
    selectGroundUnit,
    selectAirUnit,
    moveTo,
    cancelAction,
    enterAPC,
    attack,
    swapPos,
    enterAirAPC,
    repairVehicle,
    attackAir,
    enterNaval,
    selectNavalUnit,
    nextAvailableChar,
};

// For the tooltip with a title and a description, named like their title keys. Below 100 a tip is the id of a unit
// that can be recruited.
enum class SmallTip {
    capture = 100,
    repair,
    placeMine,
    goUnderground,  // or to the surface, when the selected unit is burrowed
    swapToGun,
    healthAbility,
    guidedMissileAbility,
    bombardArea,
    smokeScreenAbility,
    evacuateTip,
    airCarrier,
    missileFrigate,
    destroyer,
    submarine,
    hovercraft,
    aircraftCarrierAbility,
    buttonfuel,
    buttonammo,
    buildRoad,
    bugJump,

    // These show a price.
    promoCommander = 120,
    terranAbility1,
    terranAbility2,
    terranAbility3,
    bugAbility1,
    bugAbility2,
    bugAbility3,
};

constexpr SmallTip TipOf(UnitId unit) { return static_cast<SmallTip>(unit); }

constexpr SmallTip TipOf(Ability ability) {
    return static_cast<SmallTip>(static_cast<int>(SmallTip::terranAbility1) + static_cast<int>(ability));
}
