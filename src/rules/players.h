// The players by number, and who is whose friend. Every question has an answer for owner 0, and for a number beyond
// the list: nobody, in no team and of no faction. What is neutral is nobody's enemy.
#pragma once

#include "rules/player_info.h"

class Players : Concern {
public:
    using Concern::Concern;

    PlayerInfo* Find(int playerNumber) const;
    PlayerInfo* Current() const;  // the current human; null without a player list
    Color ColorOf(int playerNumber) const;
    Faction FactionOf(int playerNumber) const;
    int GetNumberOfHumanPlayers() const;
    bool belongsToHumanPlayer(const UnitCharacter& unit) const;

    bool ShareTeam(int playerNumber, int other) const;  // true of a player and himself only when he is in a team
    bool AreEnemies(int playerNumber, int other) const;
    bool IsViewingSide(int playerNumber) const;  // the current human or an ally of his

    bool IsMyEnemy(const UnitCharacter& thisUnit, const UnitCharacter& thisTargetUnit) const;  // and alive
    bool IsMyEnemy(const Location& thisLocation, const UnitCharacter& thisTargetUnit) const;
    static bool IsMyEnemy(const PlayerInfo& thisPlayer, const PlayerInfo& fromPlayer);  // by teams alone
    bool IsEnemyOfPlayer(int playerNumber, const UnitCharacter& thisTargetUnit) const;
    bool UnitCharacterAlliedToCurrentPlayerPlaying(const UnitCharacter& unit) const;
    bool LocationAlliedToCurrentPlayerPlaying(const Location& location) const;
    bool UnitCharacterAlliedToThisCharacter(const UnitCharacter& thisUnit, const UnitCharacter& unitToCheck) const;

    // At the start of a game.
    void SetUnitsColorsToPlayersAndRefresh();
    void SetPlayersNames(const std::vector<std::string>& typedNames);
    void SetFirstPlayerStarting();
};
