/*
 * Opens the property sheets of the editor and checks that each control writes to its own object,
 * that the sheets let go of objects about to be removed, and that the layout holds on several
 * screens and in five languages. SelectCrowdedCell fills one cell with everything that has a
 * sheet, which gives the longest list and the most chances to mix things up. Positions are screen
 * pixels with y pointing up, except in the screenshots, whose rows count from the top.
 */
#include "common/player_colors.h"
#include "common/theme.h"
#include "editor/test_editor.h"
#include "platform/render/bitmap.h"
#include "support/scratch_folder.h"

using testing::IsEmpty;

namespace {

// Everything that has properties, on the middle cell, and that cell selected.
void SelectCrowdedCell(TestEditor& editor) {
    editor.Generate();
    editor.Use(Tool::Spawner);
    editor.Use(Tool::MineralDeposit);
    // One unit on the ground and one in the air, so neither replaces the other and both have
    // controls to show.
    editor.Place(UnitId::mechArtillery);
    editor.Place(UnitId::bugFlyier);
    // Has to come last: with another tool in hand a press on the cell would draw instead of
    // opening the sheets.
    editor.Use(Tool::Select);
}

// Two screens of 16:9, a wide one of 20:9 and a narrow one of 4:3.
constexpr std::array<Vec2, 4> kScreens{{{1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}}};

// An element that is not shown gives an empty Rect and does not fail the test.
Rect RectOf(TestEditor& editor, std::string_view name) {
    const ui::Element* element = ui::FindShown(editor.Canvas(), name);
    return element ? element->ScreenRect() : Rect{};
}

// One open sheet of the three is enough, so a false result means that all of them are closed.
bool ShowsProperties(TestEditor& editor) {
    return editor.Shows("ChangeLocationBelongTo") || editor.Shows("UnitInfoPanel") || editor.Shows("SpawnerInfoPanel");
}

}  // namespace

TEST(EditorProperties, EachControlChangesItsOwnThing) {
    TestEditor editor;
    SelectCrowdedCell(editor);
    // Location, ground unit, air unit and spawner get four different owners, 8, 2, 3 and 4, so a
    // control wired to the wrong object shows up.
    editor.Choose("ChangeLocationBelongTo", 8);
    editor.Choose("ChangeGroundUnitBelongTo", 2);
    editor.Choose("ChangeGroundUnitVeterancy", 5);
    editor.Choose("ChangeGroundUnitFacingSide", 1);
    editor.Choose("ChangeIsDefenseMode", 1);
    editor.Choose("ChangeAirUnitBelongTo", 3);
    editor.Choose("ChangeAirUnitVeterancy", 1);
    editor.Choose("ChangeAirUnitFacingDirection", 1);
    editor.Choose("ChangeSpawnerUnitIDToSpawn", 19);
    editor.Choose("ChangeSpawnerUnitBelongTo", 4);
    editor.Fill("OnChangeSpawnerSpawnAfterXTurns", "7");
    editor.Fill("OnChangeSpawnerSpawnEveryXTurns", "3");
    editor.Fill("OnChangeSpawnerSpawnLimit", "9");
    // Goes to the field filled last, the spawn limit. With a letter in it the text is no number,
    // and the limit ends at 1, not 9.
    editor.Type("x");

    // Owner, veterancy, facing side, facing direction, defence mode. The ground unit's facing
    // control sets the third value and the air unit's the fourth, so the other one stays 0 in
    // each.
    const auto settingsOf = [](const UnitCharacter& unit) {
        return std::array{unit.belongToPlayer, unit.veterancyLevel, unit.facingSide, unit.facingDirection,
                          int{unit.isDefenseMode}};
    };
    const UnitCharacter& ground = *editor.generator.units.GetUnitGroundWithPoint({});
    const SpawnerPoint& spawner = *editor.generator.listOfUnitSpawners.at(0);
    EXPECT_EQ(editor.generator.listOfLocations.at(0)->belongToPlayer, 8);
    EXPECT_EQ(settingsOf(ground), (std::array{2, 5, 1, 0, 1}));
    EXPECT_EQ(settingsOf(*editor.generator.units.GetUnitAirWithPoint({})), (std::array{3, 1, 0, 1, 0}));
    EXPECT_EQ((std::array{spawner.unit_spawn_ID, spawner.belongToPlayer, spawner.start_after_x_turns,
                          spawner.spawn_every_x_turn, spawner.spawn_limit}),
              (std::array{19, 4, 7, 3, 1}));
    // Players count from 1 and colours from 0, so player 2 has the colour at index 1.
    EXPECT_EQ(ground.badges.teamColor, playerPossibleColors[1]);
    EXPECT_TRUE(ground.badges.VeterancyDisplay.shown);

    editor.Place(UnitId::marine, {1, 0});
    editor.Use(Tool::Select, HexPoint{1, 0});
    // A fresh unit belongs to nobody; the sheet must not go on showing the owner of the one
    // selected before.
    EXPECT_EQ(editor.TextOf("ChangeGroundUnitBelongTo"), "Nobody");
    EXPECT_FALSE(editor.Shows("ChangeAirUnitBelongTo") || editor.Shows("SpawnerInfoPanel"));
    // Back on the first cell the sheets must show what its objects hold, including the limit that
    // fell back to 1.
    editor.Cell(0, 0);
    EXPECT_EQ(editor.TextOf("ChangeGroundUnitBelongTo"), "Player 2");
    EXPECT_EQ(editor.TextOf("OnChangeSpawnerSpawnLimit"), "1");
}

