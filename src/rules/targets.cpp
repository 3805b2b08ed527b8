/*
 * Answers whom a unit can attack, repair, heal or pick up on radar. The attack queries share one
 * path: cells are gathered by range, AddAttackable adds the enemies found on each, and the ranged
 * queries then strike out those that fail a test of distance, spotting or line of fire. Each call
 * builds a new list, so an answer holds only until a unit moves, dies or loses sight of another.
 */
#include "rules/targets.h"

#include "board/map_generator.h"

namespace {
constexpr int kCruiseMissileRange = 10;
}  // namespace

// This is only about weapon and layer. Ownership, distance and sight are left to the callers.
bool Targets::CanTargetThisUnit(const UnitCharacter& thisUnit, const UnitCharacter& engagedUnit) {
    return !thisUnit.isUnderground && !engagedUnit.isUnderground &&
           (!engagedUnit.IsAirUnit() || thisUnit.attackVsAircraft > 0);
}

bool Targets::CanAttack(const UnitCharacter& thisUnit, const UnitCharacter& engagedUnit) const {
    return generator.players.IsMyEnemy(thisUnit, engagedUnit) && CanTargetThisUnit(thisUnit, engagedUnit);
}

// A cell can hold an aircraft and a ground unit at once, so one point may add two entries, the
// aircraft first. Either lookup may come back null.
void Targets::AddAttackable(const UnitCharacter& thisUnit, HexPoint point, UnitList& list) const {
    for (UnitCharacter* unit :
         {generator.units.GetUnitAirWithPoint(point), generator.units.GetUnitGroundWithPointForAttack(point)}) {
        if (unit && CanAttack(thisUnit, *unit)) list.push_back(unit);
    }
}

// A MaxAttackRange of 3 searches by range, 1 takes the neighbours and the unit's own cell, and 0
// leaves just its own cell.
UnitList Targets::ReturnEnemiesInReach(const UnitCharacter& thisUnit) const {
    if (thisUnit.MaxAttackRange > 1) return ReturnEnemiesOnRangeOfFire(thisUnit);
    return thisUnit.MaxAttackRange == 1 ? ReturnEnemiesNearToAttack(thisUnit)
                                        : ReturnEnemiesInTheSameTileToAttack(thisUnit);
}

UnitList Targets::ReturnEnemiesOnRangeOfFire(const UnitCharacter& thisUnit) const {
    UnitList enemies;
    for (const HexPoint point : FindPointsInRange(generator.grid, thisUnit.myPoint, thisUnit.MaxAttackRange))
        AddAttackable(thisUnit, point, enemies);
    std::erase_if(enemies, [&](const UnitCharacter* enemy) { return !CanFireAt(thisUnit, *enemy); });
    return enemies;
}

// Artillery lobs over everything but needs a spotter; the walker and the spiker need both a spotter and a clear line.
bool Targets::CanFireAt(const UnitCharacter& thisUnit, const UnitCharacter& target) const {
    const int distance = HexDistance(thisUnit.myPoint, target.myPoint);
    // Only these three kinds have a minimum range and need a spotter. The test comes before the
    // shortcut for neighbours, so artillery with a MinAttackRange of 2 cannot fire at a target 1
    // away.
    if (thisUnit.IsArtillery() || thisUnit.IsMechWalker() || thisUnit.IsBugSpiker()) {
        if (distance < thisUnit.MinAttackRange || !IsSpotted(thisUnit, target)) return false;
    }
    // The raycast counts the target's own cell, so without this shortcut a ground unit in a forest
    // next door could not be attacked.
    if (thisUnit.IsArtillery() || distance <= 1) return true;
    // The target picks the kind of line, not the shooter: an aircraft firing at a ground unit is
    // still blocked by forests and hills.
    return target.IsAirUnit()
               ? generator.sight.CheckIfCellCanBeTargetUsingRaycastForAirUnit(thisUnit.myPoint, target.myPoint)
               : generator.sight.CheckIfCellCanBeTargetUsingRaycast(thisUnit.myPoint, target.myPoint);
}

