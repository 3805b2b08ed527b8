// The hexagon of a given side around the origin. Its points are numbered row by row from the lowest, each row from
// west to east; what a game keeps per cell lives in flat arrays under those numbers.
#pragma once

#include <span>
#include <vector>

#include "platform/hex/hex_point.h"

class HexGrid {
public:
    explicit HexGrid(int side = 0);

    static constexpr int CellCount(int side) { return side > 0 ? 3 * side * (side - 1) + 1 : 0; }

    int Side() const { return side_; }
    int Size() const { return static_cast<int>(points_.size()); }
    const std::vector<HexPoint>& Points() const { return points_; }
    bool Contains(HexPoint point) const { return HexDistance({}, point) < side_; }
    bool IsOnRim(HexPoint point) const { return HexDistance({}, point) == side_ - 1; }

    // The point must be in the grid, here and below.
    int IndexOf(HexPoint point) const { return indexOfRowOrigin_[point.y + side_ - 1] + point.x; }

    // In the order of kHexDirections, without those outside the grid.
    std::span<const HexPoint> Neighbours(HexPoint point) const {
        const Ring& ring = rings_[IndexOf(point)];
        return {ring.points.data(), ring.count};
    }

private:
    struct Ring {
        std::array<HexPoint, 6> points;
        size_t count = 0;
    };

    int side_;
    std::vector<HexPoint> points_;
    std::vector<int> indexOfRowOrigin_;  // the number that x = 0 has, or would have, in each row
    std::vector<Ring> rings_;
};
