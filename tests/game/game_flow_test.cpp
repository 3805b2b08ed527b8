/*
 * Plays whole games through the board scene, from picking a map or mission through battle and end
 * panel to the next game, the options or the main menu. Each test builds a folder of tiny maps and
 * settings, opens a FlowGame on it, works the named controls as a player would, and then reads the
 * board, the screen, the sounds or the stored settings. Two maps carry most tests: one is won by a
 * single attack, the other lost as soon as the CPU has its turn. Many checks concern what must
 * survive from one game to the next and what must not. Where a test depends on a passing moment,
 * such as a CPU turn still running, it asserts that moment first, so that it can't pass for the
 * wrong reason.
 */
#include "game/flow_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A scenario's win goes into the player's score but not into the stored list of missions, and its
// end panel leads to another round rather than to the missions.
TEST(GameFlow, AScenarioIsWonAndAnotherBegun) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/First", EasyWin()}, {"Maps/Second", SureLoss()}}));
    game.Use("First");
    game.StartScenario();
    game.AttackEast();
    game.WaitForOutcome();
    EXPECT_EQ(game.Board().outcome, "victory");
    EXPECT_EQ(game.TextOf("MissionEndTitle"), "Mission complete");
    EXPECT_EQ(game.Player(0).kills, 1);
    EXPECT_FALSE(game.Shows("PressReturnToMissionsSelected"));
    EXPECT_FALSE(SettingsFile(game.data).Load<std::string>("missionsCompleted"));

    game.Use("GoAnotherRound");
    game.WaitForFader();
    // The old board is cleared before a new map is picked, and the start button and the player
    // rows stay hidden until then.
    EXPECT_THAT(game.Board().units, IsEmpty());
    EXPECT_FALSE(game.Shows("ButtonStartGame") || game.Shows("PressColor:0"));
    EXPECT_TRUE(game.Shows("ButtonFogOfWar") && game.Shows("SelectScenariosButtonShowHide"));

    game.Use("Second");
    game.StartScenario();
    // One marine and seven tanks: all eight come from the new map and none from the old.
    EXPECT_EQ(game.Board().units.size(), 8u);
    EXPECT_FALSE(game.Board().outcome);
}

// The score belongs to the player rows, which outlive the games of the board scene; a view saved on the last board
// does not.
TEST(GameFlow, TheScoreCarriesOverToTheNextGameAndTheSavedViewDoesNot) {
    FlowGame scenario(FolderFor(GameMode::Scenario, {{"Maps/First", EasyWin()}, {"Maps/Second", EasyWin()}}));
    scenario.Use("First");
    scenario.StartScenario();
    scenario.AttackEast();
    scenario.WaitForOutcome();
    // Plants leftovers in the rows, a camera position and pointers to a unit, to see them cleared
    // for the next game.
    scenario.Player(0).xPosCamera = 120;
    // This reference is used again after the change of game, which works because the rows stay
    // where they are.
    PlayerInfo& cpu = scenario.Player(1);
    UnitCharacter* onTheOldBoard = scenario.Manager().generator.listOfUnitsCharacters.front();
    cpu.listOfUnits = cpu.listOfEnemyUnitsOnSight = {onTheOldBoard};
    scenario.Use("GoAnotherRound");
    scenario.WaitForFader();
    scenario.Use("Second");
    // Checked before the second game is started: picking the map must already have kept the score
    // and dropped the rest.
    EXPECT_EQ(scenario.Player(0).kills, 1);
    EXPECT_EQ(scenario.Player(1).losses, 1);
    EXPECT_EQ(scenario.Player(0).xPosCamera, 0);
    // Nor the CPU's working lists: they point into a board that is gone.
    EXPECT_THAT(cpu.listOfUnits, IsEmpty());
    // Looks at the size alone; the unit that the list pointed to must not be touched any more.
    EXPECT_THAT(cpu.listOfEnemyUnitsOnSight, IsEmpty());
    scenario.StartScenario();
    scenario.Use("ButtonScore");
    EXPECT_EQ(scenario.TextOf("ScoreKills:0"), "1");
    EXPECT_EQ(scenario.TextOf("ScoreLosses:1"), "1");

    // The same for the campaign: one win on mission 0, then the mission is begun again and the
    // score still stands at 1.
    FlowGame campaign(FolderFor(GameMode::Campaign, {{"Campaign/Tutorial1", EasyWin()}}));
    campaign.StartMission(0);
    campaign.AttackEast();
    campaign.WaitForOutcome();
    campaign.Use("PressReturnToMissionsSelected");
    campaign.WaitForFader();
    campaign.StartMission(0);
    EXPECT_EQ(campaign.Player(0).kills, 1);
    EXPECT_EQ(campaign.Player(1).losses, 1);
}

