/*
 * Keeps the fog for the viewing side and finds the enemies that units and locations notice. A
 * watcher stores the cells it sees, and Replace swaps that list for a fresh one, then redraws
 * cells, units and locations to match. For units, watchersByCell_ holds the same facts by cell, so
 * asking who sees a cell needs no walk over all units; list and index must change together.
 * ResetIndex sizes the index to the grid and has to run before any unit's sight is set or a cell
 * is asked about. Noticed enemies are kept apart from the fog, in the watcher's own enemy list and
 * in spottersOf_.
 */
#include "rules/sight.h"

#include "board/map_generator.h"

namespace {
constexpr int kHQSight = 2;
}  // namespace

bool Sight::CheckIfCellCanBeTargetUsingRaycast(HexPoint fromPoint, HexPoint toPoint) const {
    return IsLineClear(fromPoint, toPoint, false);
}

bool Sight::CheckIfCellCanBeTargetUsingRaycastForAirUnit(HexPoint fromPoint, HexPoint toPoint) const {
    return IsLineClear(fromPoint, toPoint, true);
}

bool Sight::IsLineClear(HexPoint from, HexPoint to, bool fromTheAir) const {
    // The watcher's own cell is not tested but the target cell is: at distance 3, steps 1, 2 and 3
    // must be clear. From the ground a forest therefore hides what stands in it as well as what
    // lies behind it. Distance 0 is clear.
    for (int step = 1, length = HexDistance(from, to); step <= length; ++step) {
        const WalkableCell& cell = generator.Cell(PointOnLine(from, to, step));
        // Mountains and smoke block everyone; forests and hills block only those looking along the
        // ground.
        if (cell.isMountain || cell.hasSmokescreen || (!fromTheAir && (cell.hasForest || cell.hasHill))) return false;
    }
    return true;
}

PointList Sight::SightSet(HexPoint from, int radius, bool fromTheAir) const {
    PointList points = FindPointsInRange(generator.grid, from, radius);
    // Neighbours are kept without a line test, so even a mountain next door is seen, while one 2
    // cells away is not.
    std::erase_if(
        points, [&](HexPoint point) { return HexDistance(from, point) > 1 && !IsLineClear(from, point, fromTheAir); });
    return points;
}

bool Sight::IsSeeing(const UnitCharacter& unit) const {
    return unit.isUnitGroupActive && !unit.isBeingTransported && generator.players.IsViewingSide(unit.belongToPlayer);
}

// A location whose object is switched off is not on the board, and sees nothing.
bool Sight::IsSeeing(const Location& location) const {
    return location.object.IsActiveInHierarchy() && generator.players.IsViewingSide(location.belongToPlayer);
}

// Works from the stored lists and computes no new sight. Null leaves nobody out.
std::vector<bool> Sight::SeenCells(const UnitCharacter* except) const {
    std::vector<bool> seen(generator.grid.Size());
    const auto mark = [&](const PointList& points) {
        for (const HexPoint point : points) seen[generator.grid.IndexOf(point)] = true;
    };
    for (const UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (unit != except && IsSeeing(*unit)) mark(unit->pointsWithVisibility);
    }
    for (const Location* location : generator.listOfLocations) {
        if (IsSeeing(*location)) mark(location->pointsWithVisibility);
    }
    return seen;
}