TEST(EditorProperties, CloseBeforeTheirObjectsCanGo) {
    TestEditor editor;
    SelectCrowdedCell(editor);
    editor.SaveAs("Crowd");
    // Each of these removes or replaces objects, or puts another tool in hand. Generate stands
    // last because it leaves an empty cell, on which the next round would find nothing to select.
    const std::function<void()> threats[] = {
        [&] { editor.Load("Crowd"); },
        [&] { editor.Press("PressSelectedTypeOfTileToDraw:5"); },
        [&] { editor.Place(UnitId::tank); },
        [&] { editor.Generate(); },
    };
    for (const auto& threat : threats) {
        editor.Use(Tool::Select);
        ASSERT_TRUE(ShowsProperties(editor));
        threat();
        EXPECT_FALSE(ShowsProperties(editor));
        // A pointer kept past this point could refer to an object that is gone.
        EXPECT_EQ(editor.generator.selection.selectedLocation, nullptr);
        EXPECT_EQ(editor.generator.selection.selectedSpawner, nullptr);
    }
}

TEST(EditorLayout, HoldsInEveryLanguageOnTheNarrowestCanvas) {
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        MemoryFolder folder;
        // Saved before the editor is made, so that it starts in this language.
        SettingsFile(folder).Save("language", language);
        TestEditor editor(folder, {2048, 1536});
        const auto check = [&] { EXPECT_THAT(ui::LayoutFaults(editor.Canvas()), IsEmpty()); };
        check();
        SelectCrowdedCell(editor);
        for (const char* button : {"PressEditMap", "PressAddUnits", "PressLoadMap"}) {
            editor.Press(button);
            check();
        }
        // The dot makes the name a bad one, so the panel stays open and the text of the refusal is
        // laid out as well.
        editor.SaveAs("a.b");
        check();
    }
}

