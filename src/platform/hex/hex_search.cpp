/*
 * Searches the grid in three ways: a path to a goal, the cells within a cost, and a flood that
 * answers many goals from one start. The first two take cells from a queue, lowest score first,
 * with a memo of the access test made for that search. The flood keeps its progress and its test
 * results between calls. The start counts as entered without a test.
 */
#include "platform/hex/hex_search.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace {

struct Candidate {
    int score;
    int rank;  // breaks ties
    HexPoint point;

    bool operator>(const Candidate& other) const {
        return score != other.score ? score > other.score : rank > other.rank;
    }
};

using OpenSet = std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>>;

// The access test of each cell, asked once a search: a blocked cell is met again from each of its neighbours, and a
// caller's test can cost more than the search around it.
class AccessMemo {
public:
    AccessMemo(const HexGrid& grid, const AccessTest& isAccessible)
        : grid_(grid), isAccessible_(isAccessible), known_(grid.Size(), kUnknown) {}

    bool operator()(HexPoint point) {
        signed char& known = known_[grid_.IndexOf(point)];
        if (known == kUnknown) known = isAccessible_(point) ? 1 : 0;
        return known == 1;
    }

private:
    static constexpr signed char kUnknown = -1;

    const HexGrid& grid_;
    const AccessTest& isAccessible_;
    std::vector<signed char> known_;
};

}  // namespace

std::optional<HexPath> FindPath(const HexGrid& grid, HexPoint start, HexPoint goal, const AccessTest& isAccessible,
                                const StepCost& stepCost) {
    if (start == goal) return HexPath{start};
    if (!grid.Contains(goal)) return std::nullopt;
    AccessMemo canEnter(grid, isAccessible);
    if (!canEnter(goal)) return std::nullopt;

    struct Node {
        int cost = -1;  // not reached yet
        int slot = -1;  // not open
        HexPoint previous;
    };
    std::vector<Node> nodes(grid.Size());
    std::vector<int> freeSlots;
    int slotCount = 1;
    OpenSet open;
    nodes[grid.IndexOf(start)] = {0, 0, start};
    // HexDistance is the guess of what remains. The path is the cheapest as long as no step costs
    // less than 1, since the guess is then never too high.
    open.push({HexDistance(start, goal), 0, start});

    while (!open.empty()) {
        const Candidate best = open.top();
        open.pop();
        Node& current = nodes[grid.IndexOf(best.point)];
        // A cell whose cost drops is pushed again rather than moved in the queue, so its older
        // entry is skipped here, as is one for a cell no longer open.
        if (current.slot != best.rank || current.cost + HexDistance(best.point, goal) != best.score)
            continue;  // outdated
        if (best.point == goal) {
            HexPath path{goal};
            while (path.back() != start) path.push_back(nodes[grid.IndexOf(path.back())].previous);
            std::ranges::reverse(path);
            return path;
        }
        // The freed slot goes to the next cell that opens. Slots serve as ranks, so the order of
        // reuse helps decide which of several equal paths is found.
        freeSlots.push_back(std::exchange(current.slot, -1));

        for (const HexPoint point : grid.Neighbours(best.point)) {
            Node& next = nodes[grid.IndexOf(point)];
            // With no negative step costs, nothing from here could improve this cell, so the
            // caller's tests are spared.
            if (next.cost >= 0 && next.cost <= current.cost) continue;
            if (!canEnter(point)) continue;
            const int cost = current.cost + stepCost(best.point, point);
            if (next.cost >= 0 && next.cost <= cost) continue;
            next.cost = cost;
            next.previous = best.point;
            if (next.slot < 0 && freeSlots.empty()) next.slot = slotCount++;
            if (next.slot < 0) {
                next.slot = freeSlots.back();
                freeSlots.pop_back();
            }
            open.push({cost + HexDistance(point, goal), next.slot, point});
        }
    }
    return std::nullopt;
}

std::vector<HexPoint> FindPointsInRange(const HexGrid& grid, HexPoint start, int range, const AccessTest& isAccessible,
                                        const StepCost& stepCost) {
    std::vector<HexPoint> result;
    std::vector<bool> reached(grid.Size());
    AccessMemo canEnter(grid, isAccessible);
    OpenSet open;
    int found = 0;
    reached[grid.IndexOf(start)] = true;
    open.push({0, found++, start});
    while (!open.empty()) {
        const Candidate best = open.top();
        open.pop();
        result.push_back(best.point);
        // A cell at the full range is listed but not searched further. With steps of 1, range 2
        // and open ground, 1 + 6 + 12 = 19 cells are found.
        if (best.score >= range) continue;
        for (const HexPoint point : grid.Neighbours(best.point)) {
            if (reached[grid.IndexOf(point)] || !canEnter(point)) continue;
            const int cost = best.score + stepCost(best.point, point);
            if (cost > range) continue;
            // A cell keeps the cost it is first reached at. As cells leave the queue cheapest
            // first, that is its least cost when the price depends only on the cell entered.
            reached[grid.IndexOf(point)] = true;
            open.push({cost, found++, point});
        }
    }
    return result;
}

Reachability::Reachability(const HexGrid& grid, HexPoint start, AccessTest isAccessible)
    : grid_(grid), isAccessible_(std::move(isAccessible)), state_(grid.Size(), kUntested), found_{start} {
    state_[grid.IndexOf(start)] = kReached;
}

bool Reachability::CanEnter(int index, HexPoint point) {
    // The answer is kept, so later changes in what is accessible are not seen.
    if (state_[index] == kUntested) state_[index] = isAccessible_(point) ? kOpen : kBlocked;
    return state_[index] != kBlocked;
}

bool Reachability::Reaches(HexPoint goal) {
    const int goalIndex = grid_.IndexOf(goal);
    if (!CanEnter(goalIndex, goal)) return false;
    // Goes on from where the last call stopped: found_ is both the queue and the record, and each
    // cell is expanded at most once however many goals are asked.
    while (state_[goalIndex] != kReached && expanded_ < found_.size()) {
        for (const HexPoint point : grid_.Neighbours(found_[expanded_++])) {
            const int index = grid_.IndexOf(point);
            if (state_[index] == kReached || !CanEnter(index, point)) continue;
            state_[index] = kReached;
            found_.push_back(point);
        }
    }
    return state_[goalIndex] == kReached;
}