TEST(GameFlow, AMissionIsWonAndStoredAndTheNextIsOpenAfterAFreshStart) {
    FlowGame game(FolderFor(GameMode::Campaign, {{"Campaign/TerranMission1", EasyWin()}}));
    // Entry 3 is the first Terran mission and entry 4 the second, which stays locked until 3 has
    // been won.
    EXPECT_FALSE(game.CanPress(FlowGame::MissionEntry(4)));
    game.StartMission(3);
    EXPECT_EQ(game.Board().units.size(), 2u);
    game.AttackEast();
    game.WaitForOutcome();
    EXPECT_EQ(SettingsFile(game.data).Load<std::string>("missionsCompleted"), "3");
    EXPECT_FALSE(game.Shows("GoAnotherRound"));
    game.Use("PressReturnToMissionsSelected");
    game.WaitForFader();
    EXPECT_TRUE(game.CanPress(FlowGame::MissionEntry(4)));
    // The briefing is put away, but the list still marks the mission last picked.
    EXPECT_FALSE(game.Shows("SelectMissionsStartGameButton"));
    const auto isMarked = [&](int id) {
        return dynamic_cast<const theme::Button&>(*ui::FindShown(game.Canvas(), FlowGame::MissionEntry(id)))
            .IsSelected();
    };
    EXPECT_TRUE(isMarked(3));
    EXPECT_FALSE(isMarked(4));

    // The new game gets a copy of the folder and nothing else, so what is open here was read from
    // the stored list.
    FlowGame nextRun(game.data);
    EXPECT_TRUE(nextRun.CanPress(FlowGame::MissionEntry(4)));
    // A win opens one mission further, not the whole list.
    EXPECT_FALSE(nextRun.CanPress(FlowGame::MissionEntry(5)));
}

// The end-of-game test runs after every attack and capture, and may find the game won again before the player leaves.
TEST(GameFlow, EveryVictoryFoundIsStoredAgain) {
    FlowGame game(FolderFor(GameMode::Campaign, {{"Campaign/TerranMission1", EasyWin()}}));
    game.StartMission(3);
    game.AttackEast();
    game.WaitForOutcome();
    // Stands in for a second finding of the same win. The id is appended without a look at what is
    // there, so "3" becomes "3;3".
    game.Manager().SetVictory();
    EXPECT_EQ(SettingsFile(game.data).Load<std::string>("missionsCompleted"), "3;3");
    EXPECT_EQ(game.TextOf("MissionEndTitle"), "Mission complete");
}

