/*
 * Paints on generated boards through TestEditor and reads the outcome from its generator: the
 * cells, and the lists of locations, spawners, start positions and units that lie on them.
 * Contents folds one cell and the listed objects on it into a string, so a leftover fails a
 * comparison just as a missing thing does. Each test makes its own editor and generates a board
 * before it draws, and a Use or Place without a point works on the middle cell.
 */
#include "board/marker_label.h"
#include "common/localization.h"
#include "editor/test_editor.h"
#include "platform/render/text_mesh.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum Tool;

namespace {

// All that lies on a cell, in words.
std::string Contents(const MapGenerator& generator, HexPoint point) {
    const WalkableCell& cell = generator.Cell(point);
    std::string words;
    // Words come out in the order of the calls below, not in that of painting. A list entry that
    // is there twice is noted twice, so two spawners on one cell would read "spawner spawner".
    const auto note = [&](bool holds, const std::string& word) {
        if (holds) words += (words.empty() ? "" : " ") + word;
    };
    note(!cell.IsPartOfMap, "hole");
    // Only these two kinds of ground have a word; grassland adds nothing, and a bare cell gives an
    // empty string.
    note(cell.typeOfGroundTerrain == GroundKind::Desert, "desert");
    note(cell.typeOfGroundTerrain == GroundKind::Fallout, "fallout");
    note(cell.hasHill, "hill");
    note(cell.hasForest, "forest");
    note(cell.isMountain, "mountain");
    note(cell.hasRiver, "water");
    note(cell.hasRoad, "road");
    note(cell.hasBridge, "bridge");
    for (size_t side = 0; side < cell.hasWall.size(); ++side) note(cell.hasWall[side], "wall" + std::to_string(side));
    for (const Location* location : generator.listOfLocations)
        note(location->myPoint == point, "location" + std::to_string(static_cast<int>(location->locationType)));
    for (const SpawnerPoint* spawner : generator.listOfUnitSpawners) note(spawner->myPoint == point, "spawner");
    for (const PlayerStartPos* start : generator.listOfPlayerStartPos) note(start->myPoint == point, "start");
    return words;
}

}  // namespace

TEST(Editor, GeneratesABoardOfASideWithinTheLimits) {
    TestEditor editor;
    EXPECT_FALSE(editor.Shows("MoreButtonsPanel"));
    // Too large a side becomes 20, too small a one 6, and text that is no number 10. The side in
    // use is written back to the input field, so "25" then reads "20".
    for (const auto& [typed, side] : {std::pair{"25", 20}, {"abc", 10}, {"3", 6}, {"7", 7}}) {
        editor.Generate(typed);
        EXPECT_EQ(std::ssize(editor.generator.cells), HexGrid::CellCount(side)) << typed;
        EXPECT_EQ(editor.TextOf("sizeOfTheMapInputer"), std::to_string(side));
    }

    editor.Cell(0, 0);  // with nothing picked
    EXPECT_EQ(Contents(editor.generator, {}), "");
    EXPECT_THAT(editor.UnitIds(), IsEmpty());

    editor.Use(Desert);
    editor.Generate();
    // This cell was never painted: a board generated while a ground tool is picked is made of that
    // ground.
    EXPECT_EQ(Contents(editor.generator, {2, 2}), "desert");
}

TEST(Editor, ToolsCombineOrReplaceWhatACellHolds) {
    // The tools of a row go onto one cell from left to right, so order counts: a forest grows on a
    // hill, but a hill laid later clears the forest. A road over water also makes a bridge, and a
    // second location replaces the first. Erase leaves a start position alone, while RemoveCell
    // takes it along.
    const std::pair<std::vector<Tool>, const char*> cases[] = {
        {{Hill, Forest}, "hill forest"},
        {{Forest, Hill}, "hill"},
        {{TerranCity, Forest}, "forest"},
        {{BugCity, Road, Mountain}, "mountain"},
        {{TerranBase, Water, Road}, "water road bridge"},
        {{MineralDeposit, Road}, "road location4"},
        {{Forest, TerranBase}, "location0"},
        {{TerranBase, BugBase}, "location1"},
        {{BugCity, TerranCity}, "location2"},
        {{BugCity}, "location3"},
        {{WallNorthWest, WallEast, WallSouthWest}, "wall0 wall2 wall4"},
        {{WallNorthEast, WallSouthEast, WallWest}, "wall1 wall3 wall5"},
        {{Spawner, Spawner}, "spawner"},
        {{Spawner, BugBase, StartPosition, WallEast, Road, Erase}, "start"},
        {{Spawner, BugBase, StartPosition, RemoveCell}, "hole"},
        {{RemoveCell, AddCell}, ""},
        {{StartPosition, StartPosition, RemoveStartPosition}, ""},
        {{Desert}, "desert"},
        {{Fallout}, "fallout"},
        {{Desert, Grassland}, ""},
    };
    TestEditor editor;
    editor.Generate();
    size_t index = 0;
    for (const auto& [tools, expected] : cases) {
        // Every row gets a cell of its own, so no row sees another's leftovers. The index has
        // already moved on when the message is built, which makes "case 1" the first row.
        const HexPoint point = editor.generator.grid.Points()[index++];
        for (const Tool tool : tools) editor.Use(tool, point);
        EXPECT_EQ(Contents(editor.generator, point), expected) << "case " << index;
    }

    editor.Use(AllWater);
    // This includes the cell that a row above turned into a hole.
    EXPECT_TRUE(std::ranges::all_of(editor.generator.cells, &WalkableCell::hasRiver));
    EXPECT_THAT(editor.generator.listOfLocations, IsEmpty());
    editor.Use(AllGround);
    EXPECT_TRUE(std::ranges::none_of(editor.generator.cells, &WalkableCell::hasRiver));
}

