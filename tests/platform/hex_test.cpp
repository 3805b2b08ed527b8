/*
 * Pins down the numbering, lines, ranges and paths of the hex grid, including the order in which
 * equal candidates are taken. Small cases are written out by hand. The path search is compared
 * with a slow reference on random boards, and the same boards check that reachability agrees and
 * that no search asks twice whether a cell is open.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "platform/dice.h"
#include "platform/hex/hex_search.h"

namespace {

using testing::ElementsAre;

TEST(HexGrid, NumbersRowByRowFromTheLowest) {
    const HexGrid grid(6);
    // Six cells to a side give 1 + 6 * (1 + 2 + 3 + 4 + 5) = 91. The rows below y = 0 hold 6, 7,
    // 8, 9 and 10 cells, so that row starts at index 40.
    EXPECT_EQ(grid.Size(), 91);
    EXPECT_EQ(grid.Points()[0], (HexPoint{0, -5}));
    EXPECT_EQ(grid.Points()[40], (HexPoint{-5, 0}));
    const HexMap map{{128, 128}};
    for (int i = 0; i < grid.Size(); ++i) {
        EXPECT_EQ(grid.IndexOf(grid.Points()[i]), i);
        // A point well off the centre must still be read as the same cell.
        EXPECT_EQ(map.PointAt(map[grid.Points()[i]] + Vec2{60, 30}), grid.Points()[i]);
    }
    EXPECT_THAT(grid.Neighbours({5, 0}), ElementsAre(HexPoint{4, 1}, HexPoint{4, 0}, HexPoint{5, -1}));
}

TEST(HexLine, BreaksTiesTheSameWayInBothDirections) {
    // The middle of this line lies evenly between (0, 1) and (1, 0), and the next between (1, 0)
    // and (1, -1); both ties go to the larger y.
    EXPECT_EQ(PointOnLine({0, 0}, {1, 1}, 1), (HexPoint{0, 1}));
    EXPECT_EQ(PointOnLine({0, 0}, {2, -1}, 1), (HexPoint{1, 0}));
    const HexGrid grid(9);
    const HexPoint from{2, -3};
    for (const HexPoint to : grid.Points()) {
        const int length = HexDistance(from, to);
        for (int i = 1; i <= length; ++i) {
            EXPECT_EQ(PointOnLine(from, to, i), PointOnLine(to, from, length - i));
            EXPECT_EQ(HexDistance(PointOnLine(from, to, i), PointOnLine(from, to, i - 1)), 1);
        }
    }
}

TEST(HexRange, ListsCheapestFirstThenInTheOrderFound) {
    const auto notWest = [](HexPoint point) { return point.x >= 0; };
    const auto dearEast = [](HexPoint, HexPoint to) { return to == HexPoint{1, 0} ? 2 : 1; };
    // The cell to the east costs 2, exactly the limit, so it is still listed, but after those that
    // cost 1.
    EXPECT_THAT(FindPointsInRange(HexGrid(2), {0, 0}, 2, notWest, dearEast),
                ElementsAre(HexPoint{0, 0}, HexPoint{0, 1}, HexPoint{0, -1}, HexPoint{1, -1}, HexPoint{1, 0}));
    // Even a negative range keeps the start.
    EXPECT_THAT(FindPointsInRange(HexGrid(2), {0, 0}, -4), ElementsAre(HexPoint{0, 0}));
}

// The contract of FindPath done the slow, obvious way: a scan of the slots.
std::optional<HexPath> ScanningSearch(const HexGrid& grid, HexPoint start, HexPoint goal,
                                      const std::vector<int>& costs) {
    // An emptied slot is used again, the last freed first. Since the position of a slot decides
    // ties, this order is part of the result.
    std::vector<std::optional<HexPoint>> slots{start};
    std::vector<size_t> freed;
    std::map<int, int> cost{{grid.IndexOf(start), 0}};
    std::map<int, HexPoint> previous;
    const auto score = [&](HexPoint point) { return cost[grid.IndexOf(point)] + HexDistance(point, goal); };
    while (freed.size() < slots.size()) {
        size_t best = slots.size();
        for (size_t i = 0; i < slots.size(); ++i) {
            // The strict comparison leaves a tie to the lowest slot.
            if (slots[i] && (best == slots.size() || score(*slots[i]) < score(*slots[best]))) best = i;
        }
        const HexPoint current = *std::exchange(slots[best], std::nullopt);
        if (current == goal) {
            HexPath path{goal};
            while (path.front() != start) path.insert(path.begin(), previous[grid.IndexOf(path.front())]);
            return path;
        }
        freed.push_back(best);
        for (const HexPoint next : grid.Neighbours(current)) {
            const int index = grid.IndexOf(next), tentative = cost[grid.IndexOf(current)] + costs[index];
            // A route of equal cost does not replace the first one found. The start costs 0 and so
            // never gets a predecessor, which lets the walk back from the goal end there.
            if (costs[index] == 0 || (cost.contains(index) && tentative >= cost[index])) continue;
            cost[index] = tentative;
            previous[index] = current;
            // A cell that is already waiting keeps its slot and only its score improves.
            if (std::ranges::count(slots, next) > 0) continue;
            if (freed.empty()) {
                slots.push_back(next);
            } else {
                slots[freed.back()] = next;
                freed.pop_back();
            }
        }
    }
    return std::nullopt;
}

TEST(HexPath, FastSearchesAgreeWithAPlainScanOnRandomBoards) {
    const HexGrid grid(7);
    Dice dice(7);
    // Both a found path and a blocked goal must turn up, or the comparison would prove little.
    std::set<bool> outcomes;
    for (int round = 0; round < 400; ++round) {
        std::vector<int> costs(grid.Size());  // 0 is a wall
        for (int& cost : costs) cost = dice.Range(0, 3);
        std::vector<int> asked(grid.Size());  // the test costs, so no search asks it twice of a cell
        const auto isOpen = [&](HexPoint point) {
            return ++asked[grid.IndexOf(point)], costs[grid.IndexOf(point)] > 0;
        };
        // Reading the counts also clears them, so each check covers just the searches since the
        // last one.
        const auto askedOnce = [&] {
            return std::ranges::max(std::exchange(asked, std::vector<int>(grid.Size()))) <= 1;
        };
        const auto stepCost = [&](HexPoint, HexPoint to) { return costs[grid.IndexOf(to)]; };
        const HexPoint start = dice.RandomItem(grid.Points()), goal = dice.RandomItem(grid.Points());
        const std::optional<HexPath> expected = ScanningSearch(grid, start, goal, costs);
        // The whole path is compared, not just its cost, so a different choice among equal routes
        // fails too.
        ASSERT_EQ(FindPath(grid, start, goal, isOpen, stepCost), expected) << "round " << round;
        ASSERT_TRUE(askedOnce());
        Reachability reach(grid, start, isOpen);
        ASSERT_EQ(reach.Reaches(goal), expected.has_value());
        ASSERT_EQ(reach.Reaches(goal), reach.Reaches(start) && expected.has_value());
        // The count spans the constructor and all the queries above, so repeated questions must
        // not look at a cell again.
        ASSERT_TRUE(askedOnce());
        FindPointsInRange(grid, start, 5, isOpen, stepCost);
        ASSERT_TRUE(askedOnce());
        outcomes.insert(expected.has_value());
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

}  // namespace
