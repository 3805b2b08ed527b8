/*
 * Checks what holding, moving and clicking over the board lead to, from the cursor and the tile
 * panel to the action menu. The fixture plays the set-up through to the first turn on a bare map,
 * and then lends out the manager, generator and cursor, so a test can alter cells and units
 * directly while its input still passes through the running game. Hold leaves the button down,
 * because the cursor and the panel last only as long as a press; Cell and Click make whole clicks.
 * The last test starts its own game, since the fixture has already left the set-up behind.
 */
#include "game/board_input/board_input.h"

#include <gmock/gmock.h>

#include "board/map_generator.h"
#include "game/board_input/action_menu_view.h"
#include "game/camera/camera_rts.h"
#include "game/game_manager.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_game.h"

namespace {

using Event = InputEvent::Type;

// The mode is saved along with the map because the Gameplay scene reads it when it opens; the map
// is then offered under its file name, "Empty". A hexagon of side 8 has 3 * 8 * 7 + 1 = 169 cells,
// so the two starts, 0 and 168, are the first and the last cell.
MemoryFolder FolderWithEmptyMap() {
    MemoryFolder folder;
    SettingsFile(folder).Save("typeOfGame", static_cast<int>(GameMode::Scenario));
    const MapRecords map{.mapWidth = 8,
                         .numberOfPlayers = 2,
                         .allMapCellsSaveFormat = std::vector<std::string>(HexGrid::CellCount(8), "True"),
                         .allLocationsSaveFormat = {"0;0;0;0;0", "168;0;0;0;0"},
                         .allPlayerStartPosSaveFormat = {"0;1;0", "168;2;0"}};
    EXPECT_TRUE(WriteMapRecords(folder, "Maps/Empty", map));
    return folder;
}

// The first turn of a game on open ground, without fog.
struct BoardInputTest : testing::Test {
    // The members below are initialised before this body runs, in the order of their declaration;
    // game must stay first, since the others refer into it.
    BoardInputTest() {
        game.WaitFor("Empty");
        game.Press("Empty");
        game.Press("ButtonFogOfWar");
        game.Wait(0.5);
        game.Press("ButtonStartGame");
        game.WaitFor("ButtonEndTurn");
    }

    void Hold(HexPoint point) {
        game.Send({Event::FocusLost});  // lets go without a click
        // No release follows, so the press goes on until the test ends it or calls Hold again.
        game.Send({Event::MouseDown, game.LocateCell(point.x, point.y)});
    }
    UnitCharacter& Spawn(UnitId unit, HexPoint point, int owner = 1) {
        return generator.unitPool.SpawnUnitReady(unit, point, owner);
    }
    // Only the parts on show are added, so an expected text without ", attack" also states that
    // the attack display is hidden.
    std::string TileInfoTexts() {
        std::string texts = game.TextOf("TileInfoName");
        if (game.Shows("TileInfoCoverDisplay")) texts += ", cover " + game.TextOf("TileInfoCoverDisplay");
        if (game.Shows("TileInfoAttackDisplay")) texts += ", attack " + game.TextOf("TileInfoAttackDisplay");
        return texts;
    }

    TestGame game{{.scene = "Gameplay"}, FolderWithEmptyMap()};
    GameManager& manager = *game.CurrentScene().FindWithTag("manager")->Get<GameManager>();
    MapGenerator& generator = manager.generator;
    CellCursor& cursor = manager.boardInput.hexSelection;
};

}  // namespace

TEST_F(BoardInputTest, TileInfoNamesWhatMattersMostOnTheHeldCell) {
    WalkableCell& cell = generator.Cell({});
    // The steps build on one another and cannot be reordered: the second SetRoad names a bridge
    // because the cell is water by then, the hill is wooded because the forest is still there, and
    // the wall stands on the mountain.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, "Open ground"},
        {[&] { cell.SetRoad(); }, "Road"},
        {[&] { cell.SetWater(); }, "Water"},
        {[&] { cell.SetRoad(); }, "Bridge"},
        {[&] { generator.locations.AddMineralDeposit({}); }, "Mineral deposit"},
        {[&] { generator.locations.RemoveLocationHere({}), generator.locations.AddBugBase({}); },
         "Bug hive, cover + 3"},
        {[&] { generator.locations.RemoveLocationHere({}), generator.locations.AddBugCity({}); },
         "Bug nest, cover + 2"},
        {[&] { generator.locations.RemoveLocationHere({}), cell.SetForest(0); }, "Forest, cover + 1"},
        {[&] { cell.SetHill(0); }, "Wooded hill, cover + 1, attack + 3"},
        {[&] { cell.ResetValues(), cell.SetHill(0); }, "Hill, attack + 3"},
        {[&] { cell.ResetValues(), cell.SetMountain(); }, "Mountain"},
        {[&] { cell.SetWall(WallSide::East); }, "Wall, cover + 3, attack + 3"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        Hold({});
        EXPECT_EQ(TileInfoTexts(), expected);
        EXPECT_THAT(ui::LayoutFaults(manager.canvas), testing::IsEmpty());
    }
}