// The end panel of a mission offers only the way back to the list, so its line says what else there is.
TEST(GameFlow, TheVerdictSaysWhatComesNext) {
    MemoryFolder folder = FolderFor(GameMode::Campaign, {{"Campaign/Tutorial1", EasyWin()},
                                                         {"Campaign/TerranMission1", SureLoss()},
                                                         {"Campaign/TerranMission2", EasyWin()},
                                                         {"Campaign/TerranMission9", EasyWin()}});
    // Opens missions 4 and 11 through the wins of 3 and 10. Mission 4 itself is left out, so its
    // win is a new one.
    SettingsFile(folder).Save("missionsCompleted", std::string("3;5;6;7;8;9;10"));
    FlowGame game(std::move(folder));
    // Mission 4 is followed by another, and its line says so. Mission 0 and mission 11, the ninth
    // Terran one, get the general line.
    const std::pair<int, const char*> endings[] = {
        {0, "The field is yours."}, {4, "The next mission is open."}, {11, "The field is yours."}};
    for (const auto& [mission, line] : endings) {
        game.StartMission(mission);
        game.AttackEast();
        game.WaitForOutcome();
        EXPECT_EQ(game.TextOf("MissionEndSubtitle"), line) << "mission " << mission;
        // Leaves the game in language 0, which the text comparison of the next round needs.
        Everywhere(game, [&] { ExpectSoundLayout(game); });
        game.Use("PressReturnToMissionsSelected");
        game.WaitForFader();
        // The ending may lie over the list after a win; it has to be closed before the next
        // mission can be picked.
        if (game.Shows("PressCloseVictoryCampaign")) game.Use("PressCloseVictoryCampaign");
    }

    // Now the other verdict: this map is lost once the turn is handed to the CPU, which destroys
    // the only marine.
    game.StartMission(3);
    game.Use("ButtonEndTurn");
    game.WaitForOutcome();
    EXPECT_EQ(game.TextOf("MissionEndSubtitle"), "Your forces have been wiped out.\nRestart is in the options.");
    Everywhere(game, [&] { ExpectSoundLayout(game); });
    // The defeat panel has no restart of its own in a mission, so the way to it through the
    // options must stay open.
    game.Use("PressOptions");
    game.Use("PressRestartMission");
    game.WaitForTurn();
    EXPECT_FALSE(game.Board().outcome) << "the options can be reached over the end panel";
}

// The end panel leaves the mission's objectives as the player had them; the way back to the list takes them away.
TEST(GameFlow, TheObjectivesStayUntilTheReturnToTheMissions) {
    FlowGame game(FolderFor(GameMode::Campaign, {{"Campaign/TerranMission1", EasyWin()}}));
    for (const bool keepOpen : {true, false}) {
        SCOPED_TRACE(keepOpen ? "open" : "closed");
        game.StartMission(3);
        // The objectives are open when a mission begins, so one press closes them. The second
        // round also shows that closing or leaving them earlier has no effect on a new start.
        if (!keepOpen) game.Use("ButtonObjectives");
        game.AttackEast();
        game.WaitForOutcome();
        // Gives the end panel time to open, so that a change it made to the objectives would show.
        game.Wait(1);
        EXPECT_TRUE(game.Shows("ButtonObjectives"));
        EXPECT_EQ(game.Shows("ObjectivesText"), keepOpen);
        Everywhere(game, [&] { ExpectSoundLayout(game); });

        game.Use("PressReturnToMissionsSelected");
        game.WaitForFader();
        // Both rounds must end the same way, whether the text was open or closed.
        EXPECT_FALSE(game.Shows("ButtonObjectives") || game.Shows("ObjectivesText"));
    }
}

TEST(GameFlow, TheLastMissionShowsTheEndingOnce) {
    MemoryFolder folder = FolderFor(GameMode::Campaign, {{"Campaign/BugMission9", EasyWin()}});
    SettingsFile(folder).Save("factionSelection", 1);
    // Holds an entry that is no number and an empty one. Both are dropped when the list is next
    // written, while the order of the others is kept.
    SettingsFile(folder).Save("missionsCompleted", std::string("28;x;;27"));
    FlowGame game(folder);
    // Mission 28 is already stored as won, yet the ending doesn't appear on opening the list: it
    // takes a win in this run.
    EXPECT_FALSE(game.Shows("VictoryMissionPanel"));
    game.StartMission(28);
    game.AttackEast();
    // Needs no wait for the outcome, since the button comes with the end panel and Use waits for
    // it.
    game.Use("PressReturnToMissionsSelected");
    // The new win goes to the end, even though 28 is already in the list.
    EXPECT_EQ(SettingsFile(game.data).Load<std::string>("missionsCompleted"), "28;27;28");
    game.WaitForFader();
    EXPECT_TRUE(game.Shows("victoryCoalition"));
    game.Use("PressCloseVictoryCampaign");

    // Left through the options without a win, the same mission must not bring the ending back.
    game.StartMission(28);
    game.Use("PressOptions");
    game.Use("PressReturnToMissionsSelected");
    game.WaitForFader();
    EXPECT_FALSE(game.Shows("VictoryMissionPanel"));
}

