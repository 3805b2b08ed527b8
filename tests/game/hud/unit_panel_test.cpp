/*
 * Tests the panel of the selected unit and the buttons that step through the units. Most tests
 * spawn a unit and select it, which fills the panel, then press its buttons and look at both the
 * panel and the board. A change made directly to a unit does not go through the panel, so some
 * tests select the unit again or refresh the panel before they go on. The tests of the missile
 * also deal with the time between the press and the launch, when its price is set aside but not
 * yet paid.
 */
#include "game/hud/hud_fixture.h"

namespace {

using testing::ElementsAre;

TEST(UnitPanel, ShowsTheFiguresThatApplyWithTheirBonuses) {
    HudGame game;
    // Only fuel is limited here, so the one refill button expected below is the one for fuel.
    game.Manager().settings.unlimitedFuel = false;
    WalkableCell& wood = game.Generator().Cell({0, 0});
    wood.SetForest(0);

    game.SpawnSelected(UnitId::mechArtillery, {0, 0}, 2);
    EXPECT_EQ(game.TextOf("UnitInfo_Health"), "16/16");
    EXPECT_EQ(game.TextOf("UnitInfo_Moves"), "3/3");
    EXPECT_EQ(game.TextOf("UnitInfo_AttackRange"), "2-5");
    EXPECT_EQ(game.TextOf("UnitInfo_Fuel"), "40/40");
    EXPECT_EQ(game.TextOf("UnitInfo_AttackVsInfantry"), "9");
    EXPECT_EQ(game.TextOf("UnitInfo_AttackVsAircraft"), "0");
    // The unit's own 4 and the cover of the wood are added up in a single figure.
    EXPECT_EQ(game.TextOf("UnitInfo_Cover"), "+" + std::to_string(4 + wood.GetCoverFromTile()));
    EXPECT_THAT(game.ControlsStartingWith("Reload"), ElementsAre("Fuel"));

    game.SpawnSelected(UnitId::chopper, {0, 0});
    // The chopper flies over the same wood and gains nothing from the trees.
    EXPECT_EQ(game.TextOf("UnitInfo_Cover"), "+1");

    game.SpawnSelected(UnitId::marine, {1, 0});
    // A marine on open ground has no cover, carries neither fuel nor ammunition and has no rank,
    // so those figures are left out instead of reading 0.
    for (const char* absent : {"UnitInfo_Cover", "UnitInfo_Fuel", "UnitInfo_Ammo", "UnitInfo_Veterancy", "ReloadFuel"})
        EXPECT_FALSE(game.Shows(absent)) << absent;

    game.Use("PressDeselectUnit");
    EXPECT_FALSE(game.Shows("UnitInfoPanel"));
}

TEST(UnitPanel, AMarineCapturesOrBuildsARoad) {
    HudGame game;
    UnitCharacter& captor = game.SpawnSelected(UnitId::marine, HudGame::kCity);
    game.Use("UnitInfo_ButtonCapture");
    EXPECT_TRUE(captor.isCapturingLocation);

    UnitCharacter& builder = game.SpawnSelected(UnitId::marine, {0, 0});
    // Away from any location there is nothing to capture, so the road is the only button left.
    EXPECT_THAT(game.ControlsStartingWith("UnitInfo_Button"), ElementsAre("BuildRoad"));
    // With no moves left the road is refused, and one is enough: it is used up, which gives the
    // 0/2 at the end.
    builder.NumberOfMoves = 0;
    EXPECT_TRUE(game.Refuses("UnitInfo_ButtonBuildRoad"));
    builder.NumberOfMoves = 1;
    // Laid so that the test can show that building a road clears the smoke from the cell.
    builder.Cell().SetSmokescreen();
    game.Use("UnitInfo_ButtonBuildRoad");
    EXPECT_TRUE(builder.Cell().hasRoad);
    EXPECT_FALSE(builder.Cell().hasSmokescreen);
    EXPECT_EQ(game.TextOf("UnitInfo_Moves"), "0/2");
}

TEST(UnitPanel, MinesAndSmokeCoolDownAndAreNotLaidTwice) {
    HudGame game;
    const std::tuple<UnitId, HexPoint, std::string> cases[] = {
        {UnitId::marineAT, {0, 0}, "UnitInfo_ButtonPlantMine"},
        {UnitId::tank, {1, 0}, "UnitInfo_ButtonTankSmokeScreen"}};
    for (const auto& [id, point, button] : cases) {
        UnitCharacter& unit = game.SpawnSelected(id, point);
        game.Use(button);
        EXPECT_TRUE(id == UnitId::tank ? unit.Cell().hasSmokescreen : unit.Cell().hasMine);
        EXPECT_EQ(game.TextOf(button + ".cooldown"), "2");
        EXPECT_FALSE(game.CanPress(button));

        // With the cooldown gone, the second press can be refused only because the cell already
        // has its mine or smokescreen.
        unit.abilityCooldown = 0;
        game.Select(unit);
        EXPECT_TRUE(game.Refuses(button));
    }
}

TEST(UnitPanel, AMissileIsPaidForWhenItLeavesTheCruiser) {
    HudGame game;
    game.SpawnSelected(UnitId::cruiser, {0, 0});
    // The missile costs 350, so this is one credit short.
    game.SetCredits(349);
    EXPECT_TRUE(game.Refuses("UnitInfo_ButtonCruiseMissile"));

    game.SetCredits(350);
    game.Use("UnitInfo_ButtonCruiseMissile");
    // The cooldown starts with the press. The missile is over the cruiser's cell only a moment
    // later, and its price is taken by then.
    EXPECT_EQ(game.TextOf("UnitInfo_ButtonCruiseMissile.cooldown"), "1");
    EXPECT_FALSE(game.Generator().units.HasAirUnitHere({0, 0}));
    game.Wait(0.25);
    EXPECT_TRUE(game.Generator().units.HasAirUnitHere({0, 0}));
    EXPECT_THAT(game.TextOf("Credits"), testing::StartsWith("0\n"));
}

// The missile takes its price as it leaves, and what it will take cannot be spent meanwhile.
TEST(UnitPanel, NothingSpendsTheCreditsOfAMissileOnItsWay) {
    // One way of spending credits while a missile is on its way. The flag is for the ability,
    // which has to be armed before the launch.
    struct Spender {
        const char* what;
        bool armsTheDropFirst;
        std::function<void(HudGame&, UnitCharacter& otherCruiser)> spend;
    };
    const std::vector<Spender> spenders{
        {"a second missile", false,
         [](HudGame& game, UnitCharacter& otherCruiser) {
             game.Select(otherCruiser);
             game.Press("UnitInfo_ButtonCruiseMissile");
         }},
        {"an ability armed before the launch", true, [](HudGame& game, UnitCharacter&) { game.Cell(-1, 0); }},
        {"a recruit", false,
         [](HudGame& game, UnitCharacter&) {  // sooner than the panel could open for a hand
             game.Manager().OpenRecruitUnitsHQPanel(*game.Generator().locations.GetLocationWithPoint(HudGame::kHQ));
             game.Manager().hud.recruitPanel.PressRecruitUnit(UnitId::marine);
         }},
    };
    for (const auto& [what, armsTheDropFirst, spend] : spenders) {
        SCOPED_TRACE(what);
        HudGame game;
        UnitCharacter& otherCruiser = game.Spawn(UnitId::cruiser, {0, -2});
        // The ability bar needs a commander, and one of the purchases is an ability.
        game.Spawn(UnitId::tank, {0, 2}).SetCommander();
        // 450 - 350 leaves 100, too little for any of the three other purchases.
        game.SetCredits(450);  // enough for the missile, or for the other purchase
        if (armsTheDropFirst) game.Use("terranAbility1Button");
        // Counted after the ability is armed, so that only refusals from here on make the number
        // rise.
        const int refusals = game.TimesPlayed(Sound::notAvailableSound);
        game.SpawnSelected(UnitId::cruiser, {0, 0});
        game.Press("UnitInfo_ButtonCruiseMissile");
        spend(game, otherCruiser);
        // The purchase has to be tried before the launch. Once the missile is out and paid for, a
        // refusal would prove nothing about credits set aside.
        ASSERT_FALSE(game.Generator().units.HasAirUnitHere({0, 0})) << "the missile is out already";

        game.Wait(1);
        EXPECT_GT(game.TimesPlayed(Sound::notAvailableSound), refusals);
        EXPECT_TRUE(game.Generator().units.HasAirUnitHere({0, 0}));
        // 450 - 350: the missile alone was paid for.
        EXPECT_EQ(game.Player(0).currentCredits, 100);
    }
}

TEST(UnitPanel, AMissileCutShortByARestartCostsNothing) {
    HudGame game;
    game.SpawnSelected(UnitId::cruiser, {0, 0});
    game.SetCredits(350);
    game.Press("UnitInfo_ButtonCruiseMissile");
    game.Manager().flow.PressRestartMission();
    game.WaitForTurn();
    // A launch that outlived the restart would have taken its price by now.
    EXPECT_EQ(game.Player(0).currentCredits, 350);
    game.SpawnSelected(UnitId::cruiser, {0, 0});
    // Nor may the sum set aside for the lost missile linger, or these 350 credits would not be
    // enough for a new one.
    EXPECT_FALSE(game.Refuses("UnitInfo_ButtonCruiseMissile"));
}

TEST(UnitPanel, ATunnelerNeitherUnloadsBelowGroundNorSurfacesUnderAnotherUnit) {
    HudGame game({.faction = Faction::Bug});
    UnitCharacter& tunneler = game.Spawn(UnitId::bugSubAPC, {0, 0});
    game.SpawnAboard(UnitId::bugInfantry, tunneler);
    game.Select(tunneler);
    game.Use("UnitInfo_ButtonEnterSubterreanMode");
    // Going below ground takes time, and the tunneler counts as underground only after it.
    game.Wait(1.5);
    ASSERT_TRUE(tunneler.isUnderground);
    EXPECT_TRUE(game.Refuses("PressUnitOnTransport:0"));

    // With its action points restored, the tunneler can be kept down only by the unit that now
    // stands above it.
    tunneler.ResetActionPoints();
    game.Spawn(UnitId::bugSpiker, {0, 0});
    EXPECT_TRUE(game.Refuses("UnitInfo_ButtonEnterSubterreanMode"));
    EXPECT_TRUE(tunneler.isUnderground);
    // The pointer leaves the button and comes back, so that the tip is set anew with the words for
    // a unit below ground.
    game.Hover("PressDeselectUnit");
    game.Hover("UnitInfo_ButtonEnterSubterreanMode");
    EXPECT_EQ(game.TextOf("TooltipTitle"), "Surface");
}

TEST(UnitPanel, APassengersRowArmsAndDisarmsItsUnloading) {
    HudGame game;
    UnitCharacter& apc = game.Spawn(UnitId::terranAPC, {0, 0});
    // Row 0 holds a marine without moves, who cannot get off; row 1 holds a passenger who can.
    game.SpawnAboard(UnitId::marine, apc).NumberOfMoves = 0;
    UnitCharacter& fresh = game.SpawnAboard(UnitId::marineAT, apc);
    game.Select(apc);
    // A copy, to compare with the cells on offer after the unloading has been armed and disarmed.
    const auto ownRange = game.Board().moveCells;
    EXPECT_EQ(game.TextOf("UnitInfo_Transport"), "2/3");
    EXPECT_TRUE(game.Refuses("PressUnitOnTransport:0"));

    const auto unloadMarks = [&] {
        return std::array{game.Shows("PassengerUnload:0"), game.Shows("PassengerUnload:1")};
    };
    EXPECT_EQ(unloadMarks(), (std::array{false, false}));
    game.Use("PressUnitOnTransport:1");
    EXPECT_TRUE(game.Element<theme::Button>("PressUnitOnTransport:1").IsSelected());
    EXPECT_EQ(unloadMarks(), (std::array{false, true}));
    // The second press disarms the unloading, so the cells on offer must be those of the carrier's
    // own moves again.
    game.Use("PressUnitOnTransport:1");
    EXPECT_EQ(game.Board().moveCells, ownRange);
    EXPECT_EQ(unloadMarks(), (std::array{false, false}));

    game.Use("PressUnitOnTransport:1");
    game.Manager().RefreshUnitsInfoPanel();  // as after a fight nearby: the mark goes, the unloading stays armed
    game.RunFrames(1);
    EXPECT_EQ(unloadMarks(), (std::array{false, false}));
    // The click still unloads the passenger although the mark is gone, because the refresh did not
    // disarm it.
    game.ClickOn({1, 0});
    game.Wait(0.5);
    EXPECT_EQ(fresh.myPoint, (HexPoint{1, 0}));
    EXPECT_THAT(game.ControlsStartingWith("PressUnitOnTransport:"), ElementsAre("0"));
}

// A passenger's health number and its box both warn in green, orange or red.
TEST(UnitPanel, APassengersHealthIsColouredByHowMuchIsLeft) {
    HudGame game;
    UnitCharacter& apc = game.Spawn(UnitId::terranAPC, {0, 0});
    // The values stand on both sides of each border: 7 is still green, 6 and 4 are orange, and 3
    // is red.
    const std::pair<int, Color> healthAndColour[] = {
        {7, {0, 0.5f, 0}}, {6, {1, 0.5f, 0}}, {4, {1, 0.5f, 0}}, {3, {1, 0, 0}}};
    for (const auto& [health, colour] : healthAndColour) game.SpawnAboard(UnitId::marine, apc).currentHealth = health;
    game.Select(apc);
    for (int row = 0; row < std::ssize(healthAndColour); ++row) {
        const auto& text = game.Element<ui::Text>("PassengerHealth:" + std::to_string(row));
        EXPECT_EQ(text.GetText(), std::to_string(healthAndColour[row].first));
        EXPECT_EQ(text.color, healthAndColour[row].second) << "row " << row;
    }
}

TEST(UnitCycler, StepsRoundTheUnitsThatCanStillMove) {
    HudGame game;
    UnitCharacter& first = game.Spawn(UnitId::terranAPC, {0, 0});
    game.SpawnAboard(UnitId::marine, first);
    UnitCharacter& second = game.SpawnSelected(UnitId::marine, {1, 0});
    game.Spawn(UnitId::marine, {-1, 0}).NumberOfMoves = 0;
    UnitCharacter& third = game.Spawn(UnitId::tank, {0, 1});

    // The list holds first, second and third; the marine aboard and the one without moves are left
    // out. From the second, next leads to the third, next again wraps round to the first, and
    // previous wraps back to the third.
    for (const auto& [button, expected] : {std::pair{"PressNextAvailableUnit", &third},
                                           {"PressNextAvailableUnit", &first},
                                           {"PressPreviousAvailableUnit", &third}}) {
        game.Use(button);
        EXPECT_EQ(game.Selected(), expected);
    }

    // The cursor now lies beyond the shorter list.
    second.NumberOfMoves = third.NumberOfMoves = 0;
    game.Use("PressPreviousAvailableUnit");
    EXPECT_EQ(game.Selected(), &first);

    // With no unit left to step to, the press clears the selection instead of keeping the old one.
    first.NumberOfMoves = 0;
    game.Use("PressNextAvailableUnit");
    EXPECT_EQ(game.Selected(), nullptr);
}

}  // namespace