// Gives one watcher a new sight list, and redraws the fog for the difference.
void Sight::Replace(PointList& sightList, PointList fresh, const UnitCharacter* watcher) {
    const Players& players = generator.players;
    // The unit itself is left out, so a cell that it alone used to see counts as unseen. A
    // location passes null and drops out only once IsSeeing is false for it, as when it has gone
    // to the other side.
    const std::vector<bool> seenByOthers = SeenCells(watcher);
    const auto isUnseen = [&](HexPoint point) { return !seenByOthers[generator.grid.IndexOf(point)]; };

    // Old cells are darkened first and the fresh ones lit further down; the other way round, cells
    // in both lists would end up dark.
    for (const HexPoint point : sightList) {
        if (isUnseen(point)) generator.Cell(point).SetVisible(outOfSightValue);
    }
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        // A provisional mark: it is taken back below for units the fresh list uncovers. Units of
        // the viewing side may carry it too, but the last step does not hide them.
        unit->willSetOutOfSight =
            !seeAllUnits && (players.IsViewingSide(unit->belongToPlayer) || !unit->isUnitGroupActive ||
                             unit->isBeingTransported || isUnseen(unit->myPoint));
    }
    for (Location* location : generator.listOfLocations) {
        location->willSetOutOfSight =
            !seeAllUnits && !players.IsViewingSide(location->belongToPlayer) && isUnseen(location->myPoint);
    }

    sightList = std::move(fresh);
    for (const HexPoint point : sightList) {
        generator.Cell(point).SetVisible(kWhite);
        // A cell can hold a ground and an air unit, and both are uncovered. An underground unit is
        // not returned, so entering the new sight does not reveal it.
        for (UnitCharacter* unit : {generator.units.GetUnitGroundWithPointNotUnderground(point),
                                    generator.units.GetUnitAirWithPoint(point)}) {
            if (!unit || players.IsViewingSide(unit->belongToPlayer)) continue;
            unit->ShowCharacter();
            unit->willSetOutOfSight = false;
        }
        if (Location* location = generator.locations.GetLocationWithPoint(point)) {
            location->SetSeen();
            location->willSetOutOfSight = false;
        }
    }

    // Hiding waits until the fresh list has been walked, so a unit that merely passes from old
    // sight into new is not hidden in between.
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (unit->willSetOutOfSight && !players.IsViewingSide(unit->belongToPlayer)) unit->HideCharacter();
    }
    for (Location* location : generator.listOfLocations) {
        if (location->willSetOutOfSight) location->NotSeen(outOfSightValue);
    }
}

void Sight::SetLineOfSightForThisCharacter(UnitCharacter& unit) {
    const bool isBlind = !unit.isUnitGroupActive || unit.isBeingTransported;
    // The index entries must go while the old list still tells where they are; Replace overwrites
    // it.
    for (const HexPoint point : unit.pointsWithVisibility)
        std::erase(watchersByCell_[generator.grid.IndexOf(point)], &unit);
    // A unit that is switched off or carried gets an empty list, so cells that only it saw turn
    // dark.
    Replace(unit.pointsWithVisibility,
            isBlind ? PointList{} : SightSet(unit.myPoint, unit.LineOfSight, unit.IsAirUnit()), &unit);
    // Enters the unit under its new cells, which makes the index match the list again.
    for (const HexPoint point : unit.pointsWithVisibility)
        watchersByCell_[generator.grid.IndexOf(point)].push_back(&unit);
}

void Sight::SetLineOfSightForThisLocation(Location& location) {
    const bool isBlind = !IsSeeing(location);
    // An HQ sees 2 cells far, any other location only its own cell, and both look along the
    // ground.
    Replace(location.pointsWithVisibility,
            isBlind ? PointList{} : SightSet(location.myPoint, location.IsHQ() ? kHQSight : 0, false), nullptr);
}

// Only hiding marks the unit: it stays marked until a watcher of the viewing side next looks round.
void Sight::SetLineOfSightForThisCharacterNPC(UnitCharacter& unit) {
    // With fog on, the unit shows only if its own cell is seen by the viewing side.
    const bool isShown = seeAllUnits || !generator.settings.hasFogOfwar || IsSeen(unit.myPoint);
    isShown ? unit.ShowCharacter() : unit.HideCharacter();
}

void Sight::UpdateAfterMove(UnitCharacter& unit) {
    // Only units of the viewing side change the fog. For the others, or without fog, a move
    // decides just whether the unit itself is shown.
    if (generator.settings.hasFogOfwar && generator.players.IsViewingSide(unit.belongToPlayer)) {
        SetLineOfSightForThisCharacter(unit);
    } else {
        SetLineOfSightForThisCharacterNPC(unit);
    }
}

void Sight::SetLineOfSightForAllLocations() {
    for (Location* location : generator.listOfLocations) SetLineOfSightForThisLocation(*location);
}

void Sight::SetInitialLineOfSightForPlayerGroups() {
    // Everything is put out of sight first, so that the watchers below only have to uncover.
    for (WalkableCell* cell : generator.cells) cell->SetVisible(outOfSightValue);
    for (Location* location : generator.listOfLocations) location->NotSeen(outOfSightValue);
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) unit->HideCharacter();
    for (Location* location : generator.listOfLocations) {
        if (generator.players.IsViewingSide(location->belongToPlayer)) SetLineOfSightForThisLocation(*location);
    }
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (!IsSeeing(*unit)) continue;
        // Needed because all units were hidden above and Replace uncovers only those outside the
        // viewing side.
        unit->ShowCharacter();
        SetLineOfSightForThisCharacter(*unit);
    }
}

