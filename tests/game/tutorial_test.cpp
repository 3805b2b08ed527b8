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
    game.Manager().flow.PressRestartMission();
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("PageNumber")) << "the same mission follows, and so does its lesson";
    game.WaitForTurn();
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
    game.WaitForFader();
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
    for (int i = 0; i < 6; ++i) {
        game.Use("PressNextAvailableUnit");
        ASSERT_NE(selected(), nullptr);
        EXPECT_GT(selected()->NumberOfMoves, 0) << "the buttons above End Turn pass over the spent marine";
    }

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

// The second lesson's recruit page on its own map: the HQ opens buttons while a unit with moves is selected, and the
// recruit panel at once while none is.
TEST(Tutorial, TheSecondLessonRecruitsAsItsPageSays) {
    FlowGame game(FolderFor(GameMode::Campaign, {}));
    LoadMissionMaps(game.platform);
    game.StartMission(1);
    const MapGenerator& generator = game.Manager().generator;
    constexpr HexPoint kHQ{-4, 1};
    const auto onHQ = [&] { return generator.units.GetUnitGroundWithPoint(kHQ); };
    game.Use("Button_next");
    game.Use("Button_next");
    ASSERT_TRUE(game.Shows("lessonRecruitText"));

    game.Cell(-3, 2);
    game.Cell(kHQ.x, kHQ.y);
    EXPECT_FALSE(game.Shows("CloseRecruitUnitsPanel")) << "the marine still has moves";
    game.Use("Unit_Action_SelectBase");
    game.Use("PressSelectUnitToRecruit:0");
    game.Use("RecruitUnitsInfo_buttonDeploy");
    ASSERT_NE(onHQ(), nullptr);
    const UnitCharacter& recruit = *onHQ();
    EXPECT_EQ(recruit.NumberOfMoves, 0) << "he acts next turn";
    EXPECT_EQ(game.Player(0).currentCredits, 850);

    game.Use("PressDeselectUnit");
    game.Cell(kHQ.x, kHQ.y);
    EXPECT_FALSE(game.Shows("CloseRecruitUnitsPanel")) << "the HQ's cell is taken";
    EXPECT_EQ(generator.selection.selectedUnit, &recruit);

    game.Use("ButtonEndTurn");
    game.WaitForTurn();
    game.Cell(kHQ.x, kHQ.y);
    game.Cell(-3, 1);
    game.Wait(2);
    ASSERT_EQ(recruit.myPoint, (HexPoint{-3, 1})) << "moved off the HQ";
    game.Use("PressDeselectUnit");
    game.Cell(kHQ.x, kHQ.y);
    EXPECT_TRUE(game.Shows("CloseRecruitUnitsPanel")) << "with nothing selected the panel opens at once";
}

// The third lesson's terrain and transport pages on its own map.
TEST(Tutorial, TheThirdLessonReadsCellsAndCarriesMarinesAsItsPagesSay) {
    using enum InputEvent::Type;
    FlowGame game(FolderFor(GameMode::Campaign, {}));
    LoadMissionMaps(game.platform);
    game.StartMission(2);
    const MapGenerator& generator = game.Manager().generator;
    const auto unitAt = [&](HexPoint at) -> const UnitCharacter& {
        return *generator.units.GetUnitGroundWithPoint(at);
    };
    const auto holdThenLetGo = [&](HexPoint at) {
        game.Send({FocusLost});
        game.Send({MouseDown, game.LocateCell(at.x, at.y)});
        game.Wait(1);
        EXPECT_TRUE(game.Shows("TileInfoPanel"));
        game.Send({MouseUp, game.platform.input.PointerPosition()});
        game.Wait(2);
    };

    // Letting go of a held cell is a press like any other, so it is read safely only with nothing selected.
    const UnitCharacter& walker = unitAt({-6, 1});
    holdThenLetGo({-6, 2});
    EXPECT_EQ(generator.selection.selectedUnit, nullptr);
    EXPECT_EQ(walker.myPoint, (HexPoint{-6, 1}));
    game.Cell(-6, 1);
    holdThenLetGo({-6, 2});
    EXPECT_EQ(walker.myPoint, (HexPoint{-6, 2})) << "the selected marine walked to the cell held";
    game.Use("PressDeselectUnit");

    // A marine with moves boards the APC beside him, and leaves it from the next turn on.
    game.Use("Button_next");
    game.Use("Button_next");
    ASSERT_TRUE(game.Shows("lessonTransportText"));
    const UnitCharacter& rider = unitAt({-4, -1});
    game.Cell(-4, -1);
    game.Cell(-4, 0);
    game.Use("Unit_Action_EnterGroundUnit");
    ASSERT_TRUE(rider.isBeingTransported);
    game.Cell(-4, 0);
    game.Use("PressUnitOnTransport:0");
    EXPECT_FALSE(generator.selection.isDeployingFromTransport) << "not on the turn he boarded";

    game.Use("ButtonEndTurn");
    game.WaitForTurn();
    game.Cell(-4, 0);
    game.Use("PressUnitOnTransport:0");
    EXPECT_THAT(game.Board().moveCells,
                testing::UnorderedElementsAre(BoardState::Cell{-3, 0}, BoardState::Cell{-4, 1}, BoardState::Cell{-5, 0},
                                              BoardState::Cell{-4, -1}));
    game.Cell(-3, 0);
    game.Wait(1);
    EXPECT_FALSE(rider.isBeingTransported);
    EXPECT_EQ(rider.myPoint, (HexPoint{-3, 0}));

    // Once he has spent his moves beside it, pressing the APC selects it at once and offers no ride.
    game.Cell(-3, 0);
    game.Use("Unit_Action_SelectGroundUnit");
    ASSERT_EQ(generator.selection.selectedUnit, &rider);
    for (const HexPoint step : {HexPoint{-2, 0}, HexPoint{-3, 0}}) {
        game.Cell(step.x, step.y);
        game.Wait(1);
    }
    ASSERT_EQ(rider.myPoint, (HexPoint{-3, 0}));
    ASSERT_EQ(rider.NumberOfMoves, 0);
    game.Cell(-4, 0);
    EXPECT_FALSE(game.Shows("Unit_Action_EnterGroundUnit"));
    EXPECT_EQ(generator.selection.selectedUnit, &unitAt({-4, 0}));
}

}  // namespace
