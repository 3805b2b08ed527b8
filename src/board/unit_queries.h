// Which unit is on a cell. Every answer is the first unit in the board's list that is in play and passes a filter.
// Here "ground" is every class but aircraft, naval included; "player" is the current human; "same team" is the same
// owner. One aircraft, one surface unit and one burrowed unit may share a cell.
#pragma once

#include <span>

#include "board/concern.h"

class UnitQueries : Concern {
public:
    using Concern::Concern;
    using Out = UnitCharacter*&;

    UnitCharacter* GetUnitAirWithPoint(HexPoint p) const { return Find(p, kAir); }
    UnitCharacter* GetUnitGroundWithPoint(HexPoint p) const { return Find(p, kGround); }
    UnitCharacter* GetUnitGroundWithPointForAttack(HexPoint p) const { return Find(p, kGround | kSurface); }
    UnitCharacter* GetUnitGroundWithPointNotUnderground(HexPoint p) const { return Find(p, kGround | kSurface); }
    UnitCharacter* GetUnitNavalWithPoint(HexPoint p) const { return Find(p, kNaval); }
    UnitCharacter* GetAnyUnitWithPoint(HexPoint p) const { return Find(p, 0); }

    bool HasAirUnitHere(HexPoint p) const { return Find(p, kAir); }
    bool HasAirUnitHere(HexPoint p, Out unit) const { return (unit = Find(p, kAir)); }
    bool HasGroundUnitHere(HexPoint p) const { return Find(p, kGround | kSurface); }
    bool HasGroundUnitHere(HexPoint p, Out unit) const { return (unit = Find(p, kGround | kSurface)); }
    bool HasAnotherUndergroundUnitHere(HexPoint p) const { return Find(p, kGround | kUnderground); }
    bool HasAnyUndergroundUnitHere(HexPoint p) const { return Find(p, kGround | kUnderground); }
    bool HasNavalUnitHere(HexPoint p) const { return Find(p, kNaval); }
    bool HasNavalUnitHere(HexPoint p, Out unit) const { return (unit = Find(p, kNaval)); }
    bool HasAnyUnitHere(HexPoint p) const { return Find(p, 0); }
    bool HasAnyUnitHereSameTeam(HexPoint p, int belongTo) const;
    bool HasAnyPlayerUnitHere(HexPoint p) const { return Find(p, kOwn | kCarriedToo); }
    bool HasAnyPlayerUnitHere(HexPoint p, Out unit) const { return (unit = Find(p, kOwn)); }
    bool HasPlayerAirUnitHere(HexPoint p) const { return Find(p, kOwn | kAir); }
    bool HasPlayerGroundUnitHere(HexPoint p) const { return Find(p, kOwn | kGround); }
    bool HasPlayerGroundUnitHereButNotUnderground(HexPoint p) const { return Find(p, kOwn | kGround | kSurface); }
    bool HasUndergroundUnitHere(HexPoint p) const { return Find(p, kOwn | kGround | kUnderground); }
    bool HasPlayerNavalUnitHere(HexPoint p) const { return Find(p, kOwn | kNaval); }
    bool HasNPCUnitHere(HexPoint p) const { return Find(p, kNotOwn); }
    bool HasInfantryHereTryingToCapture(HexPoint p, Out unit) const { return (unit = Find(p, kCapturingInfantry)); }

    // Enemies that the selected unit can target; the second pair also within its range and line of fire.
    bool HasAirEnemyHere(HexPoint p) const { return Find(p, kAir | kTargetable); }
    bool HasGroundEnemyHere(HexPoint p) const { return Find(p, kGround | kTargetable); }
    bool HasEnemyNPCGroundUnitWithPoint(HexPoint p) const {
        return Find(p, kGround | kNotOwn | kTargetable) && IsInLineOfFire(p);
    }
    bool HasEnemyNPCAirUnitWithPoint(HexPoint p) const {
        return Find(p, kAir | kNotOwn | kTargetable) && IsInLineOfFire(p);
    }

    bool HasNearbyWaterTile(HexPoint point) const;
    bool CurrentPlayerHasCommanderUnit() const;
    static bool IsThisUnitNeighbourOfThis(const UnitCharacter& thisUnit, const UnitCharacter& ofThat);

    // The index by cell that spares these queries a scan of all units. UnitCharacter::SetPoint keeps it true.
    void ResetIndex();
    bool ShowsSurfaceUnit(HexPoint point) const;  // one in the fog does not count

    void AddToIndex(UnitCharacter& unit);
    void RemoveFromIndex(UnitCharacter& unit);

private:
    static constexpr unsigned kAir = 1, kGround = 2, kNaval = 4, kSurface = 8, kUnderground = 16, kOwn = 32,
                              kNotOwn = 64;
    static constexpr unsigned kCarriedToo = 128, kCapturingInfantry = 256, kTargetable = 512;

    std::span<UnitCharacter* const> UnitsAt(HexPoint point) const;
    UnitCharacter* Find(HexPoint point, unsigned filter) const;
    bool Passes(const UnitCharacter& unit, unsigned filter) const;
    bool IsInLineOfFire(HexPoint point) const;

    std::vector<UnitList> byCell_;  // each in list order
};