TEST(GameFlow, ARestartDuringTheCpuTurnAfterADefeatBeginsAfresh) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Lost", SureLoss()}, {"Maps/Next", EasyWin()}}));
    game.Use("Lost");
    game.StartScenario();
    // Kept as a copy to compare the restarted board with.
    const BoardState opening = game.Board();
    // An amount that no map sets, to show below that a restart leaves the credits of the row as
    // they were.
    game.Player(0).currentCredits = 123;
    game.Use("ButtonEndTurn");
    game.WaitForOutcome();
    EXPECT_EQ(game.Board().outcome, "defeat");
    // The marine fell to a tank, and the kill is stored even though the game was lost.
    EXPECT_EQ(SettingsFile(game.data).Load<int>("totalBugHeavyArmourKills"), 1);

    game.Wait(0.25);  // for the panel to open
    // The test is worthless if the CPU has finished, so it makes sure that its turn is still
    // running when the restart is pressed.
    ASSERT_FALSE(game.Manager().generator.turns.canDoAnyPlayerAction) << "the CPU player is done already";
    game.Press("PressRestartMission");
    game.WaitForTurn();
    game.Wait(3);  // a CPU turn that lived on would move by now
    const BoardState again = game.Board();
    EXPECT_FALSE(game.Shows("MissionEndStatusPanel"));
    EXPECT_FALSE(again.outcome);
    EXPECT_EQ(again.turn, 1);
    EXPECT_EQ(again.credits[0], 123);
    ASSERT_EQ(again.units.size(), opening.units.size());
    // Seven of the eight are CPU units; one of them standing elsewhere would mean that the old
    // turn went on.
    for (size_t i = 0; i < again.units.size(); ++i) {
        EXPECT_EQ(HexPoint(again.units[i].x, again.units[i].y), HexPoint(opening.units[i].x, opening.units[i].y));
    }
    game.Cell(0, 0);
    // The marine can fire at the four tanks next to it; the three further off are out of reach.
    EXPECT_THAT(game.Board().targetCells, testing::SizeIs(4));

    game.Use("PressOptions");
    game.Use("PressPlayAnotherScenario");
    game.Use("Next");
    // Two units, so none of the eight from the lost map is left.
    EXPECT_EQ(game.Board().units.size(), 2u);
}

// The mission's board stays behind the list, and with it whatever was under way there.
TEST(GameFlow, LeavingAMissionDuringTheCpuTurnStopsIt) {
    FlowGame game(FolderFor(GameMode::Campaign, {{"Campaign/TerranMission1", SureLoss()}}));
    game.StartMission(3);
    game.Use("ButtonEndTurn");
    game.WaitForOutcome();
    game.Wait(0.25);
    // As with the restart, the CPU must still be at work when the player leaves.
    ASSERT_FALSE(game.Manager().generator.turns.canDoAnyPlayerAction) << "the CPU player is done already";
    game.Press("PressReturnToMissionsSelected");
    game.WaitForFader();
    // Taken after the fade: from here on nothing may change, however long the player looks at the
    // list.
    const std::vector<BoardState::Unit> left = game.Board().units;
    game.Wait(10);
    EXPECT_FALSE(game.Shows("TurnBannerName") || game.Shows("CurrentPlayerTurnText"));
    EXPECT_EQ(game.Board().turn, 1);
    ASSERT_EQ(game.Board().units.size(), left.size());
    // Compares the whole record of each unit and not just its place.
    for (size_t i = 0; i < left.size(); ++i) EXPECT_EQ(game.Board().units[i].record, left[i].record);
}

