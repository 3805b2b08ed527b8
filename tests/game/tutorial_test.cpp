#include "frontend/built_in_maps.h"
#include "game/camera/camera_rts.h"
#include "game/flow_fixture.h"

namespace {

FlowGame TutorialIn(int language) {
    MemoryFolder folder = FolderFor(GameMode::Campaign, {{"Campaign/Tutorial1", EasyWin()},
                                                         {"Campaign/Tutorial2", EasyWin()},
                                                         {"Campaign/Tutorial3", EasyWin()},
                                                         {"Campaign/TerranMission1", EasyWin()}});
    SettingsFile(folder).Save("language", language);
    return FlowGame(std::move(folder));
}

TEST(Tutorial, PagesTurnWithinTheirBoundsAndReopenWhereTheyWereClosed) {
    FlowGame game = TutorialIn(0);
    game.StartMission(2);
    EXPECT_FALSE(game.Shows("Button_previous"));
    const Vec2 numberOnFirstPage = game.Locate("PageNumber");
    game.Use("Button_next");
    EXPECT_EQ(game.Locate("PageNumber"), numberOnFirstPage) << "where the previous button comes in";
    game.Use("Button_next");
    EXPECT_TRUE(game.Shows("lessonTransportText"));
    EXPECT_FALSE(game.Shows("Button_next"));
    game.Use("Button_previous");
    game.Use("CloseTutorial");
    EXPECT_FALSE(game.Shows("PageNumber"));

    game.Manager().flow.PressRestartMission();
    game.WaitForTurn();
    EXPECT_EQ(game.TextOf("PageNumber"), "2 / 3");
}

TEST(Tutorial, PlayGoesOnBesideThePagesAndOtherMissionsHaveNone) {
    FlowGame game = TutorialIn(0);
    game.StartMission(0);
    ASSERT_TRUE(game.Shows("lessonCameraText"));
    game.AttackEast();
    game.WaitForOutcome();
    EXPECT_TRUE(game.Shows("lessonCameraText")) << "the end of the game leaves the lesson where it was";
    game.Use("PressReturnToMissionsSelected");
    EXPECT_FALSE(game.Shows("PageNumber")) << "the way back to the missions closes it";
    game.StartMission(3);
    EXPECT_FALSE(game.Shows("PageNumber"));
}

// The lesson comes a moment after the first turn's banner, even to a game that is already over, and leaves the view
// where the start put it.
TEST(Tutorial, TheLessonOpensAtItsTimeWithoutMovingTheView) {
    FlowGame game = TutorialIn(0);
    game.Use(FlowGame::MissionEntry(0));
    game.Use("SelectMissionsStartGameButton");
    game.WaitForFader();
    const Vec2 view = game.Manager().camera.target.Position();
    game.Manager().SetVictory();
    game.WaitUntil([&game] { return game.Shows("PageNumber"); }, 3);
    EXPECT_TRUE(game.Shows("MissionEndTitle"));
    EXPECT_EQ(game.Manager().camera.target.Position(), view);
}

TEST(Tutorial, EveryPageFitsInEveryLanguageAndSize) {
    for (int tutorial = 0; tutorial < 3; ++tutorial) {
        FlowGame game = TutorialIn(0);
        game.StartMission(tutorial);
        const std::string window = "Tutorial" + std::to_string(tutorial + 1) + "Panel";
        const auto expectClearOfTheUnitButtons = [&] {
            const Rect page = ui::FindShown(game.Canvas(), window)->ScreenRect();
            for (const char* button : {"PressPreviousAvailableUnit", "PressNextAvailableUnit"})
                EXPECT_FALSE(page.Overlaps(ui::FindShown(game.Canvas(), button)->ScreenRect())) << button;
        };
        for (bool more = true; more; game.Use(more ? "Button_next" : "CloseTutorial")) {
            SCOPED_TRACE(game.TextOf("PageNumber"));
            Everywhere(game, [&] {
                ExpectSoundLayout(game);
                expectClearOfTheUnitButtons();
            });
            CheckLanguage(game.CurrentScene(), 0);
            game.RunFrames(1);
            more = game.Shows("Button_next");
        }
    }
}

// A newcomer who follows the first lesson's pages on its own map, page by page.
TEST(Tutorial, TheFirstLessonWarnsOfTheSpentMarineBeforeAskingForAnother) {
    FlowGame game(FolderFor(GameMode::Campaign, {}));
    LoadMissionMaps(game.platform);
    game.StartMission(0);
    const MapGenerator& generator = game.Manager().generator;
    const auto marineAt = [&](HexPoint at) -> const UnitCharacter& {
        return *generator.units.GetUnitGroundWithPoint(at);
    };
    const auto selected = [&] { return generator.selection.selectedUnit; };

    // The move page: a marine walks up to the red one and spends his moves doing so.
    game.Use("Button_next");
    game.Cell(-4, 1);
    game.Cell(-3, 2);
    game.Wait(2);
    const UnitCharacter& first = marineAt({-3, 2});
    ASSERT_EQ(first.NumberOfMoves, 0);
    ASSERT_EQ(first.NumberOfAttacks, 1) << "he may still fire on the red one";
    ASSERT_THAT(game.Board().targetCells, testing::Contains(BoardState::Cell{-2, 1}));
    EXPECT_TRUE(game.Shows("lessonMoveSpent")) << "the page in view warns that his attack is about to go";

    // The next page: pressing another marine selects him at once, and the first has lost his attack, as warned.
    game.Use("Button_next");
    game.Cell(-5, 1);
    EXPECT_FALSE(game.Shows("Unit_Action_SelectGroundUnit"));
    EXPECT_EQ(selected(), &marineAt({-5, 1}));
    EXPECT_EQ(first.NumberOfAttacks, 0);

    // With moves left, buttons open instead: select, swap for a neighbour, and the cross; the board waits on them.
    game.Cell(-3, 0);
    game.Use("Unit_Action_SelectGroundUnit");
    ASSERT_EQ(selected(), &marineAt({-3, 0}));
    game.Cell(-3, -1);
    EXPECT_TRUE(game.Shows("Unit_Action_SelectGroundUnit"));
    EXPECT_TRUE(game.Shows("Unit_Action_SwapPosition"));
    game.Cell(-2, 0);
    game.Wait(1);
    EXPECT_EQ(selected()->myPoint, (HexPoint{-3, 0})) << "a free cell pressed past the buttons moves nobody";
    game.Use("Unit_Action_CancelAction");
    EXPECT_FALSE(game.Shows("Unit_Action_SwapPosition"));
    EXPECT_EQ(marineAt({-5, 1}).NumberOfAttacks, 1) << "the marine left with his moves keeps his attack";
}

}  // namespace
