/*
 * Follows the recruit panel from a click on the HQ through the pick of a unit to its deployment.
 * The tests vary what decides an offer or a purchase: the credits, what already stands on the HQ's
 * cell, water next to it, the faction and the mission. The panel can be opened by a click or
 * through the manager, and a pick has to be made before the deploy button shows.
 */
#include "common/localization.h"
#include "game/hud/hud_fixture.h"

namespace {

using testing::ElementsAre;

// The name of an entry is this prefix and the number of its unit, and ControlsStartingWith gives
// back just the number.
constexpr std::string_view kEntry = "PressSelectUnitToRecruit:", kDeploy = "RecruitUnitsInfo_buttonDeploy";

TEST(RecruitPanel, APurchaseNeedsThePriceAndRoomForItsKind) {
    HudGame game;
    // One credit short of the mech's price of 575, so the price turns red and the deployment is
    // refused.
    game.SetCredits(574);
    game.ClickOn(HudGame::kHQ);
    game.Use("PressSelectUnitToRecruit:3");
    EXPECT_EQ(game.TextOf("RecruitUnitsInfo_name"), "Assault Mech");
    EXPECT_EQ(game.Element<ui::Text>("RecruitUnitsInfo_price").color, (Color{1, 0, 0}));
    EXPECT_TRUE(game.Refuses(kDeploy));
    EXPECT_TRUE(game.Board().units.empty());

    game.SetCredits(575);
    EXPECT_EQ(game.Element<ui::Text>("RecruitPrice:3").color, kWhite);
    // Refuses really presses the button, so this line is also the purchase: 575 - 575 leaves the 0
    // checked next.
    EXPECT_FALSE(game.Refuses(kDeploy));
    EXPECT_THAT(game.TextOf("Credits"), testing::StartsWith("0\n+"));
    EXPECT_FALSE(game.Shows("RecruitUnitsPanel"));

    // The mech now blocks the ground, but not the air.
    game.SetCredits(2000);
    game.Manager().OpenRecruitUnitsHQPanel(*game.Generator().locations.GetLocationWithPoint(HudGame::kHQ));
    game.Wait(0.25);
    game.Use("PressSelectUnitToRecruit:6");
    EXPECT_TRUE(game.Refuses(kDeploy));
    game.Use("PressSelectUnitToRecruit:7");
    EXPECT_FALSE(game.Refuses(kDeploy));
    EXPECT_EQ(game.Generator().units.GetUnitAirWithPoint(HudGame::kHQ)->UNIT_ID, UnitId::chopper);
    // The refused ground unit cost nothing. The chopper alone was paid for, which leaves 1275.
    EXPECT_EQ(game.Player(0).currentCredits, 2000 - 725);
}

// A damaged text file once made a description so long that the panel pushed its close button off the screen.
TEST(RecruitPanel, AnyLengthOfDescriptionLeavesThePanelClosable) {
    HudGame game;
    std::map<std::string, std::string, std::less<>>& texts = LocalizationManager::instance().localizedText;
    // A copy, where texts is a reference to the table shared by the whole process. The table must
    // be put back, or later tests would read the swollen words.
    const std::map<std::string, std::string, std::less<>> kept = texts;
    texts["marineDesc"].clear();
    // The description is built from nothing to 5500 characters, while the name keeps its own text
    // and gains 500 lines.
    for (int i = 0; i < 500; ++i) texts["marineDesc"] += "many words ", texts["marine"] += "Marine\n";
    game.ClickOn(HudGame::kHQ);
    game.Use("PressSelectUnitToRecruit:0");
    texts = kept;
    EXPECT_NO_THROW(game.Press("CloseRecruitUnitsPanel"));
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("RecruitUnitsPanel"));
}

TEST(RecruitPanel, ShipsNeedWaterAndAPickDoesNotCarryOverToAnotherHQ) {
    HudGame game({.faction = Faction::Bug});
    WalkableCell& shore = game.Generator().Cell({-2, 0});
    shore.SetWater();
    game.ClickOn(HudGame::kHQ);
    EXPECT_THAT(game.ControlsStartingWith(kEntry),
                ElementsAre("20", "21", "28", "22", "23", "24", "29", "25", "26", "27"));
    game.Use("PressSelectUnitToRecruit:27");

    // Taking the water away and opening the same HQ again does duty for a visit to an inland HQ.
    // The ship picked before must be gone, and with no pick left there is no deploy button.
    shore.ResetValues();
    game.Manager().OpenRecruitUnitsHQPanel(*game.Generator().locations.GetLocationWithPoint(HudGame::kHQ));
    EXPECT_FALSE(game.Shows("PressSelectUnitToRecruit:27"));
    EXPECT_FALSE(game.Shows(kDeploy));

    game.Use("ButtonEndTurn");
    EXPECT_FALSE(game.Shows("RecruitUnitsPanel"));
}

TEST(RecruitPanel, MissionsWithholdUnitsEvenOnTheCoast) {
    const std::pair<HudSetUp, std::vector<std::string>> cases[] = {
        {{.mission = 4}, {"0", "1", "2"}},
        {{.faction = Faction::Bug, .mission = 21}, {"20", "21", "28", "23"}},
        {{.faction = Faction::Bug, .mission = 24}, {"20", "21", "28", "22", "23", "24", "29", "26"}},
    };
    for (const auto& [setUp, offered] : cases) {
        HudGame game(setUp);
        // With water at hand, a ship that is not offered is withheld by the mission and not for
        // want of a coast.
        game.Generator().Cell({-2, 0}).SetWater();
        game.ClickOn(HudGame::kHQ);
        EXPECT_EQ(game.ControlsStartingWith(kEntry), offered) << *setUp.mission;
    }
}

}  // namespace