// Nothing of the last game's hand-over, selection or armed promotion is carried into the next.
TEST(GameFlow, AnotherGameBeginsWithNothingInHand) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Duel", EasyWin()}}));
    const auto start = [&] {
        game.Use("Duel");
        // Makes row 1 a human, so that the turn passes over the hand-over screen.
        game.Use("PressChangeTypeOfPlayer:1");
        game.StartScenario();
    };
    start();
    // Two hand-overs, from player 1 to 2 and back, so that the screen has been used and player 1
    // is on turn again.
    for (int handOver = 0; handOver < 2; ++handOver) {
        game.Use("ButtonEndTurn");
        game.WaitFor("PressStartTurnOfHumanPlayer", 10);
        game.Use("PressStartTurnOfHumanPlayer");
        game.WaitForTurn();
    }
    ASSERT_EQ(game.Board().player, 1);
    game.Cell(0, 0);
    game.Use("SetCommanderButton");
    // The generator stays the same object through both games, so its state can be checked again
    // after the second start.
    MapGenerator& generator = game.Manager().generator;
    // Both must be set now, or the checks after the second start would prove nothing.
    ASSERT_TRUE(generator.selection.selectedUnit && generator.abilities.isPromoteCommanderMode);
    game.Use("PressOptions");
    game.Use("PressPlayAnotherScenario");
    game.WaitForFader();

    start();
    EXPECT_FALSE(game.Shows("HandoverScreen") || game.Shows("PressStartTurnOfHumanPlayer"));
    EXPECT_FALSE(generator.selection.selectedUnit);
    EXPECT_FALSE(generator.abilities.isPromoteCommanderMode);
    game.Cell(0, 0);
    // One click on the unit selects it as in any new game, with the enemy to the east as its one
    // target.
    EXPECT_THAT(game.Board().targetCells, ElementsAre(BoardState::Cell{1, 0}));
}

TEST(GameFlow, NoBannerFollowsADefeat) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Lost", SureLoss()}}));
    game.Use("Lost");
    game.StartScenario();
    game.Use("ButtonEndTurn");
    game.WaitForOutcome();
    // The CPU finishes its turn even after the defeat, and a banner for the human could follow
    // from here.
    game.WaitUntil([&] { return game.Manager().generator.turns.canDoAnyPlayerAction; });
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("TurnBannerName"));
    // The turn itself would allow actions again, but a decided game keeps the board closed.
    EXPECT_FALSE(game.Board().canAct);
}

// The end-turn button stays on screen after a win in the player's own turn, but it lies under the end panel with the
// rest of the HUD and the board: no turn follows, and nothing more is bought or moved.
TEST(GameFlow, AWonGameTakesNoFurtherOrders) {
    constexpr HexPoint kHQ{-3, 0};
    TinyMap map = EasyWin();
    map.records.allPlayerStartPosSaveFormat = {TinyMap::Record(kHQ, 1, 0), TinyMap::Record({3, 0}, 2, 0)};
    // Gives player 1 an HQ, which would open the recruiting panel when clicked in a running game.
    map.records.allLocationsSaveFormat = {TinyMap::Record(kHQ, 0, 1)};
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Won", map}}));
    game.Use("Won");
    game.StartScenario();
    // Taken while the button can still be reached: under the end panel, Locate throws, as checked
    // below.
    const Vec2 endTurn = game.Locate("ButtonEndTurn");
    game.AttackEast();
    game.WaitForOutcome();
    game.Wait(0.25);
    MapGenerator& generator = game.Manager().generator;
    // Clears what the attack left selected, so that a selection found later must come from the
    // clicks.
    generator.selection.DeselectPreviousSelectedCharacter();

    // Below the panel in the middle of the screen: two rows down from the cell that the camera centres on.
    const auto clickBelowThePanel = [&](HexPoint cell) {
        // Brings the view to the cell two rows on, then steps back to the one wanted. For {0, 0}
        // that is {0, 2} and back again.
        const Vec2 above = game.LocateCell(cell.x, cell.y + 2);
        const Camera& camera = game.CurrentScene().camera;
        // Subtracting the origin's place on screen turns the world distance into a screen offset,
        // whatever the camera's position and zoom.
        game.Click(above + camera.WorldToScreen({-128, -192}) - camera.WorldToScreen({}));
    };
    clickBelowThePanel({0, 0});
    EXPECT_FALSE(generator.selection.selectedUnit);
    clickBelowThePanel(kHQ);
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("RecruitUnitsPanel"));
    // Clicks the bare position, because a press by name needs a control that can be reached.
    game.Click(endTurn);
    game.Wait(3);
    EXPECT_FALSE(generator.turns.IsChangingTurn());
    EXPECT_FALSE(game.Shows("TurnBannerName"));
    EXPECT_EQ(game.Board().turn, 1);
    EXPECT_EQ(game.Board().outcome, "victory");
    EXPECT_THROW(game.Locate("ButtonEndTurn"), PlaytestError);

    // The panel that blocks everything else must itself still work.
    game.Use("GoAnotherRound");
    game.WaitForFader();
    EXPECT_TRUE(game.Shows("SelectScenariosPanel"));
}

