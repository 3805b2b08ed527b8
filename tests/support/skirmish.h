// A begun match on a board made up from a seed. Player 1 is human; the others are CPU players of both factions and of
// every difficulty, with their units scattered over the whole board.
#pragma once

#include "support/test_match.h"

// The seed goes both to the platform and to the dice that lay out the board, so a failing board is
// called up again by its plan.
struct SkirmishPlan {
    enum class Land { Rough, Islands, WalledInUnits, WalledInLocations };

    Land land = Land::Rough;
    int side = 7;
    int players = 3;
    int units = 15;
    int locationsEach = 2;  // an HQ, and the rest neutral
    // Zero puts everybody in team 0. Otherwise the players are dealt round: three players in two
    // teams get teams 2, 1 and 2.
    int teams = 0;
    bool fog = true;
    bool limitedAmmunition = false;
    bool limitedFuel = false;  // as a map file can leave it
    std::uint64_t seed = 1;
};

class Skirmish : public TestMatch {
public:
    explicit Skirmish(const SkirmishPlan& plan) : TestMatch(plan.side, plan.seed), plan_(plan), dice_(plan.seed) {
        settings.hasFogOfwar = plan.fog;
        settings.unlimitedAmmunition = !plan.limitedAmmunition;
        settings.unlimitedFuel = !plan.limitedFuel;
        // The land comes first, since free cells are chosen by their terrain. Places come before
        // units, and Begin last, when the whole board is set.
        for (WalkableCell* cell : generator.cells) Shape(*cell);
        for (int number = 1; number <= plan.players; ++number) Settle(number);
        // Units are dealt in turn, so with 3 players and 15 units each gets 5.
        for (int i = 0; i < plan.units; ++i) Deploy(i % plan.players + 1);
        Begin();
    }

private:
    using Land = SkirmishPlan::Land;

    void Shape(WalkableCell& cell) {
        // Rolled for channel cells too, so each cell uses up one roll whatever the land.
        const int roll = dice_.Range(0, 20);
        const bool isChannel = cell.myPoint.x % 4 == 0 || cell.myPoint.y == 0;
        if (plan_.land == Land::Islands && isChannel) return cell.SetWater();
        if (roll == 0) cell.SetMountain();
        if (roll == 1) cell.SetWater();
        if (roll == 2) cell.SetHill(0);
        if (roll == 3 || roll == 4) cell.SetForest(0);
        if (roll >= 16) cell.SetRoad();
    }

    bool IsFree(HexPoint point) const {
        return !generator.units.HasAnyUnitHere(point) && !generator.locations.HasLocationWithPoint(point);
    }

    // Draws until a cell fits, so the board must have at least one free cell of that kind.
    HexPoint FreeCell(bool onWater) {
        for (;;) {
            const HexPoint point = dice_.RandomItem(generator.grid.Points());
            const WalkableCell& cell = generator.Cell(point);
            if (IsFree(point) && !cell.isMountain && cell.hasRiver == onWater) return point;
        }
    }

    // Leaves occupied neighbours as they are, so nothing already placed ends up inside a mountain.
    void WallIn(HexPoint point) {
        for (const HexPoint next : generator.grid.Neighbours(point)) {
            if (IsFree(next)) generator.Cell(next).SetMountain();
        }
    }

    // Seat leaves the human mark alone, so player 1 stays human.
    void Settle(int number) {
        PlayerInfo& player = Seat(number, number % 2 == 1 ? Faction::Terran : Faction::Bug);
        // Three players in a row get three different difficulties: with seed 1 they are 2, 0 and
        // 1.
        player.cpuDifficlty = static_cast<Difficulty>((number + plan_.seed) % 3);
        player.team = plan_.teams > 0 ? number % plan_.teams + 1 : 0;
        player.currentCredits = 2000;
        for (int i = 0; i < plan_.locationsEach; ++i) {
            const HexPoint point = FreeCell(false);
            // The first place is the HQ, of the same kind for both factions; the others have owner
            // 0.
            const auto kind = i == 0 ? LocationKind::TerranBase : static_cast<LocationKind>(dice_.Range(2, 5));
            AddLocation(kind, point, i == 0 ? number : 0);
            if (plan_.land == Land::WalledInLocations) WallIn(point);
        }
    }

    void Deploy(int owner) {
        // The recruit order holds the Terran types first and the Bug types from index 10.
        const int first = slots[owner - 1].faction == Faction::Terran ? 0 : 10;
        UnitId id = kRecruitOrder[first + dice_.Range(0, 10)];
        const bool isShip = IsOneOf(id, UnitId::cruiser, UnitId::bugBoat);
        const bool sails = isShip && plan_.land == Land::Islands;
        // Without islands, water comes only by chance. A board may have none, and FreeCell would
        // then search for ever, so the faction's first type takes the ship's place.
        if (isShip && !sails) id = kRecruitOrder[first];
        UnitCharacter& unit = AddUnit(id, FreeCell(sails), owner);
        if (plan_.limitedAmmunition) unit.currentAmmo = dice_.Range(0, 3);
        if (plan_.limitedFuel) unit.currentFuel = dice_.Range(0, 2) * unit.maxFuel;
        if (plan_.land == Land::WalledInUnits && dice_.Range(0, 2) == 0) WallIn(unit.myPoint);
    }

    SkirmishPlan plan_;
    Dice dice_;
};
