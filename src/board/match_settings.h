// What the set-up panels decide and the match only reads.
#pragma once

#include "common/game_mode.h"

struct MatchSettings {
    GameMode currentTypeOfGame = GameMode::Editor;
    Faction factionSelection = Faction::Terran;  // the campaign's side
    int indexOfMissionSelected = 0;              // 0 to 2 tutorials, 3 to 11 alliance, 20 to 28 coalition
    bool hasStartedTheGame = false;

    bool hasFogOfwar = true;
    bool hasCommanderUnit = true;
    bool unlimitedFuel = true;
    bool unlimitedAmmunition = true;

    bool IsEditor() const { return currentTypeOfGame == GameMode::Editor; }
    bool IsCampaign() const { return currentTypeOfGame == GameMode::Campaign; }
    bool IsTutorial() const { return IsCampaign() && indexOfMissionSelected >= 0 && indexOfMissionSelected <= 2; }
};
