/*
 * Answers what computer-run units ask before they act: which base to raid or defend, whom to help,
 * which cell to board, unload or wait on. Bases and comrades go through Nearest, single cells
 * mostly through FirstOr over a shuffled list. When nothing fits, a query for a Location gives
 * null, while a query for a single point gives back a point that it was asked about, so the caller
 * has to compare to notice it. Several queries draw from the shared dice, so an extra call can
 * change later draws.
 */
#include "rules/cpu/cpu_queries.h"

#include "board/map_generator.h"

namespace {

// Which of two equally near things wins.
enum class Tie { Later, LaterOnHeads, LaterOnTails };

// One pass that keeps the best so far; null if nothing qualifies. The distance is counted in hexes
// and ignores terrain. With distances 4, 2 and 2, the second thing replaces the first, and under
// Tie::Later the third replaces the second.
template <class Thing, class Test>
Thing* Nearest(const UnitCharacter& unit, const std::vector<Thing*>& things, Tie tie, Test qualifies) {
    // Heads is a draw other than zero. Tie::Later is decided before the dice are touched.
    const auto laterWins = [&] {
        return tie == Tie::Later || (unit.generator.dice.Range(0, 2) != 0) == (tie == Tie::LaterOnHeads);
    };
    Thing* best = nullptr;
    int bestDistance = 0;
    for (Thing* thing : things) {
        if (!qualifies(*thing)) continue;
        const int distance = HexDistance(unit.myPoint, thing->myPoint);
        // The dice are drawn only on an exact tie, once for each later rival. With an even toss,
        // three equally near things win with chances of 1/4, 1/4 and 1/2, so the end of the list
        // is favoured.
        if (best && (distance > bestDistance || (distance == bestDistance && !laterWins()))) continue;
        best = thing;
        bestDistance = distance;
    }
    return best;
}

// Returns a reference, so the empty list for an unknown owner has to be static to outlive the
// call.
const UnitList& ComradesOf(const UnitCharacter& unit) {
    static const UnitList nobody;
    const PlayerInfo* owner = unit.generator.players.Find(unit.belongToPlayer);
    return owner ? owner->listOfUnits : nobody;
}

// The result is a copy, so a temporary list may be passed in. It does not tell whether the
// fallback was used.
template <class Test>
HexPoint FirstOr(HexPoint fallback, const PointList& points, Test passes) {
    const auto found = std::ranges::find_if(points, passes);
    return found != points.end() ? *found : fallback;
}

}  // namespace

Location* CpuQueries::GetNearestBaseToRaid(const UnitCharacter& unit) const {
    return Nearest(
        unit, generator.listOfLocations, unit.IsAirUnit() ? Tie::Later : Tie::LaterOnHeads,
        [&](const Location& location) { return generator.locations.IsForeign(unit.belongToPlayer, location); });
}

Location* CpuQueries::GetRandomBaseToRaid(const UnitCharacter& unit) const {
    // This is a copy of the list; the erasing below must not remove bases from the game.
    std::vector<Location*> candidates = generator.listOfLocations;
    std::erase_if(candidates, [&](const Location* location) {
        return !generator.locations.IsForeign(unit.belongToPlayer, *location);
    });
    return candidates.empty() ? nullptr : generator.dice.RandomItem(candidates);
}

// Ships raid headquarters only, and any other unit gets null.
Location* CpuQueries::GetNearestBaseToRaidForNaval(const UnitCharacter& unit) const {
    if (!unit.IsNavalUnit()) return nullptr;
    return Nearest(unit, generator.listOfLocations, Tie::LaterOnHeads, [&](const Location& location) {
        return location.IsHQ() && generator.locations.IsForeign(unit.belongToPlayer, location);
    });
}

Location* CpuQueries::GetNearestOwnedBaseToDefend(const UnitCharacter& unit) const {
    if (unit.IsNavalUnit()) return nullptr;
    return Nearest(unit, generator.listOfLocations, Tie::Later,
                   [&](const Location& location) { return location.belongToPlayer == unit.belongToPlayer; });
}

Location* CpuQueries::GetNearestOwnedHeadquarters(const UnitCharacter& unit) const {
    // Ships get no headquarters to return to, so callers must expect null even when the player
    // owns one.
    if (unit.IsNavalUnit()) return nullptr;
    return Nearest(
        unit, generator.listOfLocations, unit.IsAirUnit() ? Tie::LaterOnTails : Tie::Later,
        [&](const Location& location) { return location.IsHQ() && location.belongToPlayer == unit.belongToPlayer; });
}

// minDistance is the farthest distance that still counts: with 3, a base three hexes away passes
// and one at four does not.
bool CpuQueries::HasAtLeast1OwnedBaseAt(const UnitCharacter& unit, int minDistance) const {
    return std::ranges::any_of(generator.listOfLocations, [&](const Location* location) {
        return location->belongToPlayer == unit.belongToPlayer &&
               HexDistance(unit.myPoint, location->myPoint) <= minDistance;
    });
}

// The unit itself is not left out of the search. If it is stranded, it wins at distance 0 and its
// own point comes back, the same answer as when nobody is stranded.
HexPoint CpuQueries::NearestStranded(const UnitCharacter& unit, bool infantryOnly) const {
    const UnitCharacter* stranded = Nearest(unit, ComradesOf(unit), Tie::Later, [&](const UnitCharacter& other) {
        return other.couldNotFindAGoodAction && other.isUnitGroupActive && !other.isBeingTransported &&
               (infantryOnly ? other.IsInfantry() : other.IsGroundUnit());
    });
    return (stranded ? stranded : &unit)->myPoint;
}

