// One player slot. Its set-up row owns it, so it outlives a game.
#pragma once

#include <string>

#include "board/concern.h"
#include "common/game_mode.h"
#include "rules/ability.h"

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

struct PlayerInfo {
    // Keeps isHumanPlayer, the credits, the score and the camera position.
    void ResetPlayerInfo();

    int SpendableCredits() const { return currentCredits - creditsOnHold; }
    int& Cooldown(Ability ability) { return abilityCooldowns[static_cast<size_t>(ability)]; }
    void NextTurnForAbilities();

    void SetListOfEnemyUnitsOnSight(const UnitList& listWithEnemies);  // adds those it lacks
    int GetNumberOfHQs() const;
    int GetNumberOfAirTransports() const;
    int GetNumberOfAirTransportUnits() const { return GetNumberOfAirTransports(); }
    bool AirTransportPriority() const;

    bool WillPlay = false;
    bool isHumanPlayer = false;
    std::string playerName = "player";
    Difficulty cpuDifficlty = Difficulty::Easy;
    Faction faction = Faction::Terran;
    int currentColor = 0;
    int startingPos = 0;  // from 1
    int team = 0;         // 0 has no allies
    int currentCredits = 0;
    int creditsOnHold = 0;                              // what launched missiles will take as they leave
    std::array<int, kAbilityCount> abilityCooldowns{};  // turns until ready
    float xPosCamera = 0, yPosCamera = 0;               // where this human last ended a turn
    int kills = 0, losses = 0;

    // A CPU player's working state, rebuilt in each of its turns.
    bool isSecondRecruitRound = false;
    UnitList listOfUnits;
    std::vector<Location*> listOfBases;  // of every kind
    UnitList listOfEnemyUnitsOnSight;
};
