// Where each player begins. Positions are numbered from 1 by their place in the board's list.
#pragma once

#include "board/map_marker.h"

class PlayerStartPos final : public MapMarker {
public:
    PlayerStartPos(SceneObject& object, const WalkableCell& cell);

    void RefreshLabel();
    std::string GetObjectInSaveFormat() const;

    int playerPositionNumber = 0;
    int faction = 0;  // stored, never used
};

class StartPositions : Concern {
public:
    using Concern::Concern;

    void Create(const WalkableCell& cell);  // not yet numbered
    void AddPlayerStatPos(HexPoint thisPoint);
    void RemovePlayerStartPosHere(HexPoint point);
    void RefreshPlayerCount();  // numbers and labels them

    PlayerStartPos* GetPlayerStartPosWithPoint(HexPoint point) const;
    bool HasPlayerStartWithPoint(HexPoint point) const { return GetPlayerStartPosWithPoint(point); }
    int GetNumberOfPlayerPos() const;
    PlayerStartPos* GetPlayerStartPosOfMainPlayer() const;                    // the current human's, or null
    int GetIndexOfPlayerInfoWithStartingPos(int playerPositionNumber) const;  // from 0; -1 when nobody chose it

    // A location on a start position goes to the player who chose that position, or to nobody.
    void SetBelongsAccordingToStartingPos();
    void DisableAllPlayerStartPos();
};
