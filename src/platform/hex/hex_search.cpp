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

}  // namespace

std::optional<HexPath> FindPath(const HexGrid& grid, HexPoint start, HexPoint goal, const AccessTest& isAccessible,
                                const StepCost& stepCost) {
    if (start == goal) return HexPath{start};
    if (!grid.Contains(goal) || !isAccessible(goal)) return std::nullopt;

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
    open.push({HexDistance(start, goal), 0, start});

    while (!open.empty()) {
        const Candidate best = open.top();
        open.pop();
        Node& current = nodes[grid.IndexOf(best.point)];
        if (current.slot != best.rank || current.cost + HexDistance(best.point, goal) != best.score)
            continue;  // outdated
        if (best.point == goal) {
            HexPath path{goal};
            while (path.back() != start) path.push_back(nodes[grid.IndexOf(path.back())].previous);
            std::ranges::reverse(path);
            return path;
        }
        freeSlots.push_back(std::exchange(current.slot, -1));

        for (const HexPoint point : grid.Neighbours(best.point)) {
            Node& next = nodes[grid.IndexOf(point)];
            if (next.cost >= 0 && next.cost <= current.cost) continue;
            if (!isAccessible(point)) continue;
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
    OpenSet open;
    int found = 0;
    reached[grid.IndexOf(start)] = true;
    open.push({0, found++, start});
    while (!open.empty()) {
        const Candidate best = open.top();
        open.pop();
        result.push_back(best.point);
        if (best.score >= range) continue;
        for (const HexPoint point : grid.Neighbours(best.point)) {
            if (reached[grid.IndexOf(point)] || !isAccessible(point)) continue;
            const int cost = best.score + stepCost(best.point, point);
            if (cost > range) continue;
            reached[grid.IndexOf(point)] = true;
            open.push({cost, found++, point});
        }
    }
    return result;
}

Reachability::Reachability(const HexGrid& grid, HexPoint start, AccessTest isAccessible)
    : grid_(grid), isAccessible_(std::move(isAccessible)), reached_(grid.Size()), found_{start} {
    reached_[grid.IndexOf(start)] = true;
}

bool Reachability::Reaches(HexPoint goal) {
    const int goalIndex = grid_.IndexOf(goal);
    if (!reached_[goalIndex] && !isAccessible_(goal)) return false;
    while (!reached_[goalIndex] && expanded_ < found_.size()) {
        for (const HexPoint point : grid_.Neighbours(found_[expanded_++])) {
            if (reached_[grid_.IndexOf(point)] || !isAccessible_(point)) continue;
            reached_[grid_.IndexOf(point)] = true;
            found_.push_back(point);
        }
    }
    return reached_[goalIndex];
}
