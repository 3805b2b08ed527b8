// Whom a unit can attack, repair or detect from where it stands. Asking changes nothing.
#pragma once

#include "board/concern.h"

class Targets : Concern {
public:
    using Concern::Concern;

    // Neither is burrowed, and an aircraft needs a weapon that reaches it.
    static bool CanTargetThisUnit(const UnitCharacter& thisUnit, const UnitCharacter& engagedUnit);
    bool CanAttack(const UnitCharacter& thisUnit, const UnitCharacter& engagedUnit) const;  // and it is a living enemy

    UnitList ReturnEnemiesInReach(const UnitCharacter& thisUnit) const;  // one of the next three, by its range
    UnitList ReturnEnemiesOnRangeOfFire(const UnitCharacter& thisUnit) const;
    UnitList ReturnEnemiesNearToAttack(const UnitCharacter& thisUnit) const;
    UnitList ReturnEnemiesInTheSameTileToAttack(const UnitCharacter& thisUnit) const;
    UnitList ReturnEnemiesOnRangeOfCruiseMissile(const UnitCharacter& thisUnit) const;

    UnitList ReturnPossibleUnitsToRepair(const UnitCharacter& thisUnit) const;
    UnitList ReturnPossibleInfantryToHeal(const UnitCharacter& thisUnit) const;
    UnitList ReturnPossibleUnitsOnRadarDetection(const UnitCharacter& thisUnit) const;

private:
    void AddAttackable(const UnitCharacter& thisUnit, HexPoint point, UnitList& list) const;
    bool IsSpotted(const UnitCharacter& thisUnit, const UnitCharacter& target) const;
    bool CanFireAt(const UnitCharacter& thisUnit, const UnitCharacter& target) const;
};
