/*
 * Lays roads on bare ground and checks which numbered piece the tiling picks for a cell. Pave
 * resets the ground, places the roads and tiles them, and PieceAt reads the result back from the
 * sprite's name. A test that adds roads after Pave has to tile again before it looks.
 */
#include "support/observed_match.h"

namespace {

struct RoadTiling : testing::Test, ObservedMatch {
    void Pave(std::initializer_list<HexPoint> points) {
        // Clears what an earlier Pave in the same test left behind, so that cases in a loop stay
        // independent.
        generator.builder.SetAllGround();
        for (const HexPoint point : points) generator.Cell(point).SetRoad();
        generator.roads.SetRoadTiles();
    }
    int PieceAt(HexPoint point) const {
        // The piece number follows the last underscore of the name; std::stoi throws if no digits
        // stand there.
        const std::string& name = generator.Cell(point).look.road->name;
        return std::stoi(name.substr(name.rfind('_') + 1));
    }
};

TEST_F(RoadTiling, EverySetOfNeighboursHasItsPiece) {
    // By the neighbours that hold a road: east 1, north-east 2, north-west 4, west 8, south-west 16, south-east 32.
    constexpr int kPieces[64] = {0,  3,  2,  3,  1,  7,  1,  27, 3,  3,  5,  13, 3,  12, 26, 35, 2,  6,  2,  18, 9,  11,
                                 17, 39, 3,  14, 16, 41, 24, 38, 42, 47, 1,  3,  8,  25, 1,  22, 20, 52, 4,  15, 10, 37,
                                 21, 32, 31, 48, 1,  29, 19, 51, 23, 34, 30, 49, 28, 36, 40, 44, 33, 45, 46, 50};
    for (unsigned arms = 0; arms < 64; ++arms) {
        Pave({{0, 0}});
        for (size_t side = 0; side < 6; ++side) {
            // Bit n of arms puts a road in direction n: arms 9 is bits 0 and 3, east and west, and
            // expects kPieces[9], piece 3.
            if (arms >> side & 1) generator.Cell(kHexDirections[side]).SetRoad();
        }
        generator.roads.SetRoadTiles();
        EXPECT_EQ(PieceAt({0, 0}), kPieces[arms]) << arms;
    }
}

TEST_F(RoadTiling, ALocationHidesItsOwnPieceButStillJoinsItsNeighbours) {
    AddLocation(LocationKind::TerranCity, {4, 0}, 0);
    Pave({{4, 0}, {5, 0}});
    EXPECT_EQ(PieceAt({4, 0}), 0);
    // Piece 3 is kPieces[8], a single arm to the west, so the road under the city still counts.
    EXPECT_EQ(PieceAt({5, 0}), 3);
}

TEST_F(RoadTiling, ARoadOnTheRimCanBeLedOffTheBoard) {
    constexpr HexPoint kTop{-2, 5}, kUpperLeft{-5, 2};
    constexpr struct {
        HexPoint cell, toward;
        int piece;
    } kCases[] = {{kTop, {1, 0}, 7},       {kTop, {-1, 0}, 5},      {kTop, {1, -1}, 1},       {kTop, {0, -1}, 2},
                  {kUpperLeft, {1, 0}, 3}, {kUpperLeft, {0, 1}, 5}, {kUpperLeft, {1, -1}, 4}, {kUpperLeft, {0, -1}, 9}};
    for (const auto& [cell, toward, piece] : kCases) {
        Pave({cell, cell + toward});
        // Adds the arm that leaves the board. From kTop a lone road east would be piece 3, but 7
        // is kPieces[5], east plus north-west.
        generator.roads.SetEndRoadTiles();
        EXPECT_EQ(PieceAt(cell), piece);
    }
}

TEST_F(RoadTiling, ARoadIsBuiltOnlyOnOpenGround) {
    Cell(0, 0).SetWater();
    Cell(1, 0).SetHill(0);
    Cell(2, 0).SetForest(0);
    Cell(3, 0).SetMountain();
    Cell(4, 0).SetWall(WallSide::West);
    Cell(5, 0).SetRoad();
    for (int x = 0; x <= 5; ++x) EXPECT_FALSE(generator.roads.PointCanBuildRoad({x, 0})) << x;
    AddLocation(LocationKind::BugCity, {-1, 0}, 2);
    EXPECT_TRUE(generator.roads.PointCanBuildRoad({-1, 0}));
}

}  // namespace
