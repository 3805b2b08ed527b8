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
        for (bool more = true; more; game.Use(more ? "Button_next" : "CloseTutorial")) {
            SCOPED_TRACE(game.TextOf("PageNumber"));
            Everywhere(game, [&] { ExpectSoundLayout(game); });
            CheckLanguage(game.CurrentScene(), 0);
            game.RunFrames(1);
            more = game.Shows("Button_next");
        }
    }
}

}  // namespace