TEST(GameFlow, AHandOverShowsNothingOfTheOtherSide) {
    // Six cells apart, so neither marine sees the other, as the two assertions after the start
    // confirm.
    const TinyMap apart = TinyMap().Unit({-3, 0}, UnitId::marine, 1).Unit({3, 0}, UnitId::marine, 2);
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Apart", apart}}));
    game.Use("Apart");
    game.Use("PressChangeTypeOfPlayer:1");
    game.Use("PressChangeName:1");
    game.Type("Ada");
    game.StartScenario();
    const UnitList& units = game.Manager().generator.listOfUnitsCharacters;
    ASSERT_TRUE(units[0]->IsVisible());
    ASSERT_FALSE(units[1]->IsVisible());

    game.Use("ButtonEndTurn");
    game.Wait(3);
    EXPECT_EQ(game.TextOf("TurnBannerName"), "Ada");
    const ui::Element* cover = ui::FindShown(game.Canvas(), "HandoverScreen");
    ASSERT_TRUE(cover);
    // Fully opaque: at any less, the board would show through while the players change seats.
    EXPECT_EQ(cover->object.WorldAlpha(), 1);

    // Pressed without the pause of Use, to catch the very first frame in which the cover lets
    // anything through.
    game.Press("PressStartTurnOfHumanPlayer");
    game.WaitUntil([&] { return cover->object.WorldAlpha() < 1; });
    // The view must have changed sides by that frame, or Ada would glimpse the units of player 1.
    EXPECT_FALSE(units[0]->IsVisible());
    EXPECT_TRUE(units[1]->IsVisible());
    EXPECT_EQ(game.Board().player, 2);
}

// CPU players left to themselves never hand the turn back: then only the exit leads away.
TEST(GameFlow, LeavingIsRefusedDuringACpuTurnEvenWhenNoHumanPlays) {
    const TinyMap apart = TinyMap().Unit({-3, 0}, UnitId::tank, 1).Unit({3, 0}, UnitId::tank, 2);
    for (const bool humanPlays : {true, false}) {
        SCOPED_TRACE(humanPlays ? "a human plays" : "no human plays");
        FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Apart", apart}}));
        game.Use("Apart");
        // Row 1 is a CPU player from the start; with row 0 changed as well, no human is left.
        if (!humanPlays) game.Use("PressChangeTypeOfPlayer:0");
        game.StartScenario();
        game.Press("ButtonEndTurn");
        GameFlow& flow = game.Manager().flow;
        // Called directly, since neither button is on screen here. Each call must be refused with
        // a sound.
        flow.PressRestartMission();
        flow.PressReturnToMissionsSelected();
        game.Use("PressOptions");
        ASSERT_FALSE(game.Shows("ButtonEndTurn"));
        game.Press("PressPlayAnotherScenario");
        game.Wait(3);
        // Two direct calls and one press, each refused once.
        EXPECT_EQ(game.TimesPlayed(Sound::notAvailableSound), 3);
        EXPECT_TRUE(game.Manager().settings.hasStartedTheGame);
        EXPECT_FALSE(game.Shows("SelectScenariosPanel"));

        // The exit is not refused, so a game of CPU players can still be left.
        game.Use("PressExitToMainMenu");
        game.Use("PressYesExit");
        EXPECT_NO_THROW(game.WaitForScene("MainMenu", 3));
    }
}

