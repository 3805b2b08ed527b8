/*
 * Answers which transports a unit or a location can use, and who is aboard, from the board's
 * present list of units. Questions about boarding pick the unit on a cell by ground, air or sea
 * and leave the verdict to HasRoom, which counts the passengers through GetUnitsOnTransport.
 * Passenger and transport are linked by an id string, not by a pointer, so each count is a walk
 * through the whole list.
 */
#include "board/transport_queries.h"

#include "board/map_generator.h"

namespace {

// One and the same unit has to be active, pass the test and bear the id; an id that no active unit
// bears gives false.
template <class Test>
bool HasTransport(const MapGenerator& generator, const std::string& id, Test test) {
    return std::ranges::any_of(generator.listOfUnitsCharacters, [&](const UnitCharacter* unit) {
        return unit->isUnitGroupActive && test(*unit) && unit->UNIT_ID_INTERNAL == id;
    });
}

}  // namespace

// The passengers come in the order of the board's list. A unit counts only while it is flagged as
// transported, is active and has the transport's owner, so an id left over on a unit that is no
// longer flagged does no harm.
UnitList TransportQueries::GetUnitsOnTransport(const UnitCharacter& transport) const {
    UnitList passengers;
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (unit->isBeingTransported && unit->isUnitGroupActive && unit->belongToPlayer == transport.belongToPlayer &&
            unit->myTransport_ID_INTERNAL == transport.UNIT_ID_INTERNAL) {
            passengers.push_back(unit);
        }
    }
    return passengers;
}

// Accepts null, so that the callers can pass on the result of a lookup unchecked; the null test
// must therefore stay first. With a maximum of 2, one passenger leaves room and two do not. The
// walk through all units comes last, and is skipped when a cheaper condition has already failed.
bool TransportQueries::HasRoom(const UnitCharacter* transport, int owner, Cargo cargo) const {
    return transport && transport->belongToPlayer == owner && !transport->isUnderground &&
           (cargo == Cargo::Infantry ? transport->isTransportOfInfantry : transport->isTransportOfGroundUnits) &&
           std::ssize(GetUnitsOnTransport(*transport)) < transport->maxTroopsTransport;
}

bool TransportQueries::HasSameTeamTransportGroundReady(const UnitCharacter& unit, HexPoint point) const {
    // Exactly one step away: the unit's own cell does not count.
    return HexDistance(unit.myPoint, point) == 1 &&
           HasRoom(generator.units.GetUnitGroundWithPointNotUnderground(point), unit.belongToPlayer, Cargo::Infantry);
}

bool TransportQueries::HasSameTeamLargeTransportGroundReady(const UnitCharacter& unit, HexPoint point) const {
    return HexDistance(unit.myPoint, point) == 1 && HasRoom(generator.units.GetUnitGroundWithPointNotUnderground(point),
                                                            unit.belongToPlayer, Cargo::GroundUnits);
}

bool TransportQueries::HasSameTeamNavalTransportGroundReady(const UnitCharacter& unit, HexPoint point) const {
    return HasSameTeamLargeTransportGroundReady(unit, point);
}

bool TransportQueries::HasSameTeamTransportAirReady(const UnitCharacter& unit, HexPoint point) const {
    // Unlike the ground checks this includes distance 0, so an aircraft over the unit's own cell
    // will do.
    return HexDistance(unit.myPoint, point) <= 1 &&
           HasRoom(generator.units.GetUnitAirWithPoint(point), unit.belongToPlayer, Cargo::Infantry);
}

// Infantry is fetched by air, heavier cargo by sea.
UnitCharacter* TransportQueries::FindNearby(HexPoint point, int owner, Cargo cargo) const {
    // Gives the transport on one cell if it has room for this cargo and belongs to the owner, and
    // null otherwise.
    const auto readyOn = [&](HexPoint cell) {
        const UnitQueries& units = generator.units;
        UnitCharacter* transport =
            cargo == Cargo::Infantry ? units.GetUnitAirWithPoint(cell) : units.GetUnitNavalWithPoint(cell);
        return HasRoom(transport, owner, cargo) ? transport : nullptr;
    };
    // The neighbours are tried before the cell itself, and the first match in the grid's order is
    // taken, not the emptiest transport. Neighbours comes from the grid, while the cell itself is
    // tried only when none of them will do.
    for (const HexPoint next : generator.grid.Neighbours(point)) {
        if (UnitCharacter* transport = readyOn(next)) return transport;
    }
    return readyOn(point);
}

UnitCharacter* TransportQueries::HasNearbyAirTransport(const UnitCharacter& unit) const {
    return FindNearby(unit.myPoint, unit.belongToPlayer, Cargo::Infantry);
}

// A location asks on behalf of its owner, so the transport must belong to the player who holds it.
UnitCharacter* TransportQueries::HasNearbyAirTransport(const Location& location) const {
    return FindNearby(location.myPoint, location.belongToPlayer, Cargo::Infantry);
}

UnitCharacter* TransportQueries::HasNearbyHovercraftTransport(const UnitCharacter& unit) const {
    return FindNearby(unit.myPoint, unit.belongToPlayer, Cargo::GroundUnits);
}

bool TransportQueries::HasAircraftCarrierSameTeamHere(const UnitCharacter& unit) const {
    const UnitCharacter* ship = generator.units.GetUnitNavalWithPoint(unit.myPoint);
    return ship && ship->belongToPlayer == unit.belongToPlayer;
}

bool TransportQueries::IsMyTransportAirTransport(const std::string& id) const {
    return HasTransport(generator, id, [](const UnitCharacter& unit) { return unit.isTransportOfInfantry; });
}

bool TransportQueries::IsMyTransportGroundTransport(const std::string& id) const {
    return HasTransport(generator, id, [](const UnitCharacter& unit) { return unit.isTransportOfGroundUnits; });
}

bool TransportQueries::IsMyTransportATerranAPC(const std::string& id) const {
    // Both conditions must hold for the same unit: it carries infantry and is a Terran APC.
    return HasTransport(generator, id,
                        [](const UnitCharacter& unit) { return unit.isTransportOfInfantry && unit.IsTerranAPC(); });
}
