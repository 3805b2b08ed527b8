// Lines of sight, the fog of war that the current human sees, and what a CPU player's units and locations notice.
// The viewing side is the current human with his allies. The fog is updated one watcher at a time.
#pragma once

#include <unordered_map>

#include "board/concern.h"

class Sight : Concern {
public:
    using Concern::Concern;

    // Every cell after the first counts, the target's too. Forests and hills block only the line on the ground.
    bool CheckIfCellCanBeTargetUsingRaycast(HexPoint fromPoint, HexPoint toPoint) const;
    bool CheckIfCellCanBeTargetUsingRaycastForAirUnit(HexPoint fromPoint, HexPoint toPoint) const;

    void SetInitialLineOfSightForPlayerGroups();
    void SetLineOfSightForThisCharacter(UnitCharacter& unit);     // of the viewing side
    void SetLineOfSightForThisCharacterNPC(UnitCharacter& unit);  // of any other
    void UpdateAfterMove(UnitCharacter& unit);                    // whichever of the two applies
    void SetLineOfSightForThisLocation(Location& location);
    void SetLineOfSightForAllLocations();

    bool OtherPlayerOrAlliedCharsHaveThisPoint(const UnitCharacter* excludeThisChar, HexPoint thisPoint) const;
    bool OtherPlayerOrAlliedCharsHaveThisPoint(HexPoint thisPoint) const {
        return OtherPlayerOrAlliedCharsHaveThisPoint(nullptr, thisPoint);
    }
    bool OtherPlayerOrAlliedLocationsHaveThisPoint(HexPoint thisPoint) const;
    bool IsSeen(HexPoint point) const;  // by either

    // Each refills the watcher's listOfEnemyUnitsOnSight.
    const UnitList& ReturnEnemiesOnSight(Location& thisLocation) const;
    const UnitList& ReturnEnemiesOnSight(UnitCharacter& thisUnit);
    bool OtherFriendlyUnitsHasSight(const UnitCharacter& thisUnit, const UnitCharacter& unitOnSight) const;
    bool OtherFriendlyLocationsHasSight(const UnitCharacter& thisUnit, const UnitCharacter& unitOnSight) const;

    void ResetIndex();  // with the board

    Color outOfSightValue{0.48f, 0.54f, 0.72f};
    bool seeAllUnits = false;

private:
    bool IsLineClear(HexPoint from, HexPoint to, bool fromTheAir) const;
    bool IsSeeing(const UnitCharacter& unit) const;
    bool IsSeeing(const Location& location) const;
    PointList SightSet(HexPoint from, int radius, bool fromTheAir) const;
    std::vector<bool> SeenCells(const UnitCharacter* except) const;
    void Replace(PointList& sightList, PointList fresh, const UnitCharacter* watcher);

    // The units' two lists turned round, so that no question scans every unit.
    std::vector<UnitList> watchersByCell_;
    std::unordered_map<const UnitCharacter*, UnitList> spottersOf_;  // also those who have since lost sight of it
};
