// Where each class of unit may go, and what a step costs it. These are what the searches are handed.
#pragma once

#include "board/concern.h"
#include "platform/hex/hex_search.h"

class Access : Concern {
public:
    using Concern::Concern;

    bool IsCellGroundUnitAccessible(HexPoint point) const;
    bool IsCellGroundUnitAccessibleButCanBeOccupied(HexPoint point) const;
    bool IsCellGroundUnitAccessibleForSwap(HexPoint point) const;  // not even a bridge
    bool IsCellAccessibleForUndergroundUnit(HexPoint point) const;
    bool IsCellAirUnitAccessible(HexPoint point) const;
    bool IsCellAirUnitAccessibleForSwap(HexPoint point) const { return IsCellPartOfMap(point); }
    bool IsCellNavalUnitAccessible(HexPoint point) const;
    bool IsCellNavalUnitAccessibleForSwap(HexPoint point) const;
    bool HasPossibleBaseForNavalPoint(HexPoint point) const;
    bool IsCellPartOfMap(HexPoint point) const;
    bool GiveAlwaysTrue(HexPoint) const { return true; }

    int GetCostFromCellToCellGroundUnit(HexPoint fromPoint, HexPoint toPoint, bool isVehicle, bool isALargeBug) const;
    static int GetCostFromCellToCellAirUnit(HexPoint, HexPoint) { return 1; }
    static int GetCostFromCellToCellNavalUnit(HexPoint, HexPoint) { return 1; }

    AccessTest Test(bool (Access::*test)(HexPoint) const) const;
    AccessTest TestFor(const UnitCharacter& unit) const;
    AccessTest SurfaceTestFor(const UnitCharacter& unit) const;  // even while it is burrowed
    StepCost CostFor(const UnitCharacter& unit) const;
    StepCost GroundCostFor(const UnitCharacter& unit) const;  // whatever its class

    // By a unit of the same layer: air, surface or underground.
    bool IsTakenFor(const UnitCharacter& unit, HexPoint point) const;

    std::optional<HexPath> FindSwapPath(const UnitCharacter& unit, HexPoint goal) const;
    bool TheseNeighboursCanSwap(const UnitCharacter& thisUnit, const UnitCharacter& ofThat) const;

    // The points of the shortest path, both ends counted; 1000 when there is none.
    int GetHeuristicDistanceFromPointsToGroundUnit(HexPoint pointA, HexPoint pointB) const;
    int GetHeuristicDistanceFromPointsToAirUnit(HexPoint pointA, HexPoint pointB) const;
    static bool IsThisPointNeighbourOfThis(HexPoint thisPoint, HexPoint ofThat) {
        return HexDistance(thisPoint, ofThat) == 1;
    }
    static int RealDistanceFromPoints(HexPoint pointA, HexPoint pointB) { return HexDistance(pointA, pointB); }
};