TEST(GameFlow, AMapThatCannotBePlayedLeavesTheSetUpOpen) {
    TinyMap damaged, unmarked;
    // One cell record fewer than the grid has cells.
    damaged.records.allMapCellsSaveFormat.pop_back();
    unmarked.records.allPlayerStartPosSaveFormat.clear();  // for two players
    FlowGame scenario(FolderFor(GameMode::Scenario,
                                {{"Maps/Empty", TinyMap(0)}, {"Maps/Damaged", damaged}, {"Maps/Unmarked", unmarked}}));
    for (const char* map : {"Empty", "Damaged", "Unmarked"}) {
        scenario.Use(map);
        // The count runs on over the three maps, so each refusal is measured against the count
        // just before it.
        const int refusals = scenario.TimesPlayed(Sound::notAvailableSound);
        scenario.Use("ButtonStartGame");
        EXPECT_EQ(scenario.TimesPlayed(Sound::notAvailableSound), refusals + 1) << map;
        EXPECT_TRUE(scenario.Shows("ButtonStartGame")) << map;
    }

    // Here the mission's map isn't in the folder at all, and the briefing must stay open after the
    // refusal.
    FlowGame mission(FolderFor(GameMode::Campaign, {}));
    mission.Use(FlowGame::MissionEntry(3));
    mission.Use("SelectMissionsStartGameButton");
    EXPECT_EQ(mission.TimesPlayed(Sound::notAvailableSound), 1);
    EXPECT_TRUE(mission.Shows("SelectMissionsStartGameButton"));
}

TEST(GameFlow, AMapLostDuringTheFadeLeadsBackToTheMissions) {
    FlowGame game(FolderFor(GameMode::Campaign, {{"Campaign/TerranMission1", EasyWin()}}));
    game.Use(FlowGame::MissionEntry(3));
    game.Use("SelectMissionsStartGameButton");
    // The start has already been accepted at this point, so the loss comes to light only when the
    // map is loaded behind the fade.
    game.data.files.erase("Campaign/TerranMission1");
    EXPECT_NO_THROW(game.WaitFor(FlowGame::MissionEntry(3), 5));
}

TEST(GameFlow, PressesDuringAFadeDoNothing) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/First", EasyWin()}}));
    game.Use("First");
    // Both places are looked up beforehand, because the first click starts the fade.
    const Vec2 start = game.Locate("ButtonStartGame"), options = game.Locate("PressOptions");
    const int clicks = game.TimesPlayed(Sound::soundClick);
    // The first click starts the game; the second start and the options fall into the fade and
    // must not even click.
    for (const Vec2 at : {start, start, options}) game.Click(at);
    game.WaitForTurn();
    EXPECT_EQ(game.TimesPlayed(Sound::soundClick), clicks + 1);
    EXPECT_EQ(game.Board().credits.size(), 8u);
}

TEST(GameFlow, TheExitAsksFirst) {
    // A game of mode 5 without maps: its options offer no other scenario, but the exit must work
    // there too.
    FlowGame game(FolderFor(static_cast<GameMode>(5), {}));
    game.Use("PressOptions");
    EXPECT_FALSE(game.Shows("PressPlayAnotherScenario"));
    game.Use("PressExitToMainMenu");
    game.Use("PressNoExit");
    // A "no" closes the question and leaves the options open, so the exit can be pressed again at
    // once.
    EXPECT_FALSE(game.Shows("OptionsExitMenuQuestion"));
    game.Use("PressExitToMainMenu");
    game.Use("PressYesExit");
    EXPECT_NO_THROW(game.WaitForScene("MainMenu", 3));
}

