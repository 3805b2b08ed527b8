/*
 * Checks how the board is built, painted, flooded, captured and populated, by calling the same
 * generator that the game uses and reading back cells, lists and pictures. Work that the game
 * spreads over time, such as building a grid, needs RunFrames or RunUntil before its result can be
 * checked. The tests share no state, since a new fixture with a new match is made for each. Unless
 * a test builds another board, it works on one of side 6, whose cells reach from -5 to 5 on both
 * axes.
 */
#include "board/marker_label.h"
#include "board/water_script.h"
#include "platform/render/text_mesh.h"
#include "support/observed_match.h"

namespace {

using testing::ElementsAre;

// GoogleTest makes a new object of this type for each test, so cells, units and settings changed
// in one do not reach the next.
struct Board : testing::Test, ObservedMatch {};

TEST_F(Board, CellsAreNumberedRowByRowFromTheBottom) {
    // A board of side n has 3n(n - 1) + 1 cells, here 3 * 6 * 5 + 1 = 91.
    ASSERT_EQ(generator.cells.size(), 91u);
    // The rows hold 6, 7, 8, 9 and 10 cells below the middle one, so that one starts at 40 and,
    // with its 11 cells, ends at 50.
    for (const auto& [index, point] : {std::pair<int, HexPoint>{0, {0, -5}},
                                       {5, {5, -5}},
                                       {6, {-1, -4}},
                                       {40, {-5, 0}},
                                       {50, {5, 0}},
                                       {90, {0, 5}}}) {
        EXPECT_EQ(generator.cells[index]->myPoint, point);
        EXPECT_EQ(generator.Cell(point).numberInGrid, index);
    }
    EXPECT_EQ(Cell(1, 2).Position(), (Vec2{256, 192}));
}

TEST_F(Board, AnySideIsBuiltOverThreeFramesInPlaceOfTheOldBoard) {
    AddUnit(UnitId::tank, {5, 0}, 1);
    AddLocation(LocationKind::BugBase, {0, 0}, 2);
    // Both cells lie on the rim, where water and roads are also listed as ends. Thus all four
    // lists have an entry to lose when the new board is built.
    Cell(5, -1).SetWater();
    Cell(5, -2).SetRoad();
    // Two requests within one frame: the later one counts, so the board gets 1141 cells and not
    // the 19 of side 3.
    generator.builder.BuildGrid(3);
    generator.builder.BuildGrid(20);
    RunFrames(1);
    EXPECT_FALSE(generator.canChangeMap);
    RunFrames(1);
    EXPECT_TRUE(generator.canChangeMap);
    // 3 * 20 * 19 + 1 = 1141.
    ASSERT_EQ(generator.cells.size(), 1141u);
    // From the bottom row to the top one, 38 rows further, the order falls by 1900, or 50 a row on
    // average.
    EXPECT_EQ(generator.cells.front()->myLayerOrder, 400);
    EXPECT_EQ(generator.cells.back()->myLayerOrder, -1500);
    EXPECT_FALSE(generator.units.HasAnyUnitHere({5, 0}));
    EXPECT_FALSE(generator.locations.HasLocationWithPoint({0, 0}));
    for (const auto* list :
         {&generator.listOfRivers, &generator.listOfRiverEnds, &generator.listOfRoads, &generator.listOfRoadsEnds}) {
        EXPECT_TRUE(list->empty());  // none may name a cell of the old board
    }

    generator.builder.BuildGrid(2);
    RunFrames(2);
    // The seven cells of side 2 lie in rows of 2, 3 and 2. Number 3 is the centre and so no end
    // point.
    EXPECT_THAT(generator.allEndPointsLocationNumbers, ElementsAre(0, 1, 2, 4, 5, 6));
    generator.builder.BuildGrid(1);
    RunFrames(2);
    // A lone cell is its own end point, so the list is not empty even here.
    EXPECT_THAT(generator.allEndPointsLocationNumbers, ElementsAre(0));
}

TEST_F(Board, TheGroundBrushColoursNewBoardsAndShowsThroughAReset) {
    generator.typeOfTerrainSelectedToBeGenerated = GroundKind::Desert;
    generator.builder.BuildGrid(6);
    RunFrames(2);
    WalkableCell& cell = Cell(0, 0);
    // The hill takes the desert's picture when it is put down, and changing the ground afterwards
    // leaves that picture alone.
    cell.SetHill(0);
    cell.SetGrassland();
    EXPECT_EQ(cell.look.groundHill.sprite->name, "features/hill_desert");

    cell.SetDesert();
    generator.typeOfTerrainSelectedToBeGenerated = GroundKind::Fallout;
    // The reset shows the brush's fallout, but the stored kind stays Desert, and SetAllGround
    // below goes back to showing it.
    cell.ResetValues();
    EXPECT_THAT(cell.look.ground->name, testing::HasSubstr("fallout"));
    EXPECT_EQ(cell.typeOfGroundTerrain, GroundKind::Desert);
    generator.builder.SetAllGround();
    EXPECT_THAT(cell.look.ground->name, testing::HasSubstr("desert"));
}

// Only a hand-made map file holds such a kind; no ground is drawn for it, so the cell keeps what it shows.
TEST_F(Board, AGroundKindWithoutPicturesLeavesTheGroundAsItIs) {
    using enum GroundKind;
    // 7 and -3 lie on either side of the known kinds. With the brush at None the reset has no
    // picture to fall back on, so the earlier grassland stays.
    const struct {
        GroundKind brush;
        int stored;
        const char* shown;
    } kCases[] = {{None, 7, "grassland"}, {None, -3, "grassland"}, {Desert, 7, "desert"}, {Fallout, -3, "fallout"}};
    for (const auto& [brush, stored, shown] : kCases) {
        WalkableCell& cell = Cell(0, 0);
        generator.typeOfTerrainSelectedToBeGenerated = None;
        cell.SetGrassland();
        cell.typeOfGroundTerrain = static_cast<GroundKind>(stored);
        // Finds no picture for the stored number, so the grassland set above stays, and the hill
        // that follows matches what is shown rather than what is stored.
        cell.SetGroundAccordingToTypeOfTerrain();
        cell.SetHill(0);
        EXPECT_EQ(cell.look.groundHill.sprite->name, "features/hill_grassland") << stored;
        generator.typeOfTerrainSelectedToBeGenerated = brush;
        cell.ResetValues();
        EXPECT_THAT(cell.look.ground->name, testing::HasSubstr(shown)) << stored;
    }
}

TEST_F(Board, FloodingDrownsLocationsButNotUnits) {
    AddLocation(LocationKind::TerranCity, {0, 0}, 1);
    AddUnit(UnitId::tank, {0, 0}, 1);
    // A rim cell, so that the flood has to turn a road end into a river end.
    Cell(5, 0).SetRoad();
    generator.builder.SetAllWater();
    EXPECT_TRUE(generator.listOfLocations.empty() && generator.listOfRoads.empty());
    EXPECT_TRUE(generator.units.HasGroundUnitHere({0, 0}));
    EXPECT_TRUE(Cell(5, 0).IsRiverEnd && !Cell(5, 0).IsRoadEnd);
    EXPECT_TRUE(Cell(4, 0).hasRiver && !Cell(4, 0).IsRiverEnd);
    // A road laid on water becomes a bridge, and the water stays.
    Cell(4, 0).SetRoad();
    EXPECT_TRUE(Cell(4, 0).hasBridge);
}

TEST_F(Board, WaterKeepsFadingToAnotherPictureAndBack) {
    Cell(0, 0).SetWater();
    const WaterScript& water = *Cell(0, 0).look.groundWater;
    // Several rounds, because a fade that ran once and stopped would pass a single one.
    for (int cycle = 0; cycle < 5; ++cycle) {
        ASSERT_TRUE(RunUntil([&] { return water.OverlayAlpha() >= 1; }));
        // At full opacity the overlay hides the base, so the two must differ for the water to
        // change at all.
        EXPECT_NE(water.overlay, water.base);
        ASSERT_TRUE(RunUntil([&] { return water.OverlayAlpha() < 0.05f; }));
    }
}

TEST_F(Board, SmokeClearsAtTheThirdTick) {
    WalkableCell& cell = Cell(0, 0);
    cell.SetSmokescreen();
    // The fourth tick checks that cleared smoke stays away and, with the test below, that its
    // counter rests at 0.
    for (const bool smokes : {true, true, false, false}) {
        cell.RefreshTile();
        EXPECT_EQ(cell.hasSmokescreen, smokes);
    }
    EXPECT_EQ(cell.smokeScreenTime, 0);
}

TEST_F(Board, ThreeCratersShowAndWaterTakesNone) {
    Cell(1, 0).SetWater();
    // One hit more than there are crater pictures: the count goes on to 4, while the pictures stop
    // at three.
    for (int i = 0; i < 4; ++i) {
        Cell(0, 0).SetExplosionCrater();
        Cell(1, 0).SetExplosionCrater();
    }
    EXPECT_EQ(Cell(0, 0).numberOfHoles, 4);
    EXPECT_TRUE(std::ranges::all_of(Cell(0, 0).look.holes, &CellLook::Piece::shown));
    EXPECT_EQ(Cell(1, 0).numberOfHoles, 0);
}

TEST_F(Board, CoverAddsUpAndARuinGivesLess) {
    using enum LocationKind;
    // The damage is a number of hits. A city hit five times ends in state 3 like one hit three
    // times, and its cover drops from 2 to 1, but its income stays at 75.
    const struct {
        LocationKind kind;
        int damage, cover, income;
    } kCases[] = {{TerranBase, 3, 3, 100}, {BugBase, 0, 3, 100}, {TerranCity, 2, 2, 75},     {TerranCity, 3, 1, 75},
                  {BugCity, 2, 2, 75},     {BugCity, 5, 1, 75},  {MineralDeposit, 0, 0, 150}};
    // The forest stays for all cases and gives the 1 that is added to each expected cover.
    Cell(0, 0).SetForest(0);
    for (const auto& [kind, damage, cover, income] : kCases) {
        const Location& location = AddLocation(kind, {0, 0}, 0);
        for (int i = 0; i < damage; ++i) generator.locations.IncreaseDestructionHere({0, 0});
        EXPECT_EQ(location.locationState, std::min(damage, 3));
        EXPECT_EQ(Cell(0, 0).GetCoverFromTile(), 1 + cover);
        EXPECT_EQ(location.creditsIncome, income);
        // Clears the cell for the next case. The reference to the location must not be used after
        // this.
        generator.locations.RemoveLocationHere({0, 0});
    }
}

TEST_F(Board, ACapturedPlaceTakesItsNewOwnersFaction) {
    UnitCharacter& marine = AddUnit(UnitId::marine, {0, 0}, 1);
    Location& hq = AddLocation(LocationKind::BugBase, {0, 0}, 2);
    Location& city = AddLocation(LocationKind::BugCity, {1, 0}, 2);
    Location& deposit = AddLocation(LocationKind::MineralDeposit, {2, 0}, 0);
    marine.SetToCaptureLocation();
    // The headquarters is left for last, to show that taking a city or a deposit wins nothing.
    for (Location* location : {&city, &deposit}) location->GetCaptured(marine);
    EXPECT_EQ(host.victories, 0);
    hq.GetCaptured(marine);
    EXPECT_TRUE(hq.isTerranBase() && city.isBugCity());
    EXPECT_EQ(hq.belongToPlayer, 1);
    EXPECT_EQ(deposit.GetImageOfLocation()->name, "features/deposit_terran");
    EXPECT_FALSE(marine.isCapturingLocation);
    EXPECT_EQ(host.victories, 1);
}

TEST_F(Board, OnlyANonzeroTeamMakesALocationAnAllys) {
    const auto foreignOwners = [&] {
        std::vector<int> owners;
        for (int owner = 0; owner <= 3; ++owner) {
            if (generator.locations.HasLocationButNotBelongToPlayer({owner, 0})) owners.push_back(owner);
        }
        return owners;
    };
    for (int owner = 0; owner <= 3; ++owner) AddLocation(LocationKind::TerranCity, {owner, 0}, owner);
    // Player 1 is the one asking. Before any team is set, the others all count as foreign,
    // although their teams are equal.
    EXPECT_THAT(foreignOwners(), ElementsAre(0, 2, 3));
    // Slots count from 0 and players from 1, so this allies players 1 and 3, and owner 3 drops out
    // of the list.
    slots[0].team = slots[2].team = 2;
    EXPECT_THAT(foreignOwners(), ElementsAre(0, 2));
}

TEST_F(Board, StartPositionsAreRenumberedAndHandOutTheirLocations) {
    for (int x = 0; x < 4; ++x) {
        // Owner 5 plays no part in this match, so a location that nobody hands out can be told by
        // it.
        AddLocation(LocationKind::TerranBase, {x, 0}, 5);
        generator.startPositions.AddPlayerStatPos({x, 0});
    }
    // The positions left at x = 0, 2 and 3 become numbers 1, 2 and 3.
    generator.startPositions.RemovePlayerStartPosHere({1, 0});
    std::swap(slots[0].startingPos, slots[1].startingPos);
    Begin();
    std::vector<int> owners;
    for (const Location* location : generator.listOfLocations) owners.push_back(location->belongToPlayer);
    // After the swap player 2 starts at x = 0 and player 1 at x = 2. The base at x = 1 has no
    // position any more and keeps owner 5, and the one at x = 3, where nobody starts, becomes
    // neutral.
    EXPECT_THAT(owners, ElementsAre(2, 5, 1, 0));
    EXPECT_TRUE(generator.listOfLocations[0]->isBugBase());
    EXPECT_EQ(generator.startPositions.GetPlayerStartPosOfMainPlayer()->myPoint, (HexPoint{2, 0}));
}

TEST_F(Board, ASpawnerWaitsForItsTurnThenKeepsItsRhythmUpToItsLimit) {
    SpawnerPoint& spawner = generator.spawners.Create(Cell(0, 0));
    spawner.start_after_x_turns = 5;
    spawner.spawn_every_x_turn = spawner.spawn_limit = spawner.belongToPlayer = 2;
    SpawnerPoint& barren = generator.spawners.Create(Cell(1, 0));
    barren.spawn_limit = 0;
    std::vector<size_t> units;
    for (; generator.turnCounter <= 9; ++generator.turnCounter) {
        generator.spawners.Advance();
        units.push_back(generator.listOfUnitsCharacters.size());
    }
    // Units come on turns 5 and 7. Turn 9 would be next, but the limit of two has been reached.
    EXPECT_THAT(units, ElementsAre(0, 0, 0, 0, 1, 1, 2, 2, 2));
    EXPECT_TRUE(spawner.spawnerIsOver);
    // A limit of 0 brings no unit, yet does not mark the spawner as over.
    EXPECT_FALSE(barren.spawnerIsOver);
}

TEST_F(Board, SpawnersNumberTheTypesInTheirOwnOrder) {
    SpawnerPoint& spawner = generator.spawners.Create(Cell(0, 0));
    std::vector<int> ids;
    // Runs one past either end of kRecruitOrder, where the marine stands in. Inside it, 12 gives
    // bugSpiker, whose id is 28.
    for (spawner.unit_spawn_ID = -1; spawner.unit_spawn_ID <= 20; ++spawner.unit_spawn_ID)
        ids.push_back(static_cast<int>(spawner.GetUnitID_normalized()));
    EXPECT_THAT(ids, ElementsAre(0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21, 28, 22, 23, 24, 29, 25, 26, 27, 0));
}

TEST_F(Board, ASpawnerWithoutAnOwnerBringsANeutralUnit) {
    settings.hasFogOfwar = true;
    // Stands beside the spawner, so that its cell is in sight and the fog is no reason for the new
    // unit to be hidden.
    AddUnit(UnitId::marine, {1, 0}, 1);
    generator.spawners.AddUnitSpawner({0, 0});
    Begin();
    ASSERT_TRUE(EndTurn());
    const UnitCharacter* unit = generator.units.GetAnyUnitWithPoint({0, 0});
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->belongToPlayer, 0);
    EXPECT_TRUE(unit->IsVisible());
}

