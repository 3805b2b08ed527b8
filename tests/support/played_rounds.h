// Plays a begun match round after round, and checks after each what must hold in any game on any board.
#pragma once

#include <string>

#include "support/test_match.h"

inline std::string Describe(const UnitCharacter& unit) {
    return "unit " + std::to_string(static_cast<int>(unit.UNIT_ID)) + " of player " +
           std::to_string(unit.belongToPlayer) + " at " + std::to_string(unit.myPoint.x) + "," +
           std::to_string(unit.myPoint.y);
}

// Empty when all is well.
inline std::string FindBrokenInvariant(const MapGenerator& generator) {
    for (const UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (!unit->isUnitGroupActive) continue;
        if (unit->currentHealth < 1) return Describe(*unit) + " is in play without health";
        if (!generator.grid.Contains(unit->myPoint)) return Describe(*unit) + " is off the grid";
        const auto carriesIt = [&](const UnitCharacter* other) {
            return other->isUnitGroupActive && other->UNIT_ID_INTERNAL == unit->myTransport_ID_INTERNAL &&
                   other->myPoint == unit->myPoint;
        };
        if (unit->isBeingTransported && std::ranges::none_of(generator.listOfUnitsCharacters, carriesIt))
            return Describe(*unit) + " has lost its transport";
    }
    return "";
}

// Ends the human's turn and waits for the next one. Empty when all is well.
inline std::string PlayRound(TestMatch& match) {
    // The longest walk and the longest attack together take a unit less than this.
    constexpr int kFramesPerUnit = 480;
    const MapGenerator& generator = match.generator;
    const auto mostUnits = std::ssize(generator.listOfUnitsCharacters) + std::ssize(generator.listOfLocations) +
                           std::ssize(generator.listOfUnitSpawners);
    const std::string turn = "turn " + std::to_string(generator.turnCounter) + ": ";
    if (!match.EndTurn(kFramesPerUnit * static_cast<int>(mostUnits + 1))) return turn + "it never came back";

    // The last raider's blow may still be on its way, and its victim falls only when it lands.
    if (match.RunUntil([&] { return FindBrokenInvariant(generator).empty(); }, kFramesPerUnit)) return "";
    return turn + FindBrokenInvariant(generator);
}

inline bool IsOver(const TestMatch& match) { return match.host.defeats + match.host.victories > 0; }

// The humans do nothing but end their turns. Stops early when the game is over or something is wrong.
inline std::string PlayRounds(TestMatch& match, int rounds) {
    std::string fault;
    for (int round = 0; round < rounds && fault.empty() && !IsOver(match); ++round) fault = PlayRound(match);
    return fault;
}

// All that the rules keep of a match, for comparing two of them.
inline std::string Snapshot(const MapGenerator& generator) {
    std::string text;
    for (const UnitCharacter* unit : generator.listOfUnitsCharacters) text += unit->GetObjectInSaveFormat() + "\n";
    for (const Location* location : generator.listOfLocations) text += location->GetObjectInSaveFormat() + "\n";
    for (const PlayerInfo* player : generator.playersInfo) text += std::to_string(player->currentCredits) + "\n";
    return text;
}
