/*
 * Runs the turn as a coroutine that first rebuilds the player's lists of bases, units and sighted
 * enemies from the board. Locations are tended and units briefed in one go, without a pause. The
 * units then act from a sorted copy, and the routine sleeps after each one until its
 * canPassToTheNextUnit is raised. Because the board can change during these waits, ownership and
 * the player itself are checked again afterwards.
 */
#include "rules/cpu/cpu_turn.h"

#include "board/map_generator.h"

namespace {

// The order matters: ExecuteTask buys what AssignTasks has just stored in the location.
void Recruit(Location& hq) {
    hq.AssignTasks();
    hq.ExecuteTask();
}

// Even a unit at full health, which cures its plague.
void HealGarrison(const Location& location, UnitCharacter* unit, int amount) {
    if (unit && unit->belongToPlayer == location.belongToPlayer) unit->RestoreHealth(amount);
}

void TendLocations(MapGenerator& generator, PlayerInfo& player, int playerNumber) {
    for (Location* location : generator.listOfLocations) {
        if (location->belongToPlayer != playerNumber) continue;
        player.listOfBases.push_back(location);
        player.SetListOfEnemyUnitsOnSight(generator.sight.ReturnEnemiesOnSight(*location));
        UnitCharacter* garrison = generator.units.GetUnitGroundWithPointNotUnderground(location->myPoint);
        if (location->IsCity()) HealGarrison(*location, garrison, 1);
        if (!location->IsHQ()) continue;
        HealGarrison(*location, generator.units.GetUnitAirWithPoint(location->myPoint), 4);
        HealGarrison(*location, garrison, 4);
        // Comes after the healing, so a unit bought now is not treated as this turn's garrison.
        Recruit(*location);
    }
}

void BriefUnits(MapGenerator& generator, PlayerInfo& player, int playerNumber) {
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (unit->belongToPlayer != playerNumber || !unit->isUnitGroupActive) continue;
        player.listOfUnits.push_back(unit);
        player.SetListOfEnemyUnitsOnSight(generator.sight.ReturnEnemiesOnSight(*unit));
        unit->AssignTasks();
    }
}

}  // namespace

// The number must belong to a player who is in the game, as the result of Find is used at once.
FrameRoutine PlayCpuTurn(MapGenerator& generator, int playerNumber) {
    PlayerInfo& player = *generator.players.Find(playerNumber);
    generator.host.OnCpuTurn(playerNumber);
    player.isSecondRecruitRound = false;
    player.listOfEnemyUnitsOnSight.clear();
    player.listOfUnits.clear();
    player.listOfBases.clear();
    TendLocations(generator, player, playerNumber);
    BriefUnits(generator, player, playerNumber);

    // A copy, so that changes to the player's own list during the waits cannot upset the loop.
    UnitList actors = player.listOfUnits;
    SortListOfUnitsByPriority(actors);
    for (UnitCharacter* unit : actors) {
        // Tested again because an earlier unit's action may have changed this one since it was
        // briefed.
        if (unit->belongToPlayer != playerNumber || !unit->isUnitGroupActive) continue;
        unit->ExecuteTask();
        // ExecuteTask lowers the flag before it does anything else, so a value left from the last
        // turn cannot end this wait.
        co_await Until([&] { return unit->canPassToTheNextUnit; });
        co_await Seconds(0.1f);
    }

    // The players may have been set up anew while the units acted; this turn is then over.
    if (generator.players.Find(playerNumber) != &player) co_return;
    player.isSecondRecruitRound = true;
    for (Location* location : generator.listOfLocations) {
        if (location->belongToPlayer == playerNumber && location->IsHQ()) Recruit(*location);
    }
    // The call takes the number less one: player 1 is passed as 0. Coming after the second round,
    // the income can be spent on the next turn at the earliest.
    generator.turns.AddCreditsToPlayerPlayer(playerNumber - 1);
}

void SortListOfUnitsByPriority(UnitList& thisList) {
    std::ranges::stable_sort(thisList, {}, [](const UnitCharacter* unit) {
        // Sort keys: 0 for a full ferry, 1 for other units, 2 for a ferry still waiting. One that
        // wants 4 passengers gets 0 with 4 aboard and 2 with 3.
        if (!unit->IsAirTransport() && !unit->IsHovercraftTransport()) return 1;
        return std::ssize(unit->generator.transports.GetUnitsOnTransport(*unit)) >= unit->transportWillTransportHowMany
                   ? 0
                   : 2;
    });
}
