// A cell's sides, clockwise from the north-west as map files number them. This is not the order of kHexDirections.
#pragma once

#include "platform/hex/hex_point.h"

enum class WallSide { NorthWest, NorthEast, East, SouthEast, SouthWest, West };

inline constexpr std::array<HexPoint, 6> kWallDirections{{{-1, 1}, {0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}}};

// The side of A that faces B. Toward anything but a neighbour it is the north-west.
constexpr WallSide GetDirectionOfTheMovementBetweenTwoPoins(HexPoint pointA, HexPoint pointB) {
    for (size_t side = 0; side < kWallDirections.size(); ++side) {
        if (pointA + kWallDirections[side] == pointB) return static_cast<WallSide>(side);
    }
    return WallSide::NorthWest;
}
