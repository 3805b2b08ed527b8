#include "board/roads.h"

#include "board/map_generator.h"

namespace {

// One bit per neighbour, in the order of kHexDirections.
constexpr unsigned E = 1, NE = 2, NW = 4, W = 8, SW = 16, SE = 32;

struct RoadRule {
    unsigned arms;
    int sprite;
};

// The first rule whose arms all lead to roads decides. Two arms at 60 degrees have no piece and end up as a straight.
// clang-format off
constexpr RoadRule kRoadRules[] = {
    {E|NE|NW|W|SW|SE, 50},
    {E|NE|NW|SW|SE, 49}, {E|NE|NW|W|SE, 48}, {E|NE|NW|W|SW, 47},
    {NE|NW|W|SW|SE, 46}, {E|NW|W|SW|SE, 45}, {E|NE|W|SW|SE, 44},
    {E|NE|SW|SE, 51}, {NE|NW|W|SW, 42}, {E|NE|W|SW, 41}, {NE|W|SW|SE, 40}, {E|NE|NW|SW, 39},
    {E|NW|W|SW, 38}, {E|NE|W|SE, 37}, {E|W|SW|SE, 36}, {E|NE|NW|W, 35}, {E|NW|SW|SE, 34},
    {NW|W|SW|SE, 33}, {E|NW|W|SE, 32}, {NE|NW|W|SE, 31}, {NE|NW|SW|SE, 30}, {E|NE|NW|SE, 52},
    {E|SW|SE, 29}, {W|SW|SE, 28}, {E|NE|NW, 27}, {NE|NW|W, 26}, {E|NE|SE, 25},
    {NW|W|SW, 24}, {NW|SW|SE, 23}, {E|NW|SE, 22}, {NW|W|SE, 21}, {NE|NW|SE, 20},
    {NE|SW|SE, 19}, {E|NE|SW, 18}, {NE|NW|SW, 17}, {NE|W|SW, 16}, {E|W|SE, 15},
    {E|W|SW, 14}, {E|NE|W, 13}, {E|NW|W, 12}, {E|NW|SW, 11}, {NE|W|SE, 10},
    {NW|SW, 9}, {NE|SE, 8}, {E|NW, 7}, {E|SW, 6}, {NE|W, 5}, {W|SE, 4}, {E|W, 3}, {NE|SW, 2}, {NW|SE, 1},
    {W, 3}, {E, 3}, {NW, 1}, {SE, 1}, {NE, 2}, {SW, 2}, {0, 0},
};
// clang-format on

// For a road that leaves the board, in order of preference.
constexpr int kStraightsAndBends[] = {3, 2, 4, 1, 5, 6, 7, 8, 9};

template <class Test>
unsigned ArmsWhere(HexPoint point, Test test) {
    unsigned arms = 0;
    for (size_t i = 0; i < kHexDirections.size(); ++i) arms |= test(point + kHexDirections[i]) ? 1u << i : 0;
    return arms;
}

unsigned RoadArms(const MapGenerator& generator, HexPoint point) {
    return ArmsWhere(point,
                     [&](HexPoint next) { return generator.grid.Contains(next) && generator.Cell(next).hasRoad; });
}

}  // namespace

void Roads::SetRoadTiles() {
    for (WalkableCell* cell : generator.listOfRoads) {
        // A cell that got its road twice is listed twice, and losing the road takes only one entry away.
        if (!cell->hasRoad) continue;
        const bool underLocation = generator.locations.HasLocationWithPoint(cell->myPoint);
        cell->look.road = underLocation ? generator.sprites.roadSprites[0] : GetRoadSpriteAccording(cell->myPoint);
    }
}

const Sprite* Roads::GetRoadSpriteAccording(HexPoint roadPoint) const {
    const unsigned arms = RoadArms(generator, roadPoint);
    const auto rule =
        std::ranges::find_if(kRoadRules, [&](RoadRule candidate) { return (candidate.arms & ~arms) == 0; });
    return generator.sprites.roadSprites[rule->sprite];
}

bool Roads::PointCanBuildRoad(HexPoint thisPoint) const {
    const WalkableCell& cell = generator.Cell(thisPoint);
    return !(cell.IsRoadEnd || cell.hasRoad || cell.isMountain || cell.hasRiver || cell.hasHill || cell.hasForest ||
             cell.HasAnyWall());
}

void Roads::SetEndRoadTiles() {
    for (WalkableCell* cell : generator.listOfRoadsEnds) {
        const unsigned roads = RoadArms(generator, cell->myPoint);
        const unsigned outside =
            ArmsWhere(cell->myPoint, [&](HexPoint next) { return !generator.grid.Contains(next); });
        for (const int sprite : kStraightsAndBends) {
            const unsigned arms = std::ranges::find(kRoadRules, sprite, &RoadRule::sprite)->arms;
            if (!(arms & roads) || !(arms & outside)) continue;
            cell->look.road = generator.sprites.roadSprites[sprite];
            break;
        }
    }
}