// Gives a random free cell beside the nearest ferry, not the ferry's own cell. If there is no
// ferry, or every cell round it is blocked, the unit's own point tells it to stay.
HexPoint CpuQueries::GetBestPointToEnterHovercraftTransport(const UnitCharacter& unit) const {
    const UnitCharacter* ferry = Nearest(unit, ComradesOf(unit), Tie::LaterOnTails, [](const UnitCharacter& other) {
        return other.IsHovercraftTransport() && other.isUnitGroupActive && !other.isBeingTransported;
    });
    if (!ferry) return unit.myPoint;
    return FirstOr(unit.myPoint, ShuffledNeighbours(ferry->myPoint),
                   generator.access.Test(&Access::IsCellGroundUnitAccessible));
}

// The path is searched backwards, from the destination to the unit, so the first cell that a ship
// can enter is the one closest to the destination along it. AnyCell ignores terrain, and the
// dereference counts on a path being found.
HexPoint CpuQueries::GetBestPointNearLandToDropHoverTransport(const UnitCharacter& unit, HexPoint toPoint) const {
    return FirstOr(
        unit.myPoint, *FindPath(generator.grid, toPoint, unit.myPoint, AnyCell, UnitStep),
        [&](HexPoint point) { return point != toPoint && generator.access.IsCellNavalUnitAccessible(point); });
}

// Follows the path to the first cell without a river and returns the one before it. For river,
// river, river, land that is the third cell. If the start is already land, it is returned itself;
// if no land comes, the last cell of the path is.
HexPoint CpuQueries::GetBestPointToGetNearTheUnit(HexPoint fromPoint, HexPoint toPoint) const {
    const HexPath path = *FindPath(generator.grid, fromPoint, toPoint, AnyCell, UnitStep);
    const auto shore = std::ranges::find_if(path, [&](HexPoint point) { return !generator.Cell(point).hasRiver; });
    return shore == path.begin() ? fromPoint : *std::prev(shore);
}

// The empty list must be caught first, since std::ranges::min needs at least one element. Among
// equally near points the first wins, unlike in Nearest with Tie::Later.
HexPoint CpuQueries::ReturnPointWithLessDistance(HexPoint fromPoint, const PointList& listOfPoints) {
    if (listOfPoints.empty()) return fromPoint;
    return std::ranges::min(listOfPoints, {}, [&](HexPoint point) { return HexDistance(fromPoint, point); });
}

// The asking unit has to be infantry; for the neighbour only the owner is compared.
bool CpuQueries::HasNearbyOwnedInfantry(const UnitCharacter& unit) const {
    return unit.IsInfantry() && std::ranges::any_of(generator.grid.Neighbours(unit.myPoint), [&](HexPoint point) {
               const UnitCharacter* other = generator.units.GetUnitGroundWithPointNotUnderground(point);
               return other && other->belongToPlayer == unit.belongToPlayer;
           });
}

// The neighbours are copied so that the shuffle works on a list of its own. The cell itself joins
// before the shuffle and so has the same chance as the others to come first.
PointList CpuQueries::ShuffledNeighbours(HexPoint point, bool withItself) const {
    const auto neighbours = generator.grid.Neighbours(point);
    PointList points(neighbours.begin(), neighbours.end());
    if (withItself) points.push_back(point);
    generator.dice.Shuffle(points);
    return points;
}

// If every neighbour is blocked, the point itself comes back, without being tested.
HexPoint CpuQueries::GetEmptyOfGroundUnitsNeighbourPoint(HexPoint point) const {
    return FirstOr(point, ShuffledNeighbours(point), generator.access.Test(&Access::IsCellGroundUnitAccessible));
}

HexPoint CpuQueries::GetEmptyOfNavalUnitsNeighbourPoint(HexPoint point) const {
    return FirstOr(point, ShuffledNeighbours(point), generator.access.Test(&Access::IsCellNavalUnitAccessible));
}

HexPoint CpuQueries::GetEmptyOfNavalUnitsNeighbourPointButNearLand(HexPoint point) const {
    return FirstOr(point, ShuffledNeighbours(point), [&](HexPoint next) {
        return generator.access.IsCellNavalUnitAccessible(next) && PointIsNearLand(next);
    });
}

// The cell itself is among the candidates, so the answer may be to stay above it even when a
// neighbour is free.
HexPoint CpuQueries::GetEmptyOfAirUnitsNeighbourPoint(HexPoint point) const {
    return FirstOr(point, ShuffledNeighbours(point, true),
                   [&](HexPoint next) { return !generator.units.HasAirUnitHere(next); });
}

// Land is judged by IsRiverEnd, not by hasRiver, and cells outside the map never count.
bool CpuQueries::PointIsNearLand(HexPoint point) const {
    return std::ranges::any_of(generator.grid.Neighbours(point), [&](HexPoint next) {
        return generator.Cell(next).IsPartOfMap && !generator.Cell(next).IsRiverEnd;
    });
}

// The cells keep the order of the range search, as nothing is shuffled here. The list may be
// empty.
PointList CpuQueries::GetBestEmptyPointForAirTransportToUnloadGroundUnits(HexPoint fromPoint) const {
    PointList points = FindPointsInRange(generator.grid, fromPoint, 2);
    std::erase_if(points, [&](HexPoint point) { return !generator.access.IsCellGroundUnitAccessible(point); });
    return points;
}

// Shuffled, so that taking the first entries gives random exits. The cell below the aircraft
// counts too, if a ground unit could stand there.
PointList CpuQueries::GetListOfPointsToPossibleExitAirTransport(HexPoint point) const {
    PointList points = ShuffledNeighbours(point, true);
    std::erase_if(points, [&](HexPoint next) { return !generator.access.IsCellGroundUnitAccessible(next); });
    return points;
}
