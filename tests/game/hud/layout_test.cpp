/*
 * Brings the HUD into its fullest states and checks that everything on it still fits. Each test
 * builds a HudGame, puts units, credits or names in place, and hands its checks to Everywhere as a
 * lambda, to be run for the panel sizes and languages in turn. What depends on a size or a
 * language has to be done inside the lambda, while the game state prepared outside it is shared by
 * the rounds.
 */
#include "game/board_input/board_input.h"
#include "game/hud/hud_fixture.h"

namespace {

TEST(HudLayout, EveryRecruitAndEveryTipFits) {
    for (const Faction faction : {Faction::Terran, Faction::Bug}) {
        HudGame game({.faction = faction});
        // Water beside the HQ puts ships on offer as well; without it the list would fall short of
        // the ten entries asserted below.
        game.Generator().Cell({-2, 0}).SetWater();
        game.ClickOn(HudGame::kHQ);
        const std::vector<std::string> ids = game.ControlsStartingWith("PressSelectUnitToRecruit:");
        ASSERT_EQ(ids.size(), 10u);
        Tooltips& tooltips = game.Manager().tooltips;
        Everywhere(game, [&] {
            for (const std::string& id : ids) {
                game.Press("PressSelectUnitToRecruit:" + id);
                ExpectSoundLayout(game);
            }
            // The faction in the loop condition keeps the tips to the Terran round: 100 to 126,
            // which makes 27 tips.
            for (int tip = 100; faction == Faction::Terran && tip <= 126; ++tip) {
                tooltips.SetTooltip(static_cast<SmallTip>(tip));
                game.RunFrames(1);
                ExpectSoundLayout(game);
            }
        });
    }
}

TEST(HudLayout, TheFullestHudLeavesEveryPanelItsOwnRoom) {
    HudGame game({.mission = 11});
    // Limited play adds the fuel and ammunition parts to the unit panel, which unlimited play
    // leaves out.
    game.Manager().settings.unlimitedFuel = game.Manager().settings.unlimitedAmmunition = false;
    game.SetCredits(123456);
    UnitCharacter& transport = game.Spawn(UnitId::bugSubAPC, HudGame::kCity, 5);
    transport.SetCommander();
    for (int i = 0; i < 5; ++i) game.SpawnAboard(UnitId::marineAT, transport).SetVeterancyByValue(i + 1);
    game.Select(transport);
    game.Manager().hud.score.ShowScorePanel();
    game.Manager().hud.cpuTurnLine.Show(2);
    TileInfo& tileInfo = game.Manager().boardInput.tileInfo;
    tileInfo.SetTileInfo(transport.Cell());

    // The tile info opens at the top, or at the bottom when the held cell lies up there.
    for (const bool cellIsHigh : {false, true}) {
        Everywhere(game, [&] {
            tileInfo.KeepClearOf(cellIsHigh);  // as at a press, with the panels of this size and language
            game.RunFrames(1);
            ExpectSoundLayout(game);
            std::vector<const ui::Element*> panels;
            for (const char* name :
                 {"ButtonObjectives", "ObjectivesBox", "ScorePanelToDisplay", "TileInfoPanel", "CurrentPlayerTurnText",
                  "TerranAbilities", "UnitInfoPanel", "ButtonCycleUnits", "ButtonEndTurn"}) {
                const ui::Element* panel = ui::FindShown(game.Canvas(), name);
                ASSERT_TRUE(panel) << name;
                // Each panel is held against those found before it, so the nine names make 36
                // pairs and no pair is checked twice.
                for (const ui::Element* other : panels)
                    EXPECT_FALSE(panel->ScreenRect().Overlaps(other->ScreenRect()))
                        << name << ", " << other->object.name;
                panels.push_back(panel);
            }
        });
    }
}

// Halfway up the side they would hide whatever stands at the board's edge; on the corner's buttons they hide little.
TEST(HudLayout, TheCommandersButtonsStandOnTheCornersButtons) {
    HudGame game;
    const auto expectOnTheCorner = [&](const char* lowest) {
        const Rect button = ui::FindShown(game.Canvas(), lowest)->ScreenRect();
        const Rect cycler = ui::FindShown(game.Canvas(), "ButtonCycleUnits")->ScreenRect();
        // With the cycler's top edge at 100, the button's lower edge may lie from 100 to 116.
        EXPECT_GE(button.min.y, cycler.max.y) << lowest;
        EXPECT_LE(button.min.y, cycler.max.y + 16) << lowest;  // pixels: a gap, not a stretch of board
        EXPECT_NEAR(button.max.x, cycler.max.x, 1) << lowest;
    };
    Everywhere(game, [&] { expectOnTheCorner("SetCommanderButton"); });
    game.Spawn(UnitId::marine, HudGame::kCity).SetCommander();
    // The commander was set on the unit itself, so the panel is told to swap the promotion button
    // for the ability bar.
    game.Manager().RefreshTopPanel();
    Everywhere(game, [&] { expectOnTheCorner("terranAbility3Button"); });
}

TEST(HudLayout, TheHandoverHoldsTheLongestName) {
    HudGame game({.hotSeat = true});
    // Player() counts from 0, so this is the second seat, whose turn comes next. Sixteen of a very
    // wide letter stretch the name.
    game.Player(1).playerName = std::string(16, 'W');
    game.Use("ButtonEndTurn");
    Everywhere(game, [&] { ExpectSoundLayout(game); });
}

}  // namespace