// Both labels can be read: one above the other within the cell at every zoom, the start position's on top.
TEST_F(Board, AStartPositionAndASpawnerOnOneCellStackTheirLabels) {
    generator.startPositions.AddPlayerStatPos({1, 0});
    // Stands on a cell without a spawner, and so gives the plain label offset that the last check
    // compares with.
    const PlayerStartPos& lone = *generator.listOfPlayerStartPos[0];
    generator.spawners.AddUnitSpawner({0, 0});
    generator.startPositions.AddPlayerStatPos({0, 0});
    const PlayerStartPos& start = *generator.startPositions.GetPlayerStartPosWithPoint({0, 0});
    const SpawnerPoint& spawner = *generator.spawners.GetSpawnerWithPoint({0, 0});
    const float middle = (Cell(0, 0).Position() + kTopFace).y;
    for (const float zoom : {200.f, 560.f, 800.f}) {
        scene.camera.orthographicSize = zoom;
        // The labels are measured after a frame at the new zoom.
        RunFrames(1);
        const Rect upper = start.nameplate.Bounds(), lower = spawner.nameplate.Bounds();
        // A label without any size would pass the checks of position below, so its height is
        // tested first.
        EXPECT_GT(upper.Size().y, 20) << zoom;
        EXPECT_GT(upper.min.y, lower.max.y) << zoom;
        EXPECT_LT(upper.max.y, middle + 64) << zoom;
        EXPECT_GT(lower.min.y, middle - 64) << zoom;
    }
    const auto offset = [](const PlayerStartPos& position) {
        return position.label.object.Position() - position.object.Position();
    };
    // With the spawner gone, the start position's label has to move back to its usual place.
    generator.spawners.RemoveSpawnerHere({0, 0});
    EXPECT_EQ(offset(start), offset(lone));
}

TEST_F(Board, EveryPictureThatItAsksForIsDelivered) {
    generator.spawners.AddUnitSpawner({0, 0});
    generator.startPositions.AddPlayerStatPos({0, 0});
    for (int level = 1; level <= 5; ++level) {
        // One type of each faction, at each level from 1 to 5, so that the pictures for both are
        // asked for.
        for (const UnitId id : {UnitId::marine, UnitId::bugInfantry})
            generator.unitPool.SpawnUnitReadyAlternate(id, {0, 0}, 1, level).RestoreHealth(1);
    }
    EXPECT_THAT(TestContent().sprites.Missing(), testing::IsEmpty());
}

}  // namespace
