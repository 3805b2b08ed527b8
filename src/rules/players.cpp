/*
 * Turns player numbers into slots of the generator's list and derives colours, factions and
 * alliances from them. Lookups go through Find, whose null result the callers turn into a neutral
 * answer. The relations build on one another: ShareTeam compares two teams, AreEnemies rests on
 * ShareTeam, and the questions about units and locations pass on the owner's number. The last
 * three methods prepare a game by setting up the units, naming the players and choosing whose turn
 * comes first.
 */
#include "rules/players.h"

#include "board/map_generator.h"
#include "common/player_colors.h"

namespace {
// Both flags count: a reset clears WillPlay but keeps isHumanPlayer, so a human slot may well be
// sitting out.
bool IsPlayingHuman(const PlayerInfo* player) { return player->WillPlay && player->isHumanPlayer; }
}  // namespace

PlayerInfo* Players::Find(int playerNumber) const {
    // Numbers start at 1 and the list at 0: with 4 slots, 4 gives the last one, while 0 and 5 give
    // null.
    return playerNumber >= 1 && playerNumber <= std::ssize(generator.playersInfo)
               ? generator.playersInfo[playerNumber - 1]
               : nullptr;
}

PlayerInfo* Players::Current() const { return Find(generator.currentHumanPlayerIndexTurn); }

Color Players::ColorOf(int playerNumber) const {
    const PlayerInfo* player = Find(playerNumber);
    return player ? playerPossibleColors[player->currentColor] : kNeutralColor;
}

Faction Players::FactionOf(int playerNumber) const {
    const PlayerInfo* player = Find(playerNumber);
    return player ? player->faction : Faction::None;
}

int Players::GetNumberOfHumanPlayers() const {
    return static_cast<int>(std::ranges::count_if(generator.playersInfo, IsPlayingHuman));
}

bool Players::belongsToHumanPlayer(const UnitCharacter& unit) const {
    const PlayerInfo* owner = Find(unit.belongToPlayer);
    return owner && owner->isHumanPlayer;
}

bool Players::ShareTeam(int playerNumber, int other) const {
    const PlayerInfo *one = Find(playerNumber), *another = Find(other);
    return one && another && !IsMyEnemy(*one, *another);
}

bool Players::AreEnemies(int playerNumber, int other) const {
    // The players are compared first because ShareTeam(3, 3) is false when player 3 has no team,
    // which would make him his own enemy.
    return playerNumber != 0 && other != 0 && playerNumber != other && !ShareTeam(playerNumber, other);
}

bool Players::IsViewingSide(int playerNumber) const {
    // The first test covers a human without a team, for whom ShareTeam with himself is false.
    return playerNumber == generator.currentHumanPlayerIndexTurn ||
           ShareTeam(generator.currentHumanPlayerIndexTurn, playerNumber);
}

bool Players::IsMyEnemy(const UnitCharacter& thisUnit, const UnitCharacter& thisTargetUnit) const {
    return thisTargetUnit.currentHealth > 0 && IsEnemyOfPlayer(thisUnit.belongToPlayer, thisTargetUnit);
}

bool Players::IsMyEnemy(const Location& thisLocation, const UnitCharacter& thisTargetUnit) const {
    return thisTargetUnit.currentHealth > 0 && IsEnemyOfPlayer(thisLocation.belongToPlayer, thisTargetUnit);
}

bool Players::IsMyEnemy(const PlayerInfo& thisPlayer, const PlayerInfo& fromPlayer) {
    // Testing one side for 0 is enough: if only the other has team 0, the two numbers differ
    // anyway.
    return thisPlayer.team == 0 || thisPlayer.team != fromPlayer.team;
}

bool Players::IsEnemyOfPlayer(int playerNumber, const UnitCharacter& thisTargetUnit) const {
    return AreEnemies(playerNumber, thisTargetUnit.belongToPlayer);
}

bool Players::UnitCharacterAlliedToCurrentPlayerPlaying(const UnitCharacter& unit) const {
    return ShareTeam(generator.currentHumanPlayerIndexTurn, unit.belongToPlayer);
}

bool Players::LocationAlliedToCurrentPlayerPlaying(const Location& location) const {
    return generator.locations.LocationBelongsToAlly(location);
}

bool Players::UnitCharacterAlliedToThisCharacter(const UnitCharacter& thisUnit,
                                                 const UnitCharacter& unitToCheck) const {
    return ShareTeam(thisUnit.belongToPlayer, unitToCheck.belongToPlayer);
}

void Players::SetUnitsColorsToPlayersAndRefresh() {
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        // Neutral units and those switched off keep their colour and values.
        if (unit->belongToPlayer == 0 || !unit->isUnitGroupActive) continue;
        unit->SetPlayerColor(ColorOf(unit->belongToPlayer));
        unit->SetUnitInfo();
        unit->SetUnitStartingValues();
        unit->SetUnitsStartFromTheBeginningOfGame();
        unit->ResetActionPoints();
    }
}

void Players::SetPlayersNames(const std::vector<std::string>& typedNames) {
    int cpuCount = 0;
    for (size_t slot = 0; slot < generator.playersInfo.size(); ++slot) {
        // The typed names go by slot, counting idle and CPU slots, but CPU numbers count only CPU
        // players who take part. Human, idle, CPU, CPU become typedNames[0], unchanged, CPU1 and
        // CPU2. A human beyond the typed names keeps the name he has.
        PlayerInfo& player = *generator.playersInfo[slot];
        if (!player.WillPlay) continue;
        if (!player.isHumanPlayer) {
            player.playerName = "CPU" + std::to_string(++cpuCount);
        } else if (slot < typedNames.size()) {
            player.playerName = typedNames[slot];
        }
    }
}

void Players::SetFirstPlayerStarting() {
    const auto& players = generator.playersInfo;
    const auto first = std::ranges::find_if(players, IsPlayingHuman);
    // The position becomes a player number by adding 1. When no human plays, the current index
    // stays as it was.
    if (first != players.end()) generator.currentHumanPlayerIndexTurn = static_cast<int>(first - players.begin()) + 1;
}