// Down to the foot of the screen, and no further; where the sheets need more, the list ends between two rows.
TEST(EditorLayout, TheSheetsTakeTheRoomBelowThemAndCutNoRowInTwo) {
    for (const Vec2 size : kScreens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        TestEditor editor({}, size);
        SelectCrowdedCell(editor);
        // Screen pixels per canvas unit; the theme's sizes are in canvas units and have to be
        // multiplied by it.
        const float unit = editor.Canvas().ScaleFactor();
        const ui::Element& list = *ui::FindShown(editor.Canvas(), "Properties");
        const float bottom = list.ScreenRect().min.y;
        EXPECT_GE(bottom, theme::kGap * unit - 1);
        // Less than a gap, a row and its spacing may stay free below the list, or one more row
        // would have fitted.
        EXPECT_LT(bottom, (theme::kGap + theme::kRowHeight + theme::kTight) * unit);
        for (const ui::ShownElement& shown : editor.Ui()) {
            if (!shown.element->IsWithin(list)) continue;
            // A row is cut when it reaches both below and above the list's lower edge; one pixel
            // each way allows for rounding.
            EXPECT_FALSE(shown.rect.min.y < bottom - 1 && shown.rect.max.y > bottom + 1) << shown.name;
        }

        editor.Use(Tool::TerranCity, HexPoint{1, 0});
        editor.Use(Tool::Select, HexPoint{1, 0});
        // A city alone needs little room, so here the list must end level with its sheet and not
        // run on to the foot of the screen.
        EXPECT_NEAR(RectOf(editor, "Properties").min.y, RectOf(editor, "TileInfoPanel").min.y, 1);
    }
}

// What lies on the board under a sheet does not show through it.
TEST(EditorLayout, TheSheetsHideTheBoardBehindThem) {
    TestEditor editor({}, {1280, 720});
    SelectCrowdedCell(editor);
    const Rect name = RectOf(editor, "TileInfoPanel.name");  // a wide label with a short name on its left
    const ScratchFolder folder;
    const auto shot = [&](const std::string& file) {
        editor.Shot(folder.File(file));
        return Bitmap::Load(folder.File(file)).value();
    };
    const Bitmap before = shot("before.png");
    editor.Wheel(6);  // another part of the board comes under the sheet
    editor.Wait(1);
    const Bitmap after = shot("after.png");
    int changed = 0;
    // Takes the last 40 columns of the label, which the short name does not reach, so a change
    // there could only come from behind the sheet.
    for (int x = static_cast<int>(name.max.x) - 40; x < static_cast<int>(name.max.x); ++x) {
        // Turns y over, because the bitmap's rows start at the top: y 700 is row 20. The 720 has
        // to match the screen height given to the editor.
        for (int y = static_cast<int>(720 - name.max.y); y < static_cast<int>(720 - name.min.y); ++y) {
            // Compares the first three channels and leaves alpha out.
            changed += !std::equal(before.At(x, y), before.At(x, y) + 3, after.At(x, y));
        }
    }
    EXPECT_EQ(changed, 0);
}

// A save is told at the foot of the board, clear of every panel and control.
TEST(EditorLayout, TheSavedNoteCoversNothing) {
    for (const Vec2 size : kScreens) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        TestEditor editor({}, size);
        SelectCrowdedCell(editor);
        editor.SaveAs("A name of a fair length");
        const ui::Element& note = *ui::FindShown(editor.Canvas(), "SavedNote");
        const Rect rect = note.ScreenRect();
        // Walks the tree of elements. A lambda cannot name itself, so it is handed in as self for
        // the calls on the children.
        const auto check = [&](const ui::Element& element, const auto& self) -> void {
            // Leaves out the whole branch below a hidden element, and the note with all it
            // contains.
            if (!element.IsShown() || &element == &note) return;
            // Skips the canvas and whatever holds the note, as these overlap it by nature; their
            // children are still visited.
            if (element.takesPointer && element.Parent() && !note.IsWithin(element)) {
                const Rect other = element.ScreenRect();
                // The other rectangle is drawn in by a pixel on each side, so edges that merely
                // touch do not count as covering.
                EXPECT_FALSE(rect.Overlaps({other.min + Vec2{1, 1}, other.max - Vec2{1, 1}})) << element.object.name;
            }
            for (const ui::Element* child : element.Children()) self(*child, self);
        };
        check(editor.Canvas(), check);
    }
}
