// Which location stands on a cell, and whose it is. Of several on one cell, the first in the board's list counts.
// "Player" in a name is the current human.
#pragma once

#include <optional>

#include "board/location.h"

class Locations : Concern {
public:
    using Concern::Concern;

    Location* GetLocationWithPoint(HexPoint point) const { return Find(point); }
    bool HasLocationWithPoint(HexPoint point) const { return Find(point); }
    bool HasTerranBase(HexPoint point) const { return Find(point, LocationKind::TerranBase); }
    bool HasBugBase(HexPoint point) const { return Find(point, LocationKind::BugBase); }
    bool HasTerranCity(HexPoint point) const { return Find(point, LocationKind::TerranCity); }
    bool HasBugCity(HexPoint point) const { return Find(point, LocationKind::BugCity); }
    bool HasMineralDeposit(HexPoint point) const { return Find(point, LocationKind::MineralDeposit); }
    bool HasMineralDepositAndBelongsToPlayer(const UnitCharacter& unit) const;

    bool HasPlayerLocationWithPoint(HexPoint point) const { return FindOwn(point, std::nullopt); }
    bool HasPlayerTerranBaseWithPoint(HexPoint point) const { return FindOwn(point, LocationKind::TerranBase); }
    bool HasPlayerBugBaseBaseWithPoint(HexPoint point) const { return FindOwn(point, LocationKind::BugBase); }
    bool HasPlayerTerranCityWithPoint(HexPoint point) const { return FindOwn(point, LocationKind::TerranCity); }
    bool HasPlayerBugCityWithPoint(HexPoint point) const { return FindOwn(point, LocationKind::BugCity); }
    Location* GetPlayerHQWithPoint(HexPoint point) const;

    // Neither the player's nor an ally's; a neutral one counts.
    bool IsForeign(int playerBelongTo, const Location& location) const;
    bool HasLocationButNotBelongToPlayer(int playerBelongTo, HexPoint point) const;
    bool HasLocationButNotBelongToPlayer(HexPoint point) const;
    bool LocationBelongsToAlly(int playerBelongTo, const Location& location) const;
    bool LocationBelongsToAlly(const Location& location) const;

    // The editor's brushes: each clears the cell and puts a neutral location on it.
    void AddTerranBase(HexPoint point) { Place(point).SetTerranMilitaryBase(); }
    void AddBugBase(HexPoint point) { Place(point).SetBugMilitaryBase(); }
    void AddTerranCity(HexPoint point) { Place(point).SetTerranCity(); }
    void AddBugCity(HexPoint point) { Place(point).SetBugCity(); }
    void AddMineralDeposit(HexPoint point) { Place(point).SetMineralDeposit(); }
    void RemoveLocationHere(HexPoint point);

    void SetLocationsColoursToPlayers();
    void IncreaseDestructionHere(HexPoint point);

    Location& Create(const WalkableCell& cell);
    void ResetIndex();

private:
    Location* Find(HexPoint point, std::optional<LocationKind> kind = {}, std::optional<int> owner = {}) const;
    Location* FindOwn(HexPoint point, std::optional<LocationKind> kind) const;
    Location& Place(HexPoint point);

    std::vector<std::vector<Location*>> byCell_;
};