TEST(Editor, ARoadEndsWhereItsNeighbourIsPaintedOver) {
    TestEditor editor;
    editor.Generate();
    editor.Use(Road, {{-1, 0}, {0, 0}});
    // Linked on one side only. Sprites are compared by address, so the same road shape has to give
    // the same pointer.
    const Sprite* deadEnd = editor.generator.Cell({}).look.road;
    editor.Use(Road, {{0, 1}});
    // The second link must change the piece; otherwise the last check would pass without any
    // update having taken place.
    ASSERT_NE(editor.generator.Cell({}).look.road, deadEnd);
    editor.Use(Mountain, {{0, 1}});
    EXPECT_EQ(editor.generator.Cell({}).look.road, deadEnd);
}

// A road laid twice, as a map's road on the rim is when read, is listed twice; painting over the cell takes it off
// the list only once.
TEST(Editor, ARoadLaidTwiceAndPaintedOverLeavesNoRoadPieceBehind) {
    TestEditor editor;
    editor.Generate();
    WalkableCell& cell = editor.generator.Cell({});
    // Called on the cell itself, twice, to get the double entry that the brush tool is then let
    // loose on.
    cell.SetRoad();
    cell.SetRoad();
    editor.Use(Mountain, {HexPoint{}});
    EXPECT_FALSE(cell.hasRoad);
    EXPECT_EQ(cell.look.road, nullptr);
}

TEST(Editor, CountsUpToEightStartPositions) {
    TestEditor editor;
    editor.Generate();
    const PointList& points = editor.generator.grid.Points();
    // Nine cells are painted, one more than the limit, and the ninth gets no start.
    editor.Use(StartPosition, PointList(points.begin(), points.begin() + 9));
    EXPECT_EQ(editor.TextOf("PlayerCount"), "Players: 8");
    // The start goes with the cell under it, and the count has to follow.
    editor.Use(RemoveCell, points[0]);
    EXPECT_EQ(editor.TextOf("PlayerCount"), "Players: 7");
    editor.Generate();
    EXPECT_EQ(editor.TextOf("PlayerCount"), "Players: 0");
}

TEST(Editor, TheLabelsOnTheBoardFollowTheLanguage) {
    TestEditor editor;
    editor.Generate();
    editor.Use(Spawner);
    editor.Use(StartPosition, {{1, 0}, {2, 0}});
    // Takes away the first of two starts, so the one left moves up from number 2 to number 1; the
    // last check relies on this.
    editor.Use(RemoveStartPosition, HexPoint{1, 0});
    editor.Press("PressOptions");
    editor.Press("PressLanguage:4");  // while the panel is still opening
    ASSERT_EQ(editor.manager.options.language, 4);
    // Localized is asked after the switch, so the expected text is in the new language as well.
    EXPECT_EQ(editor.generator.listOfUnitSpawners[0]->label.Text(), Localized("spawner"));
    EXPECT_EQ(editor.generator.listOfPlayerStartPos[0]->label.Text(), Localized("playerPos") + "1");
}

TEST(Editor, AStartPositionAndASpawnerOnOneCellKeepTheirLabelsApart) {
    TestEditor editor;
    editor.Generate();
    editor.Use(StartPosition);
    editor.Use(Spawner);
    const auto apart = [&] {
        const Rect start = editor.generator.listOfPlayerStartPos.at(0)->nameplate.Bounds();
        const Rect spawner = editor.generator.listOfUnitSpawners.at(0)->nameplate.Bounds();
        // Bounds have y pointing up: the start's plate must lie wholly above the spawner's, and
        // plates that just touch do not pass.
        return start.min.y > spawner.max.y;
    };
    EXPECT_TRUE(apart());
    // Loading creates both objects anew, so the distance must come from the loaded cell too and
    // not only from the order of painting.
    editor.SaveAs("Shared");
    editor.Generate();
    editor.Load("Shared");
    EXPECT_TRUE(apart()) << "as read back";
}

TEST(Editor, ACellHoldsOneUnitOfEachLayer) {
    using enum UnitId;
    TestEditor editor;
    editor.Generate();
    for (const UnitId unit : {marine, tank, chopper, bomber}) editor.Place(unit);
    // The tank took the marine's place on the ground and the bomber the chopper's in the air.
    EXPECT_THAT(editor.UnitIds(), ElementsAre(tank, bomber));
    // The unit in the air goes first, the one on the ground with the next stroke.
    editor.Use(RemoveUnit);
    EXPECT_THAT(editor.UnitIds(), ElementsAre(tank));
    // Two strokes on the same cell: the first takes the tank, the second finds nothing and must do
    // no harm.
    editor.Use(RemoveUnit, {{0, 0}, {0, 0}});
    EXPECT_THAT(editor.UnitIds(), IsEmpty());

    std::vector<UnitId> all;
    for (const UnitType& type : kUnitTypes) {
        // The number of units placed so far picks the next cell, so no unit replaces another and
        // the list keeps the order of kUnitTypes.
        editor.Place(type.id, editor.generator.grid.Points()[all.size()]);
        all.push_back(type.id);
    }
    EXPECT_EQ(editor.UnitIds(), all);
    EXPECT_TRUE(std::ranges::all_of(editor.generator.listOfUnitsCharacters, &UnitCharacter::IsVisible));
}
