// A CPU unit's questions about the board. None changes it; many break ties with the dice.
// A query for a cell that finds none answers the cell that it was asked about, or the unit's own.
#pragma once

#include "board/concern.h"

class CpuQueries : Concern {
public:
    using Concern::Concern;

    // Among the locations that are neither the owner's nor an ally's. Null when there is none, here and below.
    Location* GetNearestBaseToRaid(const UnitCharacter& unit) const;
    Location* GetRandomBaseToRaid(const UnitCharacter& unit) const;
    Location* GetNearestBaseToRaidForNaval(const UnitCharacter& unit) const;  // HQs only

    Location* GetNearestOwnedBaseToDefend(const UnitCharacter& unit) const;
    Location* GetNearestOwnedHeadquarters(const UnitCharacter& unit) const;
    bool HasAtLeast1OwnedBaseAt(const UnitCharacter& unit, int minDistance) const;
    bool HasOwnedBaseAt(const UnitCharacter& unit) const { return HasAtLeast1OwnedBaseAt(unit, 0); }

    HexPoint GetNearestPointWithGroundUnitWhoWantsToEmbark(const UnitCharacter& unit) const {
        return NearestStranded(unit, false);
    }
    HexPoint GetNearestPointWithInfantryUnitWhoWantsToEmbark(const UnitCharacter& unit) const {
        return NearestStranded(unit, true);
    }
    HexPoint GetBestPointToEnterHovercraftTransport(const UnitCharacter& unit) const;
    HexPoint GetBestPointNearLandToDropHoverTransport(const UnitCharacter& unit, HexPoint toPoint) const;
    HexPoint GetBestPointToGetNearTheUnit(HexPoint fromPoint, HexPoint toPoint) const;
    static HexPoint ReturnPointWithLessDistance(HexPoint fromPoint, const PointList& listOfPoints);
    bool HasNearbyOwnedInfantry(const UnitCharacter& unit) const;

    HexPoint GetEmptyOfGroundUnitsNeighbourPoint(HexPoint point) const;
    HexPoint GetEmptyOfNavalUnitsNeighbourPoint(HexPoint point) const;
    HexPoint GetEmptyOfNavalUnitsNeighbourPointButNearLand(HexPoint point) const;
    HexPoint GetEmptyOfAirUnitsNeighbourPoint(HexPoint point) const;
    bool PointIsNearLand(HexPoint point) const;

    PointList GetBestEmptyPointForAirTransportToUnloadGroundUnits(HexPoint fromPoint) const;
    PointList GetListOfPointsToPossibleExitAirTransport(HexPoint point) const;  // shuffled

private:
    HexPoint NearestStranded(const UnitCharacter& unit, bool infantryOnly) const;
    PointList ShuffledNeighbours(HexPoint point, bool withItself = false) const;
};
