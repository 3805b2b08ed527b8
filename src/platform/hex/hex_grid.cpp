/*
 * Lists the cells row by row, then their neighbours in the same order, so one number serves both.
 */
#include "platform/hex/hex_grid.h"

#include <algorithm>

HexGrid::HexGrid(int side) : side_(side) {
    for (int y = 1 - side; y < side; ++y) {
        const int first = 1 - side - std::min(y, 0), last = side - 1 - std::max(y, 0);
        // With side 2, row 0 starts at x = -1 after 2 cells, so its origin has number 3.
        indexOfRowOrigin_.push_back(Size() - first);
        for (int x = first; x <= last; ++x) points_.push_back({x, y});
    }
    for (const HexPoint point : points_) {
        Ring& ring = rings_.emplace_back();
        for (const HexPoint direction : kHexDirections) {
            if (Contains(point + direction)) ring.points[ring.count++] = point + direction;
        }
    }
}