TEST_F(BoardInputTest, CursorAndTileInfoLastAsLongAsAStillPress) {
    // The first value is the cursor and the second the panel, which part ways only when the option
    // for ground information is off.
    const auto shown = [&] { return std::pair(cursor.object.IsActiveSelf(), game.Shows("TileInfoPanel")); };
    Hold({});
    EXPECT_EQ(shown(), std::pair(true, true));
    game.Send({Event::MouseUp, game.platform.input.PointerPosition()});
    EXPECT_EQ(shown(), std::pair(false, false));

    Hold({});
    // Moving 40 pixels makes a drag of the press, which takes both away although the button is
    // still down.
    game.MoveMouse(game.platform.input.PointerPosition() + Vec2{40, 0});
    EXPECT_EQ(shown(), std::pair(false, false));

    // Ends the mouse press first, so that the finger that follows is the only pointer down.
    game.Send({Event::FocusLost});
    game.Send({Event::FingerDown, game.LocateCell(0, 0), 0});
    EXPECT_EQ(shown(), std::pair(true, true));
    game.Send({Event::FingerDown, {1200, 540}, 1});
    EXPECT_EQ(shown(), std::pair(false, false)) << "during a pinch";

    manager.options.willDisplayGroundInfo = false;
    Hold({});
    EXPECT_EQ(shown(), std::pair(true, false));

    generator.Cell({}).RemoveTile();
    Hold({});
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(BoardInputTest, AClickUnderTheTileInfoStillReachesItsCell) {
    const UnitCharacter& marine = Spawn(UnitId::marine, {0, 2});
    game.LocateCell(0, 2);
    // The centre of the view moves to what lay at height 100. The cell, which was in the middle at
    // 540, thus ends at 540 + (540 - 100) = 980, just where the click goes.
    manager.camera.JumpTo(game.CurrentScene().camera.ScreenToWorld({960, 100}));
    game.Click({960, 980});
    EXPECT_TRUE(marine.IsSelected());
}

TEST_F(BoardInputTest, TileInfoNeverHidesTheHeldCell) {
    const ui::Element& panel = manager.boardInput.tileInfo.TileInfoPanel;
    // A cell's outline reaches this far above and below the pointer at the opening zoom.
    constexpr float kReach = 120;
    for (const float height : {980.f, 860.f, 540.f, 200.f, 100.f}) {
        game.LocateCell(0, 2);
        // The same shift as in the test above, turned round to bring the cell to the wanted
        // height: for 860 the view moves to what lay at 220, and 540 + (540 - 220) = 860.
        manager.camera.JumpTo(game.CurrentScene().camera.ScreenToWorld({960, 1080 - height}));
        game.RunFrames(1);
        game.Send({Event::FocusLost});
        game.Send({Event::MouseDown, {960, height}});
        game.RunFrames(1);
        ASSERT_TRUE(game.Shows("TileInfoPanel"));
        EXPECT_FALSE(panel.ScreenRect().Overlaps({{900, height - kReach}, {1020, height + kReach}}))
            << "held at " << height;
        EXPECT_THAT(ui::LayoutFaults(manager.canvas), testing::IsEmpty());
    }
}

TEST_F(BoardInputTest, CursorWarnsOfMountainsAndWearsWhatIsArmed) {
    generator.Cell({}).SetMountain();
    // Both units stand on the same cell, as a ground unit and an air unit may. Only the tank is
    // barred from the mountain.
    for (const auto& [unit, barred] : {std::pair{UnitId::tank, true}, {UnitId::chopper, false}}) {
        generator.selection.SelectThisUnit(Spawn(unit, {1, 0}));
        Hold({});
        EXPECT_EQ(cursor.noEntry.object.IsActiveSelf(), barred);
        EXPECT_EQ(cursor.armedLook.sprite, nullptr);
    }

    generator.abilities.armed = Ability::AcidEruption;
    Hold({-3, 0});
    EXPECT_EQ(cursor.armedLook.sprite->name, "badges/cursor_acid");
    // Seven is the held cell with its six neighbours.
    EXPECT_EQ(game.State().board->targetCells.size(), 7u);
}

TEST_F(BoardInputTest, ClicksAreDroppedOutOfTurnAndBesideAnOpenMenu) {
    const UnitCharacter& marine = Spawn(UnitId::marine, {});
    const UnitCharacter& enemy = Spawn(UnitId::bugInfantry, {1, 0}, 2);
    generator.turns.canDoAnyPlayerAction = false;
    game.Cell(0, 0);
    EXPECT_FALSE(marine.IsSelected());

    generator.turns.canDoAnyPlayerAction = true;
    game.Cell(0, 0);
    game.Cell(1, 0);
    // The click on the enemy opened the menu. This one lands beside it and must not send the
    // marine there, which the unchanged myPoint shows.
    game.Cell(-1, 0);
    game.Wait(0.5);
    EXPECT_EQ(marine.myPoint, HexPoint{});

    manager.options.mouseMainActions = false;
    // With the option off this press does nothing; the menu must survive it, or the attack entry
    // below could not be pressed.
    game.Press("Unit_Action_CancelAction");
    manager.options.mouseMainActions = true;
    game.Press("Unit_Action_AttackGroundUnit");
    game.Wait(4);
    EXPECT_LT(enemy.currentHealth, enemy.GetMaxHealth());
    EXPECT_FALSE(game.Shows("Unit_Action_CancelAction"));
}

TEST_F(BoardInputTest, TheMenuCanBePressedWhereverItsCellLies) {
    constexpr const char* kEntries[] = {"Unit_Action_EnterGroundUnit", "Unit_Action_SwapPosition",
                                        "Unit_Action_SelectGroundUnit", "Unit_Action_SelectAirUnit",
                                        "Unit_Action_CancelAction"};
    Spawn(UnitId::marine, {1, 0});
    Spawn(UnitId::terranAPC, {});
    Spawn(UnitId::chopper, {});
    generator.Cell({1, 0}).SetRoad();
    game.Cell(1, 0);
    game.Cell(0, 0);

    Camera& view = game.CurrentScene().camera;
    for (const float zoom : {200.f, 800.f}) {
        view.orthographicSize = zoom;
        for (const Vec2 spot : {Vec2{960, 540}, {20, 20}, {300, 500}, {1900, 20}, {1900, 1060}, {20, 1060}}) {
            // Solves the camera's own conversion for its position, so that kTopFace appears at the
            // wanted spot. For the spot in the middle of the screen the bracket is zero and the
            // view sits on kTopFace itself. The zoom has to be set before, as PixelsPerUnit
            // depends on it.
            view.position = kTopFace - (spot - view.ScreenSize() / 2) / view.PixelsPerUnit();
            // The view was moved by hand and no frame has run, so the menu has to be told to place
            // itself anew.
            manager.boardInput.actionMenu.LateUpdate();
            std::vector<Vec2> plates;
            for (const char* entry : kEntries) {
                plates.push_back(game.Locate(entry));  // throws when it is covered or off the screen
                EXPECT_GT(Length(view.ScreenToWorld(plates.back()) - kTopFace), kCellSize.x / 2) << entry;
            }
            // The distance between the first two plates is the same at both zooms: the menu keeps
            // its size on the screen while the board shrinks under it.
            EXPECT_NEAR(Length(plates[0] - plates[1]), 112, 4) << "a plate's width in pixels";
        }
    }
}

// A hole is no more part of the board to a click than the space round it: nothing lands there.
TEST_F(BoardInputTest, AHoleTakesNoClick) {
    generator.Cell({2, 0}).RemoveTile();
    // The second point is an ordinary cell and serves as the control: the marine must land there,
    // which shows that the ability itself works.
    for (const HexPoint point : {HexPoint{2, 0}, HexPoint{-2, 0}}) {
        // Armed afresh for each point, so the second click does not depend on what the first one
        // left armed.
        generator.abilities.armed = Ability::DropMarine;
        game.Cell(point.x, point.y);
        game.Wait(4);
        EXPECT_EQ(generator.units.HasGroundUnitHere(point), point.x < 0) << point.x;
    }
}

// Before a game starts there are no players: the map shown during the set-up is only to be looked at.
TEST(BoardInput, TheMapShownDuringTheSetUpTakesNoClick) {
    TestGame game{{.scene = "Gameplay"}, FolderWithEmptyMap()};
    GameManager& manager = *game.CurrentScene().FindWithTag("manager")->Get<GameManager>();
    game.WaitFor("Empty");
    game.Press("Empty");
    game.Wait(0.5);
    const UnitCharacter& marine = manager.generator.unitPool.SpawnUnitReady(UnitId::marine, {}, 1);
    game.Press("SelectScenariosButtonShowHide");
    game.Cell(0, 0);
    game.Wait(0.5);
    EXPECT_FALSE(marine.IsSelected());
    EXPECT_FALSE(game.Shows("UnitInfoPanel"));
}
