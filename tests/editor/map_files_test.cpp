/*
 * Saves and loads maps through the editor's panels and compares the result with the files held in
 * editor.data, where a map called X is Maps/X.txt. Refusals are checked from both sides: the
 * player gets a reason and a sound, and neither files nor board change. The last test hands the
 * same data to a TestGame, so a map drawn here is also read and played by the game itself.
 */
#include "editor/save_panel.h"
#include "editor/test_editor.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

std::vector<std::string> Maps(const TestEditor& editor) { return editor.data.ListFiles("Maps"); }

// The panel must still be open with the reason on it, and the refusal sound must have been asked
// for. ASSERT_TRUE leaves only this helper, so the calling test goes on even when the panel is
// closed.
void ExpectRefusal(TestEditor& editor, const std::string& panel, const std::string& reason) {
    ASSERT_TRUE(editor.Shows(panel));
    EXPECT_THAT(editor.TextOf(panel + ".refusal"), HasSubstr(reason));
    EXPECT_TRUE(std::ranges::any_of(
        editor.audio.played, [](const RecordingAudio::Played& sound) { return sound.path == "sounds/refusal.ogg"; }));
    for (RecordingAudio::Played& sound : editor.audio.played) sound.path.clear();  // the next refusal must play its own
}

}  // namespace

TEST(MapName, MustMakeOnePlainFile) {
    // The last name holds a control character above the ASCII range, which takes two bytes in
    // UTF-8, so a look at single bytes below 32 would miss it.
    for (const std::string name : {"a.b", "..", "up/down", "back\\slash", "tab\t", "del\x7F", "next\u0085line"})
        EXPECT_STREQ(FaultOfMapName(name), "editorBadName") << name;
    EXPECT_STREQ(FaultOfMapName(std::string(240, 'a')), "editorLongName");
    // Letters of any script are allowed; nullptr means that there is no fault.
    for (const std::string name : {"It's a war", "Ñandú ¿qué?", "虫巢", "バグの巣"})
        EXPECT_EQ(FaultOfMapName(name), nullptr) << name;
}

TEST(EditorFiles, ARefusedSaveSaysWhyAndWritesNothing) {
    TestEditor editor;
    editor.SaveAs("Early");
    ExpectRefusal(editor, "SaveMapPanel", "no board");

    editor.Generate();
    // An empty name is no refusal: the map is kept as Map1, the file listed at the end.
    editor.SaveAs("");
    EXPECT_FALSE(editor.Shows("SaveMapPanel"));
    const auto before = editor.data.files;

    // Makes the board differ from the saved one, so that a write over Map1 would show in the
    // comparison with before.
    editor.Use(Tool::Hill);
    editor.SaveAs("../settings");
    ExpectRefusal(editor, "SaveMapPanel", "control characters");
    editor.data.readOnly = true;
    // The name of the map that already exists: a write that fails must leave the old file as it
    // was.
    editor.SaveAs("Map1");
    ExpectRefusal(editor, "SaveMapPanel", "could not be written");
    EXPECT_EQ(editor.data.files, before);
    EXPECT_THAT(Maps(editor), ElementsAre("Map1.txt"));
}

TEST(EditorFiles, ASaveSaysUnderWhichNameItWasKeptThenTheNoteGoes) {
    TestEditor editor;
    editor.SaveAs("Early");
    EXPECT_FALSE(editor.Shows("SavedNote"));  // refused

    editor.Generate();
    editor.SaveAs("Île du Météore");
    ASSERT_TRUE(editor.Shows("SavedNote"));
    EXPECT_THAT(editor.TextOf("SavedNoteText"), HasSubstr("Île du Météore"));
    editor.Wait(3.5);
    EXPECT_FALSE(editor.Shows("SavedNote"));
}

TEST(EditorFiles, TheLoadButtonTakesThePlaceOfAHintOnceAMapIsPicked) {
    TestEditor editor;
    editor.Generate();
    editor.SaveAs("Mine");
    editor.Press("PressLoadMap");
    EXPECT_TRUE(editor.Shows("editorPickMap"));
    EXPECT_FALSE(editor.Shows("ButtonLoadMap"));
    editor.Press("Mine");
    EXPECT_FALSE(editor.Shows("editorPickMap"));
    EXPECT_TRUE(editor.Shows("ButtonLoadMap"));
}

TEST(EditorFiles, SavingOverAPickedMapKeepsNothingOfIt) {
    TestEditor editor;
    editor.Generate("10");
    editor.SaveAs("虫巢");
    editor.Generate("6");
    editor.Press("PressSaveMap");
    editor.Fill("saveGameInputer", "Other");
    // Picking a map from the list puts its name in place of the typed "Other", so a single file
    // remains.
    editor.Press("虫巢");
    editor.Press("PressSave");
    ASSERT_THAT(Maps(editor), ElementsAre("虫巢.txt"));
    // A board of side 6 has 3 * 6 * 5 + 1 = 91 cells, tile0 to tile90. The board saved first had
    // 271, so a tile91 could only be a remnant of it.
    EXPECT_THAT(editor.data.files["Maps/虫巢.txt"], HasSubstr("\"tile90\""));
    EXPECT_THAT(editor.data.files["Maps/虫巢.txt"], Not(HasSubstr("\"tile91\"")));
}

