/*
 * Finds locations by cell through an index kept beside the board's own list. Each cell has a row
 * of pointers in order of creation, so a lookup need not walk the whole list. Creation and removal
 * change both together, and ResetIndex has to size the rows for the grid before the first location
 * is made.
 */
#include "board/locations.h"

#include "board/map_generator.h"

// An absent kind or owner matches anything, whereas owner 0 asks for a neutral location. A point
// outside the grid finds nothing.
Location* Locations::Find(HexPoint point, std::optional<LocationKind> kind, std::optional<int> owner) const {
    if (!generator.grid.Contains(point)) return nullptr;
    for (Location* location : byCell_[generator.grid.IndexOf(point)]) {
        if ((!kind || location->locationType == kind) && (!owner || location->belongToPlayer == owner)) return location;
    }
    return nullptr;
}

Location* Locations::FindOwn(HexPoint point, std::optional<LocationKind> kind) const {
    return Find(point, kind, generator.currentHumanPlayerIndexTurn);
}

Location* Locations::GetPlayerHQWithPoint(HexPoint point) const {
    Location* terran = FindOwn(point, LocationKind::TerranBase);
    return terran ? terran : FindOwn(point, LocationKind::BugBase);
}

bool Locations::HasMineralDepositAndBelongsToPlayer(const UnitCharacter& unit) const {
    return Find(unit.myPoint, LocationKind::MineralDeposit, unit.belongToPlayer);
}

bool Locations::IsForeign(int playerBelongTo, const Location& location) const {
    return location.belongToPlayer != playerBelongTo && !LocationBelongsToAlly(playerBelongTo, location);
}

// True if any location on the cell is foreign, not just the first. The point must be in the grid,
// as it is not tested here.
bool Locations::HasLocationButNotBelongToPlayer(int playerBelongTo, HexPoint point) const {
    return std::ranges::any_of(byCell_[generator.grid.IndexOf(point)],
                               [&](const Location* location) { return IsForeign(playerBelongTo, *location); });
}

bool Locations::HasLocationButNotBelongToPlayer(HexPoint point) const {
    return HasLocationButNotBelongToPlayer(generator.currentHumanPlayerIndexTurn, point);
}

bool Locations::LocationBelongsToAlly(int playerBelongTo, const Location& location) const {
    return generator.players.ShareTeam(playerBelongTo, location.belongToPlayer);
}

bool Locations::LocationBelongsToAlly(const Location& location) const {
    return LocationBelongsToAlly(generator.currentHumanPlayerIndexTurn, location);
}

// The new location is neutral and has no picture or income until the caller sets its kind.
Location& Locations::Create(const WalkableCell& cell) {
    Location& location = generator.root->AddChild("Location").Add<Location>(generator, cell);
    generator.listOfLocations.push_back(&location);
    byCell_[cell.numberInGrid].push_back(&location);
    return location;
}

Location& Locations::Place(HexPoint point) {
    generator.Cell(point).ResetValues();
    return Create(generator.Cell(point));
}

// Takes out the first location on the cell only. The list, the index and the selection let go of
// it before its object is destroyed.
void Locations::RemoveLocationHere(HexPoint point) {
    Location* location = Find(point);
    if (!location) return;
    std::erase(generator.listOfLocations, location);
    std::erase(byCell_[location->numberInGrid], location);
    if (generator.selection.selectedLocation == location) generator.selection.selectedLocation = nullptr;
    location->object.Destroy();
}

void Locations::SetLocationsColoursToPlayers() {
    for (Location* location : generator.listOfLocations) {
        // Neutral ones are skipped, since 0 stands for no entry among the players.
        if (location->belongToPlayer == 0) continue;
        location->SetPlayerColor(generator.players.ColorOf(location->belongToPlayer));
        location->SetBaseAccordingToFaction(generator.players.FactionOf(location->belongToPlayer));
    }
}

void Locations::IncreaseDestructionHere(HexPoint point) {
    if (Location* location = Find(point)) location->IncreaseDestruction();
}

// Empties the rows without destroying any location.
void Locations::ResetIndex() { byCell_.assign(generator.grid.Size(), {}); }
