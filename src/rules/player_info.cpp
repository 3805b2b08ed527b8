/*
 * Resets a player slot, counts its cooldowns down and answers questions about the units and bases
 * currently listed in it.
 */
#include "rules/player_info.h"

#include "board/location.h"
#include "units/unit_character.h"

void PlayerInfo::ResetPlayerInfo() {
    WillPlay = false;
    playerName = "player";
    cpuDifficlty = Difficulty::Easy;
    faction = Faction::Terran;
    currentColor = startingPos = team = 0;
    abilityCooldowns = {};
}

void PlayerInfo::NextTurnForAbilities() {
    // A cooldown stops at 0, which means ready, so it cannot go negative however many turns pass.
    for (int& cooldown : abilityCooldowns) cooldown = std::max(0, cooldown - 1);
}

void PlayerInfo::SetListOfEnemyUnitsOnSight(const UnitList& listWithEnemies) {
    for (UnitCharacter* enemy : listWithEnemies) {
        if (!Holds(listOfEnemyUnitsOnSight, enemy)) listOfEnemyUnitsOnSight.push_back(enemy);
    }
}

int PlayerInfo::GetNumberOfHQs() const { return static_cast<int>(std::ranges::count_if(listOfBases, &Location::IsHQ)); }

int PlayerInfo::GetNumberOfAirTransports() const {
    return static_cast<int>(std::ranges::count_if(listOfUnits, &UnitData::IsAirTransport));
}

bool PlayerInfo::AirTransportPriority() const {
    int ground = 0, stranded = 0;
    for (const UnitCharacter* unit : listOfUnits) {
        ground += unit->IsGroundUnit();
        stranded += unit->IsGroundUnit() && unit->couldNotFindAGoodAction;
    }
    // Half is rounded down: of 5 ground units 2 stranded ones are enough, while 2 ground units or
    // fewer never qualify. With 1 HQ the last test still holds at 3 air transports and fails at 4.
    return ground > 2 && stranded >= ground / 2 && 3 * GetNumberOfHQs() >= GetNumberOfAirTransports();
}
