/*
 * Keeps the start positions, numbers them and ties them to the players who chose them. A
 * position's number is its place in the list plus one, so adding or removing one ends in
 * RefreshPlayerCount, which numbers them all anew. Players refer to a position by that number, and
 * the lookups here translate between number, player index and the owner of a location.
 */
#include "board/start_positions.h"

#include "board/map_generator.h"
#include "board/record.h"
#include "common/localization.h"
#include "common/translation.h"
#include "platform/render/text_mesh.h"

PlayerStartPos::PlayerStartPos(SceneObject& object, const WalkableCell& cell)
    : MapMarker(object, cell, "markers/start") {
    OnLanguageChange(object, [this] { RefreshLabel(); });
}

void PlayerStartPos::RefreshLabel() { label.SetText(Localized("playerPos") + std::to_string(playerPositionNumber)); }

std::string PlayerStartPos::GetObjectInSaveFormat() const {
    return JoinRecord(numberInGrid, playerPositionNumber, faction);
}

// The position keeps number 0 until RefreshPlayerCount runs, so whoever calls this directly has to
// call that afterwards.
void StartPositions::Create(const WalkableCell& cell) {
    generator.listOfPlayerStartPos.push_back(&generator.root->AddChild("PlayerStartPos").Add<PlayerStartPos>(cell));
    StackLabels(generator, cell.myPoint);
}

void StartPositions::AddPlayerStatPos(HexPoint thisPoint) {
    Create(generator.Cell(thisPoint));
    RefreshPlayerCount();
}

// Later positions move up: when the second of three goes, the third becomes number 2. The
// startingPos of the players is not adjusted here.
void StartPositions::RemovePlayerStartPosHere(HexPoint point) {
    if (PlayerStartPos* position = GetPlayerStartPosWithPoint(point)) {
        std::erase(generator.listOfPlayerStartPos, position);
        position->object.Destroy();
        // The position has left the list by now, so a spawner on this cell gets its label back to
        // the middle.
        StackLabels(generator, point);
    }
    RefreshPlayerCount();
}

void StartPositions::RefreshPlayerCount() {
    int number = 0;
    for (PlayerStartPos* position : generator.listOfPlayerStartPos) {
        position->playerPositionNumber = ++number;
        position->RefreshLabel();
    }
}

PlayerStartPos* StartPositions::GetPlayerStartPosWithPoint(HexPoint point) const {
    return FindMarker(generator.listOfPlayerStartPos, point);
}

int StartPositions::GetNumberOfPlayerPos() const { return static_cast<int>(generator.listOfPlayerStartPos.size()); }

// Null when there is no current player, or when no position bears the number that player chose.
PlayerStartPos* StartPositions::GetPlayerStartPosOfMainPlayer() const {
    const PlayerInfo* player = generator.players.Current();
    for (PlayerStartPos* position : generator.listOfPlayerStartPos) {
        if (player && position->playerPositionNumber == player->startingPos) return position;
    }
    return nullptr;
}

int StartPositions::GetIndexOfPlayerInfoWithStartingPos(int playerPositionNumber) const {
    const auto& players = generator.playersInfo;
    const auto found = std::ranges::find(players, playerPositionNumber, &PlayerInfo::startingPos);
    // The first player with that number wins if several have chosen it.
    return found != players.end() ? static_cast<int>(found - players.begin()) : -1;
}

void StartPositions::SetBelongsAccordingToStartingPos() {
    for (const PlayerStartPos* position : generator.listOfPlayerStartPos) {
        if (Location* location = generator.locations.GetLocationWithPoint(position->myPoint)) {
            // Owners count from 1 and 0 is nobody. The player at index 2 becomes owner 3, and a
            // position that nobody chose gives -1 + 1 = 0, which also takes the location from any
            // owner it had before. The positions must be numbered by then.
            location->belongToPlayer = GetIndexOfPlayerInfoWithStartingPos(position->playerPositionNumber) + 1;
        }
    }
}

void StartPositions::DisableAllPlayerStartPos() {
    for (PlayerStartPos* position : generator.listOfPlayerStartPos) position->object.SetActive(false);
}
