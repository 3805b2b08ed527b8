/*
 * Answers who stands on a cell from an index that holds a short unit list per cell. A search takes
 * the cell's list from UnitsAt and tests each unit with Passes against a bit mask, and the first
 * match wins. AddToIndex and RemoveFromIndex locate the list by the unit's current myPoint, so a
 * move has to remove the unit before the point changes and add it afterwards. ResetIndex has to
 * size the index first.
 */
#include "board/unit_queries.h"

#include "board/map_generator.h"

std::span<UnitCharacter* const> UnitQueries::UnitsAt(HexPoint point) const {
    // A point off the board yields an empty list, so searches there find nothing instead of
    // indexing past the cells.
    if (!generator.grid.Contains(point)) return {};
    return byCell_[generator.grid.IndexOf(point)];
}

UnitCharacter* UnitQueries::Find(HexPoint point, unsigned filter) const {
    for (UnitCharacter* unit : UnitsAt(point)) {
        if (Passes(*unit, filter)) return unit;
    }
    return nullptr;
}

// Only the traits that the filter asks for are worked out: the searches call this for every unit that they pass.
bool UnitQueries::Passes(const UnitCharacter& unit, unsigned filter) const {
    if (!unit.isUnitGroupActive || (unit.isBeingTransported && !(filter & kCarriedToo))) return false;
    // The line above has already settled whether a carried unit counts, so the bit is granted here
    // to keep the final mask test from rejecting it.
    unsigned traits = kCarriedToo;
    if (filter & (kAir | kGround)) traits |= unit.IsAirUnit() ? kAir : kGround;
    traits |= unit.isUnderground ? kUnderground : kSurface;
    if (filter & (kOwn | kNotOwn)) traits |= unit.IsCurrentPlayers() ? kOwn : kNotOwn;
    if ((filter & kNaval) && unit.IsNavalUnit()) traits |= kNaval;
    if ((filter & kCapturingInfantry) && unit.IsInfantry() && unit.isCapturingLocation) traits |= kCapturingInfantry;
    const UnitCharacter* selected = generator.selection.selectedUnit;
    // With nothing selected the bit is never granted, so a kTargetable search finds no unit.
    if ((filter & kTargetable) && selected && generator.targets.CanAttack(*selected, unit)) traits |= kTargetable;
    // Every requested bit must be among the traits. For kGround | kSurface (10), a burrowed ground
    // unit has 128 + 2 + 16 = 146, which leaves 8 unmet, so it fails.
    return (filter & ~traits) == 0;
}

bool UnitQueries::ShowsSurfaceUnit(HexPoint point) const {
    const UnitCharacter* unit = GetUnitGroundWithPointNotUnderground(point);
    return unit && unit->IsVisible();
}

// Needs a selected unit. Its callers first run a kTargetable search, which fails without one.
bool UnitQueries::IsInLineOfFire(HexPoint point) const {
    const UnitCharacter& selected = *generator.selection.selectedUnit;
    const int distance = HexDistance(selected.myPoint, point);
    return distance <= selected.MaxAttackRange &&
           (distance < 2 || generator.sight.CheckIfCellCanBeTargetUsingRaycast(selected.myPoint, point));
}

bool UnitQueries::HasAnyUnitHereSameTeam(HexPoint p, int belongTo) const {
    return std::ranges::any_of(
        UnitsAt(p), [&](const UnitCharacter* unit) { return Passes(*unit, 0) && unit->belongToPlayer == belongTo; });
}

bool UnitQueries::HasNearbyWaterTile(HexPoint point) const {
    return std::ranges::any_of(generator.grid.Neighbours(point),
                               [&](HexPoint next) { return generator.Cell(next).hasRiver; });
}

bool UnitQueries::CurrentPlayerHasCommanderUnit() const {
    return std::ranges::any_of(generator.listOfUnitsCharacters, [](const UnitCharacter* unit) {
        return unit->IsCurrentPlayers() && unit->isCommanderUnit && unit->currentHealth > 0;
    });
}

bool UnitQueries::IsThisUnitNeighbourOfThis(const UnitCharacter& thisUnit, const UnitCharacter& ofThat) {
    return HexDistance(thisUnit.myPoint, ofThat.myPoint) == 1;
}

void UnitQueries::ResetIndex() { byCell_.assign(generator.grid.Size(), {}); }

void UnitQueries::AddToIndex(UnitCharacter& unit) {
    UnitList& here = byCell_[generator.grid.IndexOf(unit.myPoint)];
    // Inserting by listOrder keeps Find's first match equal to the first in the board's list.
    here.insert(std::ranges::upper_bound(here, unit.listOrder, {}, &UnitCharacter::listOrder), &unit);
}

void UnitQueries::RemoveFromIndex(UnitCharacter& unit) {
    std::erase(byCell_[generator.grid.IndexOf(unit.myPoint)], &unit);
}
