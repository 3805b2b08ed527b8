#include "common/player_colors.h"
#include "editor/test_editor.h"

using testing::IsEmpty;

namespace {

// Everything that has properties, on the middle cell, and that cell selected.
void SelectCrowdedCell(TestEditor& editor) {
    editor.Generate();
    editor.Use(Tool::Spawner);
    editor.Use(Tool::MineralDeposit);
    editor.Place(UnitId::mechArtillery);
    editor.Place(UnitId::bugFlyier);
    editor.Use(Tool::Select);
}

bool ShowsProperties(TestEditor& editor) {
    return editor.Shows("ChangeLocationBelongTo") || editor.Shows("UnitInfoPanel") || editor.Shows("SpawnerInfoPanel");
}

}  // namespace

TEST(EditorProperties, EachControlChangesItsOwnThing) {
    TestEditor editor;
    SelectCrowdedCell(editor);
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
    editor.Type("x");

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
    EXPECT_EQ(ground.badges.teamColor, playerPossibleColors[1]);
    EXPECT_TRUE(ground.badges.VeterancyDisplay.shown);

    editor.Place(UnitId::marine, {1, 0});
    editor.Use(Tool::Select, HexPoint{1, 0});
    EXPECT_EQ(editor.TextOf("ChangeGroundUnitBelongTo"), "Nobody");
    EXPECT_FALSE(editor.Shows("ChangeAirUnitBelongTo") || editor.Shows("SpawnerInfoPanel"));
    editor.Cell(0, 0);
    EXPECT_EQ(editor.TextOf("ChangeGroundUnitBelongTo"), "Player 2");
    EXPECT_EQ(editor.TextOf("OnChangeSpawnerSpawnLimit"), "1");
}

TEST(EditorProperties, CloseBeforeTheirObjectsCanGo) {
    TestEditor editor;
    SelectCrowdedCell(editor);
    editor.SaveAs("Crowd");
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
        EXPECT_EQ(editor.generator.selection.selectedLocation, nullptr);
        EXPECT_EQ(editor.generator.selection.selectedSpawner, nullptr);
    }
}

TEST(EditorLayout, HoldsInEveryLanguageOnTheNarrowestCanvas) {
    for (int language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        MemoryFolder folder;
        SettingsFile(folder).Save("language", language);
        TestEditor editor(folder, {2048, 1536});
        const auto check = [&] { EXPECT_THAT(ui::LayoutFaults(editor.Canvas()), IsEmpty()); };
        check();
        SelectCrowdedCell(editor);
        for (const char* button : {"PressEditMap", "PressAddUnits", "PressLoadMap"}) {
            editor.Press(button);
            check();
        }
        editor.SaveAs("a.b");
        check();
    }
}