// Without fog everything is spotted. Being visible on screen helps only a human's unit; for the
// others a friendly unit or location must have the target in sight.
bool Targets::IsSpotted(const UnitCharacter& thisUnit, const UnitCharacter& target) const {
    return !generator.settings.hasFogOfwar ||
           (target.IsVisible() && generator.players.belongsToHumanPlayer(thisUnit)) ||
           generator.sight.OtherFriendlyUnitsHasSight(thisUnit, target) ||
           generator.sight.OtherFriendlyLocationsHasSight(thisUnit, target);
}

UnitList Targets::ReturnEnemiesNearToAttack(const UnitCharacter& thisUnit) const {
    UnitList enemies = ReturnEnemiesInTheSameTileToAttack(thisUnit);
    for (const HexPoint point : generator.grid.Neighbours(thisUnit.myPoint)) AddAttackable(thisUnit, point, enemies);
    return enemies;
}

UnitList Targets::ReturnEnemiesInTheSameTileToAttack(const UnitCharacter& thisUnit) const {
    // The unit looks for an opponent in the other layer of its cell, ground against air. If it
    // belongs to neither, other stays null and the list is empty.
    UnitCharacter* other = nullptr;
    if (thisUnit.IsGroundUnit()) other = generator.units.GetUnitAirWithPoint(thisUnit.myPoint);
    if (thisUnit.IsAirUnit()) other = generator.units.GetUnitGroundWithPointForAttack(thisUnit.myPoint);
    return other && CanAttack(thisUnit, *other) ? UnitList{other} : UnitList{};
}

UnitList Targets::ReturnEnemiesOnRangeOfCruiseMissile(const UnitCharacter& thisUnit) const {
    UnitList enemies;
    for (const HexPoint point : FindPointsInRange(generator.grid, thisUnit.myPoint, kCruiseMissileRange))
        AddAttackable(thisUnit, point, enemies);
    // AddAttackable lets aircraft in, so they are taken out here. No line of fire is asked for,
    // only a spotter.
    std::erase_if(enemies,
                  [&](const UnitCharacter* enemy) { return enemy->IsAirUnit() || !IsSpotted(thisUnit, *enemy); });
    return enemies;
}

// Only the neighbouring cells are searched, so the unit never finds itself. Aircraft, burrowed
// units and those at full health are passed over.
UnitList Targets::ReturnPossibleUnitsToRepair(const UnitCharacter& thisUnit) const {
    UnitList wounded;
    for (const HexPoint point : generator.grid.Neighbours(thisUnit.myPoint)) {
        UnitCharacter* unit = generator.units.GetUnitGroundWithPointNotUnderground(point);
        if (!unit || unit->currentHealth >= unit->GetMaxHealth()) continue;
        if (unit->belongToPlayer == thisUnit.belongToPlayer ||
            generator.players.UnitCharacterAlliedToThisCharacter(thisUnit, *unit))
            wounded.push_back(unit);
    }
    return wounded;
}

UnitList Targets::ReturnPossibleInfantryToHeal(const UnitCharacter& thisUnit) const {
    UnitList wounded = ReturnPossibleUnitsToRepair(thisUnit);
    std::erase_if(wounded, [](const UnitCharacter* unit) { return !unit->IsTerranInfantry(); });
    return wounded;
}

UnitList Targets::ReturnPossibleUnitsOnRadarDetection(const UnitCharacter& thisUnit) const {
    UnitList contacts;
    for (const HexPoint point : FindPointsInRange(generator.grid, thisUnit.myPoint, thisUnit.radarRange)) {
        UnitCharacter* unit = generator.units.GetUnitAirWithPoint(point);
        // A contact is an enemy aircraft hidden at present, with a clear line to it. IsSeen
        // answers for the current human's side, whoever owns thisUnit.
        if (unit && unit->willSetOutOfSight && generator.players.IsMyEnemy(thisUnit, *unit) &&
            generator.sight.CheckIfCellCanBeTargetUsingRaycastForAirUnit(thisUnit.myPoint, point) &&
            !generator.sight.IsSeen(point)) {
            contacts.push_back(unit);
        }
    }
    return contacts;
}
