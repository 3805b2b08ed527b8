/*
 * Tests what happens before a game: listing and filtering maps, picking one, setting the players'
 * rows and the rules, and starting. A MemoryFolder stands for the files on disk and has to be
 * filled before the FlowGame that reads it is created. Picking a map already builds its board, so
 * the tests can look at the generator, the camera and the start positions before the game begins.
 * The last two tests bring up the set-up, briefing and ending panels and check that their layout
 * holds.
 */
#include "board/marker_label.h"
#include "frontend/built_in_maps.h"
#include "game/camera/camera_rts.h"
#include "game/flow_fixture.h"
#include "platform/render/text_mesh.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads the names from the entries on the screen in the order shown, so a hidden list comes back
// empty.
std::vector<std::string> ListedMaps(FlowGame& game) {
    std::vector<std::string> names;
    for (const ui::ShownElement& shown : game.Ui()) {
        if (shown.name.starts_with("PressLoadFile:")) names.push_back(shown.text);
    }
    return names;
}

TEST(ScenarioSetUp, ListsReadableMapsByPlayerCountAndFiltersThem) {
    MemoryFolder folder = FolderFor(GameMode::Scenario, {{"Maps/Alpha", TinyMap(4)},
                                                         {"Maps/b.txt", TinyMap(2)},
                                                         {"Maps/c.old.txt", TinyMap(2)},
                                                         {"Maps/d", TinyMap(4)}});
    // Neither of these two files can be listed: the first is not valid JSON, and the second does
    // not say how many players it is for.
    folder.files["Maps/Noise"] = "{]";
    folder.files["Maps/Uncounted"] = R"({"mapWidth": 4})";
    FlowGame game(folder);
    // The two-player map comes first although its name sorts last. Among the maps for four the
    // names decide.
    EXPECT_THAT(ListedMaps(game), ElementsAre("b", "Alpha", "d"));
    // The file with two dots in its name is gone from the folder, while the broken one is left
    // where it was.
    EXPECT_FALSE(game.data.Exists("Maps/c.old.txt"));
    EXPECT_TRUE(game.data.Exists("Maps/Noise"));

    // Entry 3 of the filter keeps the maps for four players, and entry 0 shows them all.
    game.Choose("SelectMapsByFilter", 3);
    EXPECT_THAT(ListedMaps(game), ElementsAre("Alpha", "d"));
    game.Choose("SelectMapsByFilter", 0);
    EXPECT_THAT(ListedMaps(game), ElementsAre("b", "Alpha", "d"));

    game.Use("b");
    game.Use("SelectScenariosButtonShowHide");
    EXPECT_THAT(ListedMaps(game), IsEmpty());
    game.Use("SelectScenariosButtonShowHide");
    // Hiding the list and showing it again must not lose the pick, or there would be nothing to
    // start.
    EXPECT_TRUE(game.Shows("ButtonStartGame"));
}

TEST(ScenarioSetUp, APickDuringALoadWaitsItsTurn) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Two", TinyMap(2)}, {"Maps/Three", TinyMap(3)}}));
    game.Manager().scenarios.PressLoadSavedFile(0);
    // No frame runs between the two picks, so the second arrives while the first is still loading.
    // It must take effect afterwards, which gives three players.
    game.Manager().scenarios.PressLoadSavedFile(1);
    game.Wait(0.25);
    EXPECT_EQ(game.Manager().generator.startPositions.GetNumberOfPlayerPos(), 3);
    EXPECT_TRUE(game.Player(2).WillPlay);
}

