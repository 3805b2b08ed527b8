/*
 * Turns fractional axial positions into whole cells, for lines and for points in the plane.
 */
#include "platform/hex/hex_point.h"

#include <algorithm>

namespace {

HexPoint Nearest(double x, double y) {
    const double z = -x - y;
    double roundX = std::floor(x + 0.5), roundY = std::floor(y + 0.5);
    const double roundZ = std::floor(z + 0.5);
    const double errorX = std::abs(roundX - x), errorY = std::abs(roundY - y), errorZ = std::abs(roundZ - z);
    // The three must add up to 0, so the one rounded furthest is rebuilt from the other two: (0.4,
    // 0.4, -0.8) rounds to (0, 0, -1) and becomes (0, 1).
    if (errorX > errorY && errorX > errorZ) {
        roundX = -roundY - roundZ;
    } else if (errorY > errorZ) {
        roundY = -roundX - roundZ;
    }
    return {static_cast<int>(roundX), static_cast<int>(roundY)};
}

}  // namespace

HexPoint PointOnLine(HexPoint from, HexPoint to, int step) {
    constexpr double kNudge = 1e-6;
    // The 1 avoids dividing by zero when both ends are the same cell.
    const double t = static_cast<double>(step) / std::max(1, HexDistance(from, to));
    return Nearest(from.x + (to.x - from.x) * t - kNudge, from.y + (to.y - from.y) * t + kNudge);
}

HexPoint HexMap::PointAt(Vec2 position) const {
    const double y = position.y / (0.75 * cellSize.y);
    return Nearest(position.x / cellSize.x - y / 2, y);
}