TEST(EditorFiles, ADamagedMapCostsNoWork) {
    TestEditor editor;
    // Breaks off after a key, so it cannot be parsed.
    editor.data.files["Maps/Broken.txt"] = "{\"mapWidth\": ";
    editor.Generate();
    editor.Use(Tool::Hill);
    editor.Press("PressLoadMap");
    EXPECT_FALSE(editor.Shows("ButtonLoadMap"));
    // The same button closes the panel again.
    editor.Press("PressLoadMap");
    EXPECT_FALSE(editor.Shows("LoadMapsPanel"));

    editor.Load("Broken");
    ExpectRefusal(editor, "LoadMapsPanel", "damaged");
    // The old board still stands, with its side of 6 and its hill, so a file has to be read
    // successfully before the board is given up.
    ASSERT_EQ(editor.generator.mapWidth, 6);
    EXPECT_TRUE(editor.generator.Cell({}).hasHill);
}

TEST(EditorFiles, AMapIsBuiltSavedReloadedAndPlayed) {
    constexpr HexPoint kWest{-3, 0}, kEast{3, 0}, kTank{-1, 0}, kBug{3, 1}, kSpawner{-3, 2};
    TestEditor editor;
    editor.Generate();
    // The water crosses the road at 0, 0, which makes a bridge there. The tank starts one cell to
    // the west, and its move onto the bridge is tested in the game.
    editor.Use(Tool::Water, {{0, -1}, {0, 0}, {0, 1}});
    editor.Use(Tool::Road, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}});
    editor.Use(Tool::Hill, HexPoint{-2, 2});
    editor.Use(Tool::Forest, {{-2, 2}, {2, -2}});
    editor.Use(Tool::WallWest, HexPoint{2, 1});
    editor.Use(Tool::TerranBase, kWest);
    editor.Use(Tool::BugBase, kEast);
    editor.Use(Tool::StartPosition, {kWest, kEast});
    editor.Use(Tool::Spawner, kSpawner);
    editor.Place(UnitId::tank, kTank);
    editor.Place(UnitId::bugInfantry, kBug);
    // Select stays in hand from here on, so the Cell calls below pick what the next Choose changes
    // instead of drawing.
    editor.Use(Tool::Select, kTank);
    editor.Choose("ChangeGroundUnitBelongTo", 1);
    editor.Cell(kBug.x, kBug.y);
    editor.Choose("ChangeGroundUnitBelongTo", 2);
    editor.Cell(kSpawner.x, kSpawner.y);
    editor.Choose("ChangeSpawnerUnitBelongTo", 1);
    editor.Choose("ChangeSpawnerUnitIDToSpawn", 7);
    editor.SaveAs("The Ford");

    // A board of another side in between, so nothing of the first can pass for loaded.
    editor.Generate("8");
    editor.Load("The Ford");
    EXPECT_EQ(editor.TextOf("PlayerCount"), "Players: 2");
    // Equal files after a load and a second save show that reading lost nothing that saving
    // writes.
    editor.SaveAs("Copy");
    EXPECT_EQ(editor.data.files.at("Maps/Copy.txt"), editor.data.files.at("Maps/The Ford.txt"));

    // Goes into the data the game is started with, so the mode is set before the game reads it.
    SettingsFile(editor.data).Save("typeOfGame", static_cast<int>(GameMode::Scenario));
    TestGame game({.scene = "Gameplay"}, editor.data);
    game.WaitFor("The Ford");
    game.Press("The Ford");
    game.Wait(1);
    game.Press("ButtonStartGame");
    game.WaitFor("ButtonEndTurn");
    // Looks only at the place, not at the kind of unit or its owner.
    const auto hasUnitAt = [&](HexPoint point) {
        return std::ranges::any_of(game.State().board->units, [&](const BoardState::Unit& unit) {
            return HexPoint{unit.x, unit.y} == point;
        });
    };
    game.Cell(kTank.x, kTank.y);
    game.Cell(0, 0);
    game.Wait(1);
    EXPECT_TRUE(hasUnitAt({0, 0})) << "the tank did not get onto the bridge";
    game.Press("ButtonEndTurn");
    game.WaitUntil([&] { return game.State().board->turn == 2; });
    // Nothing was placed on this cell but the spawner, so a unit here by turn 2 came from it.
    EXPECT_TRUE(hasUnitAt(kSpawner));
}