// A pick sends the view to the middle of the board and leaves the zoom where the player had it.
TEST(ScenarioSetUp, APickCentresTheViewAtItsZoomAndAGameStartsCloseOnThePlayer) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Tiny", TinyMap()}}));
    // Adds the built-in maps, among them the large one picked below. The panel is then opened
    // again to list them.
    LoadScenarioMaps(game.platform);
    game.Manager().scenarios.PressPlayScenarios();
    const Camera& camera = game.CurrentScene().camera;
    CameraRTS& view = game.Manager().camera;
    ASSERT_EQ(camera.orthographicSize, 400);

    game.Use("Tiny");
    // The wheel zooms only over the board, so the pointer is moved off the panel first.
    game.MoveMouse(game.Locate("SelectScenariosButtonShowHide") + Vec2{0, 300});  // over the board
    // Far more than the whole range, so the zoom must stop at its limit. Turning back by 6 then
    // settles at 500.
    game.Wheel(-100);
    EXPECT_EQ(view.targetZoom, CameraRTS::maxZoom);
    game.Wheel(6);
    game.Wait(2);
    ASSERT_NEAR(camera.orthographicSize, 500, 1);
    view.target.SetPosition({150, -100});
    // One press hides the list and the other brings it back, and neither may move the view.
    for (int press = 0; press < 2; ++press) {
        game.Use("SelectScenariosButtonShowHide");
        EXPECT_EQ(view.target.Position(), (Vec2{150, -100})) << "the show-map button leaves the view alone";
        EXPECT_NEAR(camera.orthographicSize, 500, 1);
    }

    game.Use("Immersive Battle");
    EXPECT_EQ(view.target.Position(), Vec2{});
    EXPECT_NEAR(camera.orthographicSize, 500, 1) << "the largest map as well";
    game.Use("Tiny");
    EXPECT_EQ(view.target.Position(), Vec2{});
    EXPECT_NEAR(camera.orthographicSize, 500, 1);

    // The bounds narrow as the view widens: 200 - 500 + 130 x 4 across.
    view.target.SetPosition({-2000, 0});
    game.RunFrames(1);
    // One frame takes the view half of the way back to its bound at -220, which puts it at -1110.
    EXPECT_NEAR(view.target.Position().x, (-2000 - 220) / 2.f, 2);

    game.StartScenario();
    const Vec2 home = game.Manager().generator.listOfPlayerStartPos[0]->object.Position();
    EXPECT_EQ(camera.orthographicSize, 235);
    EXPECT_NEAR(camera.position.x, home.x, 1);
    // The camera stands 35 above the start position, not right on it.
    EXPECT_NEAR(camera.position.y, home.y + 35, 1);
}

// Close in, the start position's own label stands above the spawner's; from far out its number stands on a pin, which
// keeps clear of the spawner's label too.
TEST(ScenarioSetUp, AStartPositionLeavesASpawnersLabelOnItsCellReadable) {
    TinyMap map(1);
    // The record of the start position begins with its cell, so a spawner's record built from it
    // lands on the same cell.
    map.records.allSpawnersInSaveFormat.push_back(map.records.allPlayerStartPosSaveFormat[0] + ";0;1;1;1;0;0;0;False");
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Shared", map}}));
    game.Use("Shared");
    game.Use("SelectScenariosButtonShowHide");
    const Camera& camera = game.CurrentScene().camera;
    const SpawnerPoint& spawner = *game.Manager().generator.listOfUnitSpawners.at(0);
    // The two corners are sorted again on each axis, since the way to the screen may swap lower
    // and upper.
    const auto onScreen = [&](const Rect& world) {
        const Vec2 a = camera.WorldToScreen(world.min), b = camera.WorldToScreen(world.max);
        return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    const PlayerStartPos& start = *game.Manager().generator.listOfPlayerStartPos.at(0);
    game.RunFrames(2);
    ASSERT_TRUE(start.label.object.IsActiveInHierarchy());
    EXPECT_GT(start.nameplate.Bounds().min.y, spawner.nameplate.Bounds().max.y);

    for (const float zoom : {500.f, 650.f, 800.f}) {
        // Sets the zoom at once, with no glide to wait for.
        game.Manager().camera.SnapZoom(zoom);
        game.RunFrames(2);
        const ui::Element* pin = ui::FindShown(game.Canvas(), "StartPin");
        ASSERT_TRUE(pin) << zoom;
        // The parent of the pin is measured, so that what belongs to the pin is counted with it.
        EXPECT_FALSE(pin->Parent()->ScreenRect().Overlaps(onScreen(spawner.nameplate.Bounds()))) << zoom;
        EXPECT_TRUE(spawner.label.object.IsActiveInHierarchy());
    }
}

TEST(ScenarioSetUp, TheRowsAndRulesReachTheGame) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Three", TinyMap(3)}}));
    game.Use("Three");
    EXPECT_EQ(game.Player(2).currentCredits, 1000);
    // The map is for three players, so the rows end at number 2.
    EXPECT_FALSE(game.Shows("PressColor:3"));

    game.Choose("PressOnChanceStartPos:0", 2);
    game.Choose("PressOnChanceCPUDifficulty:1", 2);
    game.Choose("PressOnChanceTeam:2", 4);
    game.Use("PressFactionCoalition:0");
    // The colours go round, and six presses end on colour 0. Row 0 has that colour too, so two
    // players may share one.
    for (int i = 0; i < 6; ++i) game.Press("PressColor:2");
    game.Choose("ButtonStartingCredits", 3);
    // The rule buttons are switches: these two turn fog and ammunition off, while the commander
    // and the fuel keep their setting.
    game.Use("ButtonFogOfWar");
    game.Use("ButtonUnlimitedAmmo");
    game.StartScenario();

    const auto column = [&](auto field) {
        return std::array{game.Player(0).*field, game.Player(1).*field, game.Player(2).*field};
    };
    EXPECT_THAT(column(&PlayerInfo::playerName), ElementsAre("Player 1", "CPU1", "CPU2"));
    // Row 0 takes start position 3 and the row that held it gets position 1 in exchange, so no
    // position is used twice.
    EXPECT_THAT(column(&PlayerInfo::startingPos), ElementsAre(3, 2, 1));
    EXPECT_THAT(column(&PlayerInfo::currentColor), ElementsAre(0, 1, 0));
    EXPECT_THAT(column(&PlayerInfo::team), ElementsAre(0, 0, 4));
    EXPECT_THAT(column(&PlayerInfo::currentCredits), testing::Each(5000));
    EXPECT_EQ(game.Player(0).faction, Faction::Bug);
    EXPECT_EQ(game.Player(1).cpuDifficlty, Difficulty::Hard);
    const MatchSettings& rules = game.Manager().settings;
    EXPECT_THAT((std::array{rules.hasFogOfwar, rules.hasCommanderUnit, rules.unlimitedFuel, rules.unlimitedAmmunition}),
                ElementsAre(false, true, true, false));
}

