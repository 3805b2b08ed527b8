// Searches over a HexGrid. Which of several equally good answers comes out is part of the contract, since recorded
// games depend on it. The start is never tested for access, nor any cell more than once a search; step costs are
// positive.
#pragma once

#include <functional>
#include <optional>

#include "platform/hex/hex_grid.h"

using HexPath = std::vector<HexPoint>;
using AccessTest = std::function<bool(HexPoint)>;
using StepCost = std::function<int(HexPoint from, HexPoint to)>;

inline bool AnyCell(HexPoint) { return true; }
inline int UnitStep(HexPoint, HexPoint) { return 1; }

// A* guided by the hex distance: the path with both ends, or nothing. Of open points with equal scores the one in the
// lowest slot is taken; a point that is opened gets the slot freed last, or else a new one.
std::optional<HexPath> FindPath(const HexGrid& grid, HexPoint start, HexPoint goal, const AccessTest& isAccessible,
                                const StepCost& stepCost);

// The start, then all that can be reached for at most range, cheapest first and otherwise in the order found.
// A cell's cost is fixed when it is first reached.
std::vector<HexPoint> FindPointsInRange(const HexGrid& grid, HexPoint start, int range,
                                        const AccessTest& isAccessible = AnyCell, const StepCost& stepCost = UnitStep);

// Whether a path exists, for any number of goals: one flood that goes on only as far as each question needs.
class Reachability {
public:
    Reachability(const HexGrid& grid, HexPoint start, AccessTest isAccessible);

    bool Reaches(HexPoint goal);

private:
    enum State : signed char { kUntested, kBlocked, kOpen, kReached };  // each cell is tested once

    bool CanEnter(int index, HexPoint point);

    const HexGrid& grid_;
    AccessTest isAccessible_;
    std::vector<State> state_;
    std::vector<HexPoint> found_;
    size_t expanded_ = 0;
};