// Nothing moves in the fade after the player has chosen to leave.
TEST(GameFlow, TheBattleStopsAsSoonAsThePlayerLeaves) {
    TinyMap march = TinyMap().Unit({-3, 0}, UnitId::marine, 1);
    // Seven units keep the CPU busy long enough for the player to leave in the middle of its
    // moves.
    for (const HexPoint at : {HexPoint{3, 0}, {3, -1}, {3, -2}, {3, -3}, {2, 1}, {1, 2}, {0, 3}})
        march.Unit(at, UnitId::bugInfantry, 2);
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/March", march}}));
    game.Use("March");
    game.StartScenario();
    // Press has no pause of its own, so the exit is confirmed while the CPU is still moving.
    for (const char* control : {"ButtonEndTurn", "PressOptions", "PressExitToMainMenu", "PressYesExit"})
        game.Press(control);
    const auto places = [&] {
        std::vector<HexPoint> units;
        for (const BoardState::Unit& unit : game.Board().units) units.emplace_back(unit.x, unit.y);
        return units;
    };
    const std::vector<HexPoint> left = places();
    // The list is the opening position. If nothing has moved yet, stillness afterwards would prove
    // nothing.
    ASSERT_NE(left, (std::vector<HexPoint>{{-3, 0}, {3, 0}, {3, -1}, {3, -2}, {3, -3}, {2, 1}, {1, 2}, {0, 3}}))
        << "the CPU player has not begun";
    bool moved = false;
    // Looks at every frame up to the change of scene, since a short move could be missed by
    // comparing the two ends.
    while (game.State().scene == "Gameplay") {
        moved = moved || places() != left;
        game.RunFrames(1);
    }
    EXPECT_FALSE(moved);
}

TEST(GameFlow, TheMusicFollowsTheGameAtItsVolume) {
    MemoryFolder folder = FolderFor(GameMode::Scenario, {{"Maps/First", EasyWin()}});
    SettingsFile(folder).Save("musicFxVolume", 0.5f);
    FlowGame game(folder);
    Sounds& sounds = game.Manager().sounds;
    // Gives the volume of each source that is playing, so one element of 0.5 means a single track
    // at the stored volume.
    const auto heard = [&](Sound sound) {
        std::vector<float> volumes;
        for (const AudioSource& source : sounds.Sources(sound)) {
            if (source.IsPlaying()) volumes.push_back(source.Volume());
        }
        return volumes;
    };
    game.Use("First");
    game.Wait(1);
    EXPECT_THAT(heard(Sound::introMusicRelax), ElementsAre(0.5f));

    game.StartScenario();
    game.Wait(2);
    // The set-up piece must have stopped, not just be silent: a source at volume 0 would still be
    // listed.
    EXPECT_THAT(heard(Sound::introMusicRelax), IsEmpty());
    EXPECT_THAT(heard(Sound::musics), ElementsAre(0.5f));

    // The track ends, and every other has been faded out before.
    game.audio.playing.clear();
    // With all tracks at 0, the next one is heard at 0.5 only if the music raises it itself.
    for (AudioSource& track : sounds.Sources(Sound::musics)) track.SetVolume(0);
    game.Wait(6);
    EXPECT_THAT(heard(Sound::musics), ElementsAre(0.5f));

    game.Use("PressOptions");
    game.Use("PressPlayAnotherScenario");
    // Long enough for the battle track to fade out and the set-up piece to come back.
    game.Wait(10);
    EXPECT_THAT(heard(Sound::introMusicRelax), ElementsAre(0.5f));
    EXPECT_THAT(heard(Sound::musics), IsEmpty());
}

}  // namespace
