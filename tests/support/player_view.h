// What the test player knows: the land and its places, its own units, and of the enemy only what the fog shows.
#pragma once

#include <queue>

#include "board/map_generator.h"

class PlayerView {
public:
    static constexpr int kHuman = 1, kFar = 1000;

    explicit PlayerView(const MapGenerator& generator) : generator_(generator), lastSeen_(generator.cells.size()) {}

    void Look() {
        army.clear();
        enemies.clear();
        for (UnitCharacter* unit : generator_.listOfUnitsCharacters) {
            if (!unit->isUnitGroupActive || unit->currentHealth <= 0 || unit->isBeingTransported) continue;
            if (unit->belongToPlayer == kHuman) {
                army.push_back(unit);
                for (const HexPoint point : unit->pointsWithVisibility)
                    lastSeen_[Index(point)] = generator_.turnCounter;
            } else if (unit->IsVisible()) {
                enemies.push_back(unit);
            }
        }
    }

    // Where the unit is wanted: at an enemy that it can hurt or an enemy HQ, or else where nobody has looked for
    // longest.
    PointList Front(const UnitCharacter& unit) const {
        PointList points;
        for (const UnitCharacter* enemy : enemies) {
            const bool isOutOfReach = !unit.IsAirUnit() && enemy->IsNavalUnit() && unit.MaxAttackRange < 2;
            if (unit.GetAttackVs(enemy->typeOfUnit) > 0 && !isOutOfReach) points.push_back(enemy->myPoint);
        }
        for (const Location* place : generator_.listOfLocations) {
            if (place->IsHQ() && place->belongToPlayer > kHuman) points.push_back(place->myPoint);
        }
        return points.empty() ? Unexplored(unit) : points;
    }

    // By cell, what the way to the nearest goal costs the unit. Land that it cannot enter counts as a very long way,
    // which leads it to the shore or the foot of the mountain when the goal lies there.
    std::vector<int> Distances(const UnitCharacter& unit, const PointList& goals) const {
        constexpr int kBarredStep = 12;
        const StepCost costOf = generator_.access.CostFor(unit);
        std::vector<int> distances(lastSeen_.size(), kFar);
        std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> open;
        for (const HexPoint goal : goals) open.emplace(0, Index(goal));
        while (!open.empty()) {
            const auto [distance, index] = open.top();
            open.pop();
            if (distances[index] != kFar) continue;
            distances[index] = distance;
            const HexPoint point = generator_.grid.Points()[index];
            const int onward = distance + (CanEnter(unit, point) ? costOf(point, point) : kBarredStep);
            for (const HexPoint next : generator_.grid.Neighbours(point)) {
                if (distances[Index(next)] == kFar && generator_.Cell(next).IsPartOfMap)
                    open.emplace(onward, Index(next));
            }
        }
        return distances;
    }

    int Index(HexPoint point) const { return generator_.grid.IndexOf(point); }

    UnitList army, enemies;

private:
    bool CanEnter(const UnitCharacter& unit, HexPoint point) const {
        const Access& access = generator_.access;
        if (unit.IsAirUnit()) return access.IsCellPartOfMap(point);
        return unit.IsNavalUnit() ? access.IsCellNavalUnitAccessibleForSwap(point)
                                  : access.IsCellGroundUnitAccessibleButCanBeOccupied(point);
    }

    // Of equally stale cells the one nearest the enemy's start, to which the briefing points.
    PointList Unexplored(const UnitCharacter& unit) const {
        const HexPoint camp = generator_.listOfPlayerStartPos.back()->myPoint;
        const PointList reach = FindPointsInRange(generator_.grid, unit.myPoint, kFar,
                                                  [&](HexPoint point) { return CanEnter(unit, point); });
        return {std::ranges::min(
            reach, {}, [&](HexPoint point) { return std::pair(lastSeen_[Index(point)], HexDistance(point, camp)); })};
    }

    const MapGenerator& generator_;
    std::vector<int> lastSeen_;  // the turn, by cell
};
