/*
 * Plays through whole turns and checks what the HUD shows and allows as they change hands:
 * abilities and their cooldowns, objectives, colours, the score, the turn banner and the handover
 * between two humans. HudGame starts straight on a board, while FlowGame goes through the set-up
 * of a map first. Many checks hang on time, so the waits belong to what is tested and their order
 * matters. Players are counted from 0 in Player() but from 1 on the board and in the names on the
 * screen.
 */
#include "common/localization.h"
#include "common/player_colors.h"
#include "game/camera/camera_rts.h"
#include "game/hud/hud_fixture.h"

namespace {

using testing::StartsWith;

TEST(AbilityBar, ACommanderUnlocksAbilitiesThatCostCreditsAndCoolDown) {
    HudGame game;
    UnitCharacter& unit = game.Spawn(UnitId::tank, {0, 0});
    const Abilities& abilities = game.Generator().abilities;
    // One credit less than the 1000 that a promotion takes.
    game.SetCredits(999);
    EXPECT_TRUE(game.Refuses("SetCommanderButton"));
    EXPECT_FALSE(game.Shows("TerranAbilities"));

    game.SetCredits(1950);
    game.Use("SetCommanderButton");
    // The button is a switch: the first press enters the promotion mode, this one leaves it, and
    // the third enters it again for the click on the tank.
    game.Use("SetCommanderButton");
    EXPECT_FALSE(abilities.isPromoteCommanderMode);
    game.Use("SetCommanderButton");
    game.ClickOn({0, 0});
    EXPECT_FALSE(game.Shows("SetCommanderButton"));
    // 1950 - 1000 leaves 950. At that sum ability 3 is refused, while 1 and 2 can still be armed.
    EXPECT_THAT(game.TextOf("Credits"), StartsWith("950\n"));

    EXPECT_TRUE(game.Refuses("terranAbility3Button"));
    game.Use("terranAbility2Button");
    // One ability is armed at a time, so arming this one must release the button of the other.
    game.Use("terranAbility1Button");
    EXPECT_EQ(abilities.armed, Ability::DropMarine);
    EXPECT_FALSE(game.Element<theme::Button>("terranAbility2Button").IsSelected());
    // The click on the cell uses the armed ability, and from then on its cooldown runs: 3 now, 2
    // when the player's next turn comes.
    game.ClickOn({-1, 0});
    EXPECT_EQ(game.TextOf("terranAbility1Button.cooldown"), "3");
    EXPECT_FALSE(game.CanPress("terranAbility1Button"));

    game.Use("ButtonEndTurn");
    game.WaitForTurn();
    game.RunFrames(2);
    EXPECT_EQ(game.TextOf("terranAbility1Button.cooldown"), "2");

    // The hit kills the only commander, which takes the abilities away and brings the offer of a
    // promotion back.
    unit.GetHitByValue(99, false, false);
    game.RunFrames(2);
    EXPECT_FALSE(game.Shows("TerranAbilities"));
    EXPECT_TRUE(game.Shows("SetCommanderButton"));
}

TEST(Hud, AMissionShowsItsObjectivesAndOnlyTheLastOffersACommander) {
    // The number of a mission and the one in its text key differ by two: mission 10 reads m8,
    // mission 11 reads m9.
    for (const auto& [mission, key] : {std::pair{10, "alliance_m8_Objectives"}, {11, "alliance_m9_Objectives"}}) {
        HudGame game({.mission = mission});
        EXPECT_EQ(game.TextOf("ObjectivesText"), Localized(key));
        EXPECT_EQ(game.Shows("SetCommanderButton"), mission == 11);
        EXPECT_FALSE(game.Shows("ButtonScore"));
        // The objectives stand open from the start, so the first press closes them.
        game.Use("ButtonObjectives");
        EXPECT_FALSE(game.Shows("ObjectivesText"));
    }
}

// The first human's colour marks the HUD for the whole game; the banner says whose turn it is.
TEST(Hud, TakesItsColourOnceAtTheStartOfAGame) {
    HudGame game({.hotSeat = true});
    const auto tint = [&] { return game.Element<ui::Image>("TopPanelGlow").paint.color; };
    // With two equal colours the checks below could not tell whose colour the HUD wears.
    ASSERT_NE(playerPossibleColors[0], playerPossibleColors[1]);
    EXPECT_EQ(tint(), playerPossibleColors[0]);

    game.Use("ButtonEndTurn");
    game.WaitFor("PressStartTurnOfHumanPlayer", 10);
    game.Use("PressStartTurnOfHumanPlayer");
    game.WaitForTurn();
    ASSERT_EQ(game.Board().player, 2);
    EXPECT_EQ(tint(), playerPossibleColors[0]);

    // Changed before the restart, so that a HUD which took its colour anew would now show colour 1
    // and fail.
    game.Player(0).currentColor = 1;
    game.Manager().flow.PressRestartMission();
    game.WaitForTurn();
    ASSERT_EQ(game.Board().player, 1);
    EXPECT_EQ(tint(), playerPossibleColors[0]) << "a restart keeps it";
}

TEST(Hud, TheScoreListsThoseWhoPlayAndFollowsTheFighting) {
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Duel", EasyWin().Unit({3, 0}, UnitId::bugInfantry, 2)}}));
    game.Use("Duel");
    game.StartScenario();
    game.Use("ButtonScore");
    game.AttackEast();
    // The fight takes time to play out, so the score is polled. One kill shows twice: as a kill in
    // row 0 and as a loss in row 1.
    game.WaitUntil([&] { return game.TextOf("ScoreKills:0") == "1"; }, 5);
    EXPECT_EQ(game.TextOf("ScoreLosses:1"), "1");
    EXPECT_FALSE(game.Shows("ScoreName:2"));
}

TEST(Hud, NothingActsDuringACpuTurnEvenOneBegunUnderTheFirstBanner) {
    TinyMap map = TinyMap().Unit({-3, 0}, UnitId::marine, 1);
    // Two tanks in each of four rows make eight, so the CPU has a turn long enough for the clicks
    // below to fall into it.
    for (int y = -3; y <= 0; ++y) map.Unit({3, y}, UnitId::bugBigTank, 2).Unit({2, y}, UnitId::bugBigTank, 2);
    FlowGame game(FolderFor(GameMode::Scenario, {{"Maps/Duel", map}}));
    game.Use("Duel");
    game.Use("ButtonStartGame");
    // Waits just for the banner and not for the turn to open, because the turn is to be ended
    // while the banner is up.
    game.WaitUntil([&] { return game.Shows("TurnBannerName"); }, 5);
    game.Wait(0.75);
    game.Use("ButtonEndTurn");
    game.Wait(0.25);

    EXPECT_EQ(game.TextOf("CurrentPlayerTurnText"), "(Easy) Player 2 Turn");
    const Color line = dynamic_cast<const ui::Text&>(*ui::FindShown(game.Canvas(), "CurrentPlayerTurnText")).color;
    // The opacity is set to 1 before comparing, so that a line which is partly transparent still
    // matches in colour.
    EXPECT_EQ(line.WithAlpha(1), playerPossibleColors[game.Player(1).currentColor]) << "in the colour of the CPU";
    EXPECT_FALSE(game.Shows("ButtonEndTurn"));
    // These buttons stay on show during the CPU's turn, so they are clicked by their place on the
    // screen, and the clicks must come to nothing.
    for (const char* name : {"SetCommanderButton", "PressNextAvailableUnit", "PressPreviousAvailableUnit"})
        game.Click(ui::FindShown(game.Canvas(), name)->ScreenRect().Centre());
    EXPECT_FALSE(game.Manager().generator.abilities.isPromoteCommanderMode);
    EXPECT_FALSE(game.Manager().generator.selection.selectedUnit);

    game.WaitUntil([&] { return game.Shows("TurnBannerName"); });
    EXPECT_FALSE(game.Shows("CurrentPlayerTurnText"));
    game.Wait(0.9);
    // The button is still missing 0.9 seconds after the banner appears and is back at 1.1, so play
    // opens between the two.
    EXPECT_FALSE(game.Shows("ButtonEndTurn"));
    game.Wait(0.2);
    EXPECT_TRUE(game.Shows("ButtonEndTurn"));
    EXPECT_EQ(game.TextOf("TurnCounter"), "Turn\n2");
}

TEST(TurnBanner, AHandoverHidesEachSideFromTheOtherHoweverSoonStartIsPressed) {
    HudGame game({.hotSeat = true});
    const UnitCharacter& scout = game.Spawn(UnitId::marine, {-2, 0});
    game.SetCredits(4321);
    game.Press("ButtonEndTurn");
    game.WaitUntil([&] { return game.Generator().currentHumanPlayerIndexTurn == 2; }, 1);
    const ui::Element& screen = game.Element<ui::Element>("HandoverScreen");
    // From the very moment the turn changes the screen must be opaque, or the second player would
    // glimpse the first one's board.
    EXPECT_EQ(screen.object.WorldAlpha(), 1);

    game.Wait(0.22);
    game.Press("PressStartTurnOfHumanPlayer");
    // Catches the first moment at which the board shows through. By then the credits must be the
    // second player's 1000, not 4321, and the scout must be out of sight.
    game.WaitUntil([&] { return screen.object.WorldAlpha() < 1; }, 1);
    EXPECT_THAT(game.TextOf("Credits"), StartsWith("1000\n"));
    EXPECT_FALSE(scout.IsVisible());
    game.Wait(0.6);
    EXPECT_FALSE(screen.IsShown());

    // And it waits for as long as it takes.
    game.Use("ButtonEndTurn");
    game.Wait(5);
    // Obstruction returns a text naming what is in the way, so anything but an empty one means
    // that the button is covered.
    EXPECT_NE(ui::Obstruction(game.Manager().hud.ButtonEndTurn), "");
    game.Use("PressStartTurnOfHumanPlayer");
    EXPECT_TRUE(scout.IsVisible());
}

TEST(TurnBanner, AlliesHandOverInTheOpenAfterTwoSeconds) {
    HudGame game({.hotSeat = true});
    // Players of one team have nothing to hide from each other, so the banner alone announces the
    // change and no button has to be pressed.
    game.Player(0).team = game.Player(1).team = 1;
    game.Press("ButtonEndTurn");
    game.Wait(1.9);
    EXPECT_EQ(game.TextOf("TurnBannerName"), "Player 2");
    EXPECT_FALSE(game.Shows("HandoverScreen") || game.Shows("ButtonEndTurn"));
    game.Wait(0.2);
    EXPECT_TRUE(game.Shows("ButtonEndTurn"));
}

// Grassland of that side with an HQ at each end of its middle row, on the start positions of players 1 and 2.
MapRecords Duel(int side) {
    // The index of a cell depends on the side of the grid, so records made for one side do not fit
    // a board of another.
    const HexGrid grid(side);
    const auto record = [&](HexPoint at, int kind, int owner) {
        return std::to_string(grid.IndexOf(at)) + ";" + std::to_string(kind) + ";" + std::to_string(owner);
    };
    MapRecords records{side};
    records.allMapCellsSaveFormat.assign(HexGrid::CellCount(side),
                                         "True;False;False;False;False;False;False;False;False;False;0;0;0");
    // Side 10 puts the two ends at x = -9 and 9, side 5 at -4 and 4.
    const HexPoint west{1 - side, 0}, east{side - 1, 0};
    records.allPlayerStartPosSaveFormat = {record(west, 1, 0), record(east, 2, 0)};
    records.allLocationsSaveFormat = {record(west, 0, 1), record(east, 0, 2)};
    records.numberOfPlayers = 2;
    return records;
}

// Where the second human last looked belongs to a board that is gone once another game is set up.
TEST(TurnBanner, ASecondHumansFirstTurnOnANewBoardOpensOnHisStartPosition) {
    MemoryFolder folder;
    // Saved before the game is created from the folder, so that it opens on the scenario set-up.
    SettingsFile(folder).Save("typeOfGame", static_cast<int>(GameMode::Scenario));
    EXPECT_TRUE(WriteMapRecords(folder, "Maps/Wide", Duel(10)));
    EXPECT_TRUE(WriteMapRecords(folder, "Maps/Narrow", Duel(5)));
    FlowGame game(std::move(folder));
    MapGenerator& generator = game.Manager().generator;
    const auto startHotSeat = [&](const char* map) {
        game.Use(map);
        // Turns the second seat from a CPU into a human, without which there would be no handover.
        game.Use("PressChangeTypeOfPlayer:1");
        game.StartScenario();
    };
    const auto handOver = [&] {
        game.Use("ButtonEndTurn");
        game.Use("PressStartTurnOfHumanPlayer");
        game.WaitUntil([&] { return game.Board().canAct; });
    };
    // How far the view opens from his start position.
    const auto secondsView = [&] {
        handOver();
        EXPECT_EQ(generator.currentHumanPlayerIndexTurn, 2);
        const PlayerStartPos* start = generator.startPositions.GetPlayerStartPosOfMainPlayer();
        // Without the lift that the camera adds, the difference is zero when the view opens
        // exactly on his start position.
        return game.Manager().camera.target.Position() - kCameraLift - start->object.Position();
    };

    startHotSeat("Wide");
    EXPECT_EQ(secondsView(), Vec2{});
    game.LocateCell(0, 9);  // he looks over the far north of the board, and ends his turn there
    handOver();
    // The end of his turn has stored where he looked. Without this check the second game could
    // pass with nothing to forget.
    EXPECT_NE(game.Player(1).yPosCamera, 0);

    game.Manager().SetVictory();
    game.Use("GoAnotherRound");
    game.WaitForFader();
    // The narrow board reaches only to y = 4, so a view kept from y = 9 would open far from his
    // start position.
    startHotSeat("Narrow");
    EXPECT_EQ(secondsView(), Vec2{});
}

}  // namespace
