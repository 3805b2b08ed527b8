// Axial coordinates on a grid of pointy-top hexagons: x runs east, y north-east.
#pragma once

#include <array>

#include "platform/geometry.h"

struct HexPoint {
    int x = 0;
    int y = 0;

    constexpr HexPoint operator+(HexPoint other) const { return {x + other.x, y + other.y}; }
    constexpr bool operator==(const HexPoint&) const = default;
};

// East, north-east, north-west, west, south-west, south-east. Every search visits neighbours in this order.
inline constexpr std::array<HexPoint, 6> kHexDirections{{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}};

constexpr int HexDistance(HexPoint a, HexPoint b) {
    const auto magnitude = [](int v) { return v < 0 ? -v : v; };
    return (magnitude(a.x - b.x) + magnitude(a.y - b.y) + magnitude(a.x + a.y - b.x - b.y)) / 2;
}

// The step-th of the HexDistance(from, to) + 1 cells on the straight line. A point on the border of two cells goes to
// the one toward smaller x and larger y, so the line is the same both ways.
HexPoint PointOnLine(HexPoint from, HexPoint to, int step);

// Where the centres of cells lie in the plane.
struct HexMap {
    Vec2 cellSize;

    constexpr Vec2 operator[](HexPoint point) const {
        const auto x = static_cast<float>(point.x), y = static_cast<float>(point.y);
        return {(x + y / 2) * cellSize.x, 0.75f * y * cellSize.y};
    }
    HexPoint PointAt(Vec2 position) const;
};