TEST(CampaignSetUp, SeatsTheSidesOfEachMission) {
    constexpr Faction Terran = Faction::Terran, Bug = Faction::Bug;
    const struct {
        int id;
        MissionSide human, cpu;
    } cases[] = {
        {0, {Terran, 1}, {Terran, 0}}, {3, {Terran, 1}, {Terran, 0}}, {4, {Terran, 1}, {Bug, 3}},
        {20, {Bug, 3}, {Terran, 1}},   {26, {Bug, 3, 1}, {Bug, 4}},
    };
    FlowGame game(FolderFor(GameMode::Campaign, {}));
    game.Use(FlowGame::MissionEntry(0));
    game.Choose("SelectMissionsDifficultySelect", 2);
    for (const auto& [id, human, cpu] : cases) {
        game.Manager().settings.indexOfMissionSelected = id;
        game.Manager().campaign.RefreshAfterSelectionMapOnCampaign(3);
        for (int row = 0; row < 3; ++row) {
            const PlayerInfo& player = game.Player(row);
            // The first row is the human; the other two are CPU players and share one side.
            const MissionSide& side = row == 0 ? human : cpu;
            EXPECT_EQ(std::tie(player.faction, player.currentColor, player.team),
                      std::tie(side.faction, side.color, side.team))
                << "mission " << id << ", row " << row;
            // The chosen difficulty goes to the CPU rows, and the human's row stays as it was.
            EXPECT_EQ(player.cpuDifficlty, row == 0 ? Difficulty::Easy : Difficulty::Hard);
        }
    }
}

TEST(SetUpLayout, TheScenarioPanelsHold) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Eight", TinyMap(8)}, {"Maps/Won", EasyWin()}}));
    LoadScenarioMaps(game.platform);
    game.Manager().scenarios.PressPlayScenarios();
    // Run at three stages: with the list alone, with all eight rows filled, and with the outcome
    // of a game on show.
    const auto check = [&] { Everywhere(game, [&] { ExpectSoundLayout(game); }); };
    check();
    game.Use("Eight");
    check();
    game.Use("Won");
    game.StartScenario();
    game.AttackEast();
    game.Use("PressOptions");
    game.Use("PressExitToMainMenu");
    game.WaitForOutcome();
    game.Wait(0.25);
    check();
}

TEST(SetUpLayout, EveryBriefingAndEndingHolds) {
    for (const MissionSeries* series : {&kAllianceMissions, &kCoalitionMissions}) {
        MemoryFolder folder = FolderFor(GameMode::Campaign, {});
        // The chosen side and the missions completed are saved first, so that the game starts with
        // the whole series behind it.
        SettingsFile(folder).Save("factionSelection", series == &kCoalitionMissions ? 1 : 0);
        SettingsFile(folder).Save("missionsCompleted", std::to_string(series->LastId()));
        FlowGame game(folder);
        LoadMissionMaps(game.platform);
        GameManager& manager = game.Manager();
        // Set before the refresh, which reads it and brings up the ending as well.
        manager.progress.willSetVictorypanelEnd = true;
        manager.campaign.RefreshPlayMissionsPanel();
        Everywhere(game, [&] {
            for (int id = 0; id <= series->LastId(); ++id) {
                // The numbers run through from 0, so the missions of the other side are passed
                // over, while the tutorials belong to both.
                if (!kTutorials.Holds(id) && !series->Holds(id)) continue;
                EXPECT_TRUE(game.data.Exists("Campaign/" + MissionOf(id).mapName));
                manager.campaign.PressLoadGameFromCampaignSelection(MissionOf(id).mapName, id);
                ExpectSoundLayout(game);
            }
        });
    }
}

}  // namespace
