// Joins road cells up: each shows the one of 53 pieces that fits its road neighbours. A bridge is a road like any
// other.
#pragma once

#include "board/concern.h"

struct Sprite;

class Roads : Concern {
public:
    using Concern::Concern;

    void SetRoadTiles();
    const Sprite* GetRoadSpriteAccording(HexPoint roadPoint) const;
    bool PointCanBuildRoad(HexPoint thisPoint) const;

    // Leads the roads on the rim off the board.
    void SetEndRoadTiles();
};
