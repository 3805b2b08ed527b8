/*
 * Decides which cells a unit may enter and what a step costs it, first as plain questions about a
 * point, then wrapped as function objects for FindPath. TestFor, SurfaceTestFor and CostFor choose
 * by the unit's class. The swap functions use tests that ignore occupancy, since the goal is held
 * by the partner. Tests and ground costs made here keep a pointer to this object, so it must
 * outlive them.
 */
#include "rules/access.h"

#include "board/map_generator.h"

namespace {

// Steps are priced with UnitStep, not with the terrain costs below. The 1000 is an ordinary number
// to callers, who can compare it with real lengths without a special case.
int PathLength(const HexGrid& grid, HexPoint from, HexPoint to, const AccessTest& test) {
    const std::optional<HexPath> path = FindPath(grid, from, to, test, UnitStep);
    return path ? static_cast<int>(path->size()) : 1000;
}

}  // namespace

bool Access::IsCellPartOfMap(HexPoint point) const { return generator.Cell(point).IsPartOfMap; }

bool Access::IsCellGroundUnitAccessible(HexPoint point) const {
    return IsCellGroundUnitAccessibleButCanBeOccupied(point) && !generator.units.HasGroundUnitHere(point);
}

// Terrain only: mountains block, and a river blocks unless it has a bridge.
bool Access::IsCellGroundUnitAccessibleButCanBeOccupied(HexPoint point) const {
    const WalkableCell& cell = generator.Cell(point);
    return cell.IsPartOfMap && !cell.isMountain && (!cell.hasRiver || cell.hasBridge);
}

bool Access::IsCellGroundUnitAccessibleForSwap(HexPoint point) const {
    return IsCellGroundUnitAccessibleButCanBeOccupied(point) && !generator.Cell(point).hasRiver;
}

// Mountains and rivers do not matter below ground; only another burrowed unit is in the way.
bool Access::IsCellAccessibleForUndergroundUnit(HexPoint point) const {
    return IsCellPartOfMap(point) && !generator.units.HasAnotherUndergroundUnitHere(point);
}

bool Access::IsCellAirUnitAccessible(HexPoint point) const {
    return IsCellPartOfMap(point) && !generator.units.HasAirUnitHere(point);
}

// A ship may enter a river cell or a cell with a base, but a ground unit there blocks it just as
// another ship does.
bool Access::IsCellNavalUnitAccessible(HexPoint point) const {
    return (IsCellNavalUnitAccessibleForSwap(point) || HasPossibleBaseForNavalPoint(point)) &&
           !generator.units.HasNavalUnitHere(point) && !generator.units.HasGroundUnitHere(point);
}

bool Access::IsCellNavalUnitAccessibleForSwap(HexPoint point) const {
    return IsCellPartOfMap(point) && generator.Cell(point).hasRiver;
}

bool Access::HasPossibleBaseForNavalPoint(HexPoint point) const {
    return generator.locations.HasTerranBase(point) || generator.locations.HasBugBase(point);
}

// Only the entered cell counts. A hill costs 2 for everyone, road or not. Forest costs 2 for
// vehicles and large bugs but 1 for infantry. On open ground a vehicle pays 1 with a road and 2
// without.
int Access::GetCostFromCellToCellGroundUnit(HexPoint, HexPoint toPoint, bool isVehicle, bool isALargeBug) const {
    const WalkableCell& cell = generator.Cell(toPoint);
    return cell.hasHill || (cell.hasForest && (isVehicle || isALargeBug)) || (isVehicle && !cell.hasRoad) ? 2 : 1;
}

AccessTest Access::Test(bool (Access::*test)(HexPoint) const) const {
    return [this, test](HexPoint point) { return (this->*test)(point); };
}

// Only a burrowed SubAPC moves by the underground rule; any other unit gets the surface test, even
// if its isUnderground is set.
AccessTest Access::TestFor(const UnitCharacter& unit) const {
    return unit.IsSubAPC() && unit.isUnderground ? Test(&Access::IsCellAccessibleForUndergroundUnit)
                                                 : SurfaceTestFor(unit);
}

AccessTest Access::SurfaceTestFor(const UnitCharacter& unit) const {
    if (unit.IsAirUnit()) return Test(&Access::IsCellAirUnitAccessible);
    return Test(unit.IsNavalUnit() ? &Access::IsCellNavalUnitAccessible : &Access::IsCellGroundUnitAccessible);
}

StepCost Access::CostFor(const UnitCharacter& unit) const {
    if (unit.IsGroundUnit()) return GroundCostFor(unit);
    return unit.IsAirUnit() ? GetCostFromCellToCellAirUnit : GetCostFromCellToCellNavalUnit;
}

// The two class flags are copied now, so the returned function does not refer to the unit and
// works after it is gone.
StepCost Access::GroundCostFor(const UnitCharacter& unit) const {
    return [this, isVehicle = unit.IsVehicle(), isLarge = unit.IsALargeBugUnit()](HexPoint from, HexPoint to) {
        return GetCostFromCellToCellGroundUnit(from, to, isVehicle, isLarge);
    };
}

// A ship on the surface falls through to HasGroundUnitHere, like a land unit.
bool Access::IsTakenFor(const UnitCharacter& unit, HexPoint point) const {
    const UnitQueries& units = generator.units;
    if (unit.IsAirUnit()) return units.HasAirUnitHere(point);
    return unit.isUnderground ? units.HasAnotherUndergroundUnitHere(point) : units.HasGroundUnitHere(point);
}

// An ordinary test would reject the goal, because the partner stands on it. The price of the path
// is not limited here; TheseNeighboursCanSwap compares the moves itself.
std::optional<HexPath> Access::FindSwapPath(const UnitCharacter& unit, HexPoint goal) const {
    const auto test = unit.IsAirUnit()     ? &Access::IsCellAirUnitAccessibleForSwap
                      : unit.IsNavalUnit() ? &Access::IsCellNavalUnitAccessibleForSwap
                                           : &Access::IsCellGroundUnitAccessibleForSwap;
    return FindPath(generator.grid, unit.myPoint, goal, Test(test), CostFor(unit));
}

// Aircraft and ships too are asked for the cost on the ground. One that cannot act, being under way, would not move.
bool Access::TheseNeighboursCanSwap(const UnitCharacter& thisUnit, const UnitCharacter& ofThat) const {
    // One step's cost is enough, as the two are neighbours: a unit with 1 move left cannot swap
    // onto a hill, which costs 2.
    const auto canEnter = [&](const UnitCharacter& unit, HexPoint goal) {
        return unit.canAction && !unit.isUnderground && unit.NumberOfMoves >= GroundCostFor(unit)(unit.myPoint, goal) &&
               FindSwapPath(unit, goal);
    };
    // Both directions are checked because the cost depends on the cell entered: leaving a hill for
    // a road may cost 1 while the partner pays 2.
    return canEnter(thisUnit, ofThat.myPoint) && canEnter(ofThat, thisUnit.myPoint);
}

// Cells with a ground unit fail this test, so the result changes as units move about.
int Access::GetHeuristicDistanceFromPointsToGroundUnit(HexPoint pointA, HexPoint pointB) const {
    return PathLength(generator.grid, pointA, pointB, Test(&Access::IsCellGroundUnitAccessible));
}

int Access::GetHeuristicDistanceFromPointsToAirUnit(HexPoint pointA, HexPoint pointB) const {
    return PathLength(generator.grid, pointA, pointB, Test(&Access::IsCellAirUnitAccessible));
}