bool Sight::OtherPlayerOrAlliedCharsHaveThisPoint(const UnitCharacter* excludeThisChar, HexPoint thisPoint) const {
    // Only the watchers entered for this cell are tried. IsSeeing is asked again because a unit
    // may have been switched off or picked up since its list was made.
    return std::ranges::any_of(watchersByCell_[generator.grid.IndexOf(thisPoint)],
                               [&](const UnitCharacter* unit) { return unit != excludeThisChar && IsSeeing(*unit); });
}

bool Sight::OtherPlayerOrAlliedLocationsHaveThisPoint(HexPoint thisPoint) const {
    // Locations are not in the index, so their lists are searched one by one.
    return std::ranges::any_of(generator.listOfLocations, [&](const Location* location) {
        return Holds(location->pointsWithVisibility, thisPoint) && IsSeeing(*location);
    });
}

bool Sight::IsSeen(HexPoint point) const {
    return OtherPlayerOrAlliedCharsHaveThisPoint(point) || OtherPlayerOrAlliedLocationsHaveThisPoint(point);
}

// Unlike a unit, a location does not notice a neighbour who stands in cover.
const UnitList& Sight::ReturnEnemiesOnSight(Location& thisLocation) const {
    // The result is stored in the location and returned by reference, so the next call for the
    // same location overwrites it.
    thisLocation.listOfEnemyUnitsOnSight.clear();
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        // The range of 2 applies to any location here, HQ or not. The line test comes last, so it
        // is walked only for living enemies close enough.
        if (HexDistance(thisLocation.myPoint, unit->myPoint) <= kHQSight && unit->isUnitGroupActive &&
            !unit->isBeingTransported && generator.players.IsMyEnemy(thisLocation, *unit) &&
            IsLineClear(thisLocation.myPoint, unit->myPoint, false)) {
            thisLocation.listOfEnemyUnitsOnSight.push_back(unit);
        }
    }
    return thisLocation.listOfEnemyUnitsOnSight;
}

// A CPU player's aircraft look along the ground too.
const UnitList& Sight::ReturnEnemiesOnSight(UnitCharacter& thisUnit) {
    thisUnit.listOfEnemyUnitsOnSight.clear();
    for (const HexPoint point : SightSet(thisUnit.myPoint, thisUnit.LineOfSight, false)) {
        for (UnitCharacter* unit : {generator.units.GetUnitAirWithPoint(point),
                                    generator.units.GetUnitGroundWithPointNotUnderground(point)}) {
            // An enemy without health is not listed, nor is one underground.
            if (unit && generator.players.IsMyEnemy(thisUnit, *unit)) thisUnit.listOfEnemyUnitsOnSight.push_back(unit);
        }
    }
    for (const UnitCharacter* enemy : thisUnit.listOfEnemyUnitsOnSight) {
        // The first sighting of an enemy creates its entry. Spotters are only added here, not
        // removed when they lose sight, so a name in this list means the unit has seen the enemy
        // at some time.
        if (UnitList& spotters = spottersOf_[enemy]; !Holds(spotters, &thisUnit)) spotters.push_back(&thisUnit);
    }
    return thisUnit.listOfEnemyUnitsOnSight;
}

bool Sight::OtherFriendlyUnitsHasSight(const UnitCharacter& thisUnit, const UnitCharacter& unitOnSight) const {
    const auto spotters = spottersOf_.find(&unitOnSight);
    // An enemy nobody has spotted has no entry, and find does not create one.
    return spotters != spottersOf_.end() && std::ranges::any_of(spotters->second, [&](const UnitCharacter* unit) {
               return unit->belongToPlayer == thisUnit.belongToPlayer && unit->isUnitGroupActive &&
                      Holds(unit->listOfEnemyUnitsOnSight, &unitOnSight);
           });
}

bool Sight::OtherFriendlyLocationsHasSight(const UnitCharacter& thisUnit, const UnitCharacter& unitOnSight) const {
    return std::ranges::any_of(generator.listOfLocations, [&](const Location* location) {
        // Relies on the list left by the location's last ReturnEnemiesOnSight and does not look
        // afresh.
        return location->belongToPlayer == thisUnit.belongToPlayer &&
               Holds(location->listOfEnemyUnitsOnSight, &unitOnSight);
    });
}

void Sight::ResetIndex() {
    // One empty list per cell of the current grid. The units' own lists are not touched, so they
    // must be set again before the index answers for them.
    watchersByCell_.assign(generator.grid.Size(), {});
    spottersOf_.clear();
}
