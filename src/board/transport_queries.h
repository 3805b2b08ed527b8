// Who rides in what, and which transport has room. A transport keeps no list: its passengers name it by its id.
#pragma once

#include <string>

#include "board/concern.h"

class TransportQueries : Concern {
public:
    using Concern::Concern;

    UnitList GetUnitsOnTransport(const UnitCharacter& transport) const;  // in the order of the board's list

    // A transport of the unit's owner stands on that cell, next to the unit, and has room.
    bool HasSameTeamTransportGroundReady(const UnitCharacter& unit, HexPoint point) const;
    bool HasSameTeamLargeTransportGroundReady(const UnitCharacter& unit, HexPoint point) const;
    bool HasSameTeamNavalTransportGroundReady(const UnitCharacter& unit, HexPoint point) const;
    bool HasSameTeamTransportAirReady(const UnitCharacter& unit, HexPoint point) const;  // or above the unit

    // One with room on a neighbouring cell or on the same one; null when there is none.
    UnitCharacter* HasNearbyAirTransport(const UnitCharacter& unit) const;
    UnitCharacter* HasNearbyAirTransport(const Location& location) const;
    UnitCharacter* HasNearbyHovercraftTransport(const UnitCharacter& unit) const;

    bool HasAircraftCarrierSameTeamHere(const UnitCharacter& unit) const;  // any ship of its owner will do

    bool IsMyTransportAirTransport(const std::string& id) const;  // any carrier of infantry, the APC too
    bool IsMyTransportGroundTransport(const std::string& id) const;
    bool IsMyTransportATerranAPC(const std::string& id) const;

private:
    enum class Cargo { Infantry, GroundUnits };

    bool HasRoom(const UnitCharacter* transport, int owner, Cargo cargo) const;
    UnitCharacter* FindNearby(HexPoint point, int owner, Cargo cargo) const;
};
