/*
 * Plays the game through clicks: a test places units, selects one, clicks a cell and checks either
 * what happened at once or which entries the menu offers. The order matters, since an entry acts
 * for the selected unit and the cell last clicked. MenuAfter clicks and reads the open menu,
 * Choose takes an entry and lets its action run out, and Pick adds a unit of player 1 and selects
 * it. Requests to recruit arrive at the host, which keeps the HQ they were made for.
 */
#include "rules/rules_fixture.h"

namespace {

using enum MenuEntry;
using Entries = std::set<MenuEntry>;

struct Clicks : RulesTest {
    // Besides Cancel, which every open menu must have unless it offers the move alone.
    Entries MenuAfter(HexPoint point) {
        Click(point);
        Entries entries;
        // Goes through the enum by number, so the entries must run from 0 without gaps and Count
        // must stay behind the last of them.
        for (int i = 0; i < static_cast<int>(Count); ++i) {
            if (menu.Offers(static_cast<MenuEntry>(i))) entries.insert(static_cast<MenuEntry>(i));
        }
        // Cancel is taken out here so that the tables need not list it. A closed menu offers
        // nothing, so it must not have Cancel either.
        const bool hasCancel = entries.erase(CancelAction) == 1;
        EXPECT_EQ(hasCancel, menu.IsShown() && entries != Entries{MoveToPlace});
        return entries;
    }

    void Choose(MenuEntry entry) {
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(menu.Offers(entry));
        menu.Choose(entry);
        Settle();
        EXPECT_FALSE(menu.IsShown());
    }

    UnitCharacter& Pick(UnitId id, HexPoint point = {}) {
        UnitCharacter& unit = AddUnit(id, point, 1);
        generator.selection.SelectThisUnit(unit);
        return unit;
    }

    ActionMenu& menu = generator.actionMenu;
};

// For tables: each row gets a board of its own.
struct FreshClicks : Clicks {
    void TestBody() override {}
};

}  // namespace

TEST_F(Clicks, WithNothingSelectedOnlyOwnUnitsAndEmptyOwnHQsAnswer) {
    Location& hq = AddLocation(TerranBase, {2, 0}, 1);
    AddLocation(TerranCity, {3, 0}, 1);
    AddLocation(BugBase, {4, 0}, 2);
    AddUnit(bugInfantry, {-2, 0}, 2);
    // The four clicks hit an empty cell, an own city, an enemy HQ and an enemy unit.
    for (const HexPoint point : Points{{0, 0}, {3, 0}, {4, 0}, {-2, 0}}) Click(point);
    EXPECT_FALSE(selected || host.recruitingAt);

    Click({2, 0});
    // Reads the request and clears it in one go, so the check below can only see a new one.
    EXPECT_EQ(std::exchange(host.recruitingAt, nullptr), &hq);

    UnitCharacter& guard = AddUnit(marine, {2, 0}, 1);
    Click({2, 0});
    // A unit on the HQ takes the click before the HQ does.
    EXPECT_EQ(selected, &guard);
    EXPECT_FALSE(host.recruitingAt);
}

TEST_F(Clicks, AnEmptyCellIsWalkedTowardAsFarAsTheMovesGo) {
    UnitCharacter& unit = Pick(marine);
    EXPECT_EQ(MenuAfter({4, 0}), Entries{});
    Settle();
    // A plain cell costs a marine 1 of its 2 moves, so it stops halfway to {4, 0}.
    EXPECT_EQ(unit.myPoint, (HexPoint{2, 0}));
    EXPECT_EQ(TimesPlayed(Sound::RadioMoveActionMaleSounds), 1);
}

TEST_F(Clicks, TheMenuOffersWhatTheTwoUnitsAllow) {
    // An empty set means that no menu is open. Swapping and boarding need a neighbour, so both are
    // gone at {2, 0}. Units of different layers can share a cell, hence MoveToPlace with a chopper
    // over a marine, while two of the same layer can only swap. An enemy in the unit's own layer
    // can be attacked but not moved onto.
    const struct {
        UnitId picked, other;
        int owner;
        HexPoint at;
        Entries entries;
    } rows[] = {
        {marine, tank, 1, {1, 0}, {SelectGroundUnit, SwapPosition}},
        {marine, tank, 1, {2, 0}, {SelectGroundUnit}},
        {marine, chopper, 1, {1, 0}, {SelectAirUnit, MoveToPlace}},
        {chopper, marine, 1, {1, 0}, {SelectGroundUnit, MoveToPlace}},
        {chopper, bomber, 1, {1, 0}, {SelectAirUnit, SwapPosition}},
        {marine, cruiser, 1, {1, 0}, {SelectNavalUnit}},
        {cruiser, cruiser, 1, {1, 0}, {SelectNavalUnit, SwapPosition}},
        {marine, terranAPC, 1, {1, 0}, {SelectGroundUnit, SwapPosition, EnterGroundUnit}},
        {marine, terranAPC, 1, {2, 0}, {SelectGroundUnit}},
        {tank, terranAPC, 1, {1, 0}, {SelectGroundUnit, SwapPosition}},
        {bugSpiker, bugSubAPC, 1, {1, 0}, {SelectGroundUnit, SwapPosition, EnterNavalUnit}},
        {bugBigTank, bugSubAPC, 1, {1, 0}, {SelectGroundUnit, SwapPosition}},
        {marine, bugInfantry, 2, {1, 0}, {AttackGroundUnit}},
        {chopper, bugInfantry, 2, {1, 0}, {AttackGroundUnit, MoveToPlace}},
        {marine, bugFlyier, 2, {1, 0}, {AttackAirUnit, MoveToPlace}},
        {chopper, bugFlyier, 2, {1, 0}, {AttackAirUnit}},
        {marine, bugFlyier, 2, {0, 0}, {AttackAirUnit, SelectGroundUnit}},
        {tank, bugFlyier, 2, {1, 0}, {}},
        {marine, bugInfantry, 2, {2, 0}, {}},
        {marine, bugInfantry, 0, {1, 0}, {}},
    };
    for (const auto& row : rows) {
        FreshClicks board;
        if (row.picked == cruiser) board.At({}).SetWater();
        if (row.other == cruiser) board.At(row.at).SetWater();
        // The other unit goes down first, because selecting works out the targets from what is on
        // the board.
        board.AddUnit(row.other, row.at, row.owner);
        board.Pick(row.picked);
        EXPECT_EQ(board.MenuAfter(row.at), row.entries) << "row " << &row - rows;
    }
}

TEST_F(Clicks, TheSelectEntriesPickTheUnitOfTheirLayer) {
    // Lies under the tank, so SelectGroundUnit has to tell the two apart.
    AddUnit(bugSubAPC, {2, 0}, 1).isUnderground = true;
    UnitCharacter &ground = AddUnit(tank, {2, 0}, 1), &air = AddUnit(chopper, {2, 0}, 1);
    UnitCharacter& ship = AddUnit(cruiser, {0, 2}, 1);
    Pick(marine);
    // The selection carries over: the marine makes the first click, the tank the second and the
    // chopper the third.
    for (const auto& [entry, unit] :
         {std::pair{SelectGroundUnit, &ground}, {SelectAirUnit, &air}, {SelectNavalUnit, &ship}}) {
        Click(unit->myPoint);
        Choose(entry);
        EXPECT_EQ(selected, unit);
    }
}

// The deselect button works while a menu is open, and the menu's entries act for the selected unit.
TEST_F(Clicks, DeselectingPutsTheMenuAway) {
    AddUnit(chopper, {1, 0}, 1);
    Pick(marine);
    EXPECT_EQ(MenuAfter({1, 0}), (Entries{SelectAirUnit, MoveToPlace}));
    generator.selection.DeselectPreviousSelectedCharacter();
    EXPECT_FALSE(menu.IsShown());
    // Hiding the menu is not enough: an entry still on offer could act with no unit selected.
    EXPECT_FALSE(menu.Offers(MoveToPlace));
}

TEST_F(Clicks, AnOwnHQOffersRecruitingOrTheWayThere) {
    Location& hq = AddLocation(TerranBase, {1, 0}, 1);
    UnitCharacter& unit = Pick(marine);
    EXPECT_EQ(MenuAfter({1, 0}), (Entries{SelectBase, MoveToPlace}));
    // Cancel must neither move the marine nor open recruiting. Each choice closes the menu, which
    // is why the HQ is clicked again before the next one.
    Choose(CancelAction);
    EXPECT_EQ(unit.myPoint, HexPoint{});
    EXPECT_FALSE(host.recruitingAt);

    Click({1, 0});
    Choose(SelectBase);
    EXPECT_EQ(host.recruitingAt, &hq);

    Click({1, 0});
    Choose(MoveToPlace);
    EXPECT_EQ(unit.myPoint, hq.myPoint);
}

TEST_F(Clicks, AUnitWithoutMovesMakesWayWithoutAMenu) {
    Location& hq = AddLocation(TerranBase, {-1, 0}, 1);
    UnitCharacter& next = AddUnit(marine, {1, 0}, 1);
    // The moves go after the selection, so the click has to go by what the unit has now.
    Pick(tank).NumberOfMoves = 0;
    EXPECT_EQ(MenuAfter({-1, 0}), Entries{});
    EXPECT_EQ(host.recruitingAt, &hq);
    EXPECT_EQ(MenuAfter({1, 0}), Entries{});
    EXPECT_EQ(selected, &next);
}

TEST_F(Clicks, ABurrowerThatCanActMovesAtOnceAndOneThatCannotIsOfferedAMoveThatRefuses) {
    UnitCharacter& burrower = Pick(bugSubAPC);
    burrower.isUnderground = true;
    burrower.canAction = false;
    EXPECT_EQ(MenuAfter({2, 0}), Entries{MoveToPlace});
    Choose(MoveToPlace);
    EXPECT_EQ(burrower.myPoint, (HexPoint{0, 0}));

    burrower.canAction = true;
    EXPECT_EQ(MenuAfter({2, 0}), Entries{});  // the move itself puts the menu away
    Settle();
    // Only that it moved matters here, not how far it got.
    EXPECT_NE(burrower.myPoint, (HexPoint{0, 0}));
}

// A unit that can act walks at once, so only one that cannot keeps such a menu on show.
TEST_F(Clicks, AMoveOntoABurrowedUnitIsOfferedAloneWithoutCancel) {
    for (const UnitId picked : {marine, chopper}) {
        SCOPED_TRACE(static_cast<int>(picked));
        FreshClicks board;
        board.AddUnit(bugSubAPC, {1, 0}, 1).isUnderground = true;
        board.Pick(picked).canAction = false;
        EXPECT_EQ(board.MenuAfter({1, 0}), Entries{MoveToPlace});
        // MenuAfter removes Cancel from the set it returns, so its absence is asked for directly.
        EXPECT_FALSE(board.menu.Offers(CancelAction));
    }
}

TEST_F(Clicks, SwappingChargesEachUnitForItsNewCell) {
    UnitCharacter &other = AddUnit(tank, {1, 0}, 1), &unit = Pick(marine);
    Click({1, 0});
    Choose(SwapPosition);
    EXPECT_EQ((Points{unit.myPoint, other.myPoint}), (Points{{1, 0}, {0, 0}}));
    // The marine pays 1 of its 2 moves for the tank's plain cell. The tank pays 2 for the marine's
    // cell and has 2 left of 4.
    EXPECT_EQ(unit.NumberOfMoves, 1);
    EXPECT_EQ(other.NumberOfMoves, 2);
}

// The burrowed unit comes first in the list, but the swap was offered with the one on the surface.
TEST_F(Clicks, ASwapTradesPlacesWithTheSurfaceUnitNotTheOneBelowIt) {
    UnitCharacter& below = AddUnit(bugSubAPC, {1, 0}, 1);
    below.isUnderground = true;
    UnitCharacter &other = AddUnit(tank, {1, 0}, 1), &unit = Pick(marine);
    Click({1, 0});
    Choose(SwapPosition);
    EXPECT_EQ((Points{unit.myPoint, other.myPoint, below.myPoint}), (Points{{1, 0}, {0, 0}, {1, 0}}));
}

TEST_F(Clicks, TheAttackEntriesHitTheirLayerAndNeedAmmunition) {
    settings.unlimitedAmmunition = false;
    UnitCharacter &ground = AddUnit(marine, {2, 0}, 2), &air = AddUnit(chopper, {2, 0}, 2);
    // Without defense the hit takes its full 9 from the chopper's 12.
    air.currentDefense = 0;
    UnitCharacter& unit = Pick(mechSAM);
    unit.currentAmmo = 0;
    Click({2, 0});
    // Goes straight to the menu, not through Choose, so nothing is asked here about the menu
    // closing after a refused shot.
    menu.Choose(AttackGroundUnit);
    Settle();
    EXPECT_EQ(TimesPlayed(Sound::outAmmoSound), 1);
    EXPECT_EQ(ground.currentHealth, 10);

    unit.currentAmmo = 1;
    Click({2, 0});
    Choose(AttackGroundUnit);
    EXPECT_EQ(ground.currentHealth, 10 - 3);
    EXPECT_EQ(MenuAfter({2, 0}), Entries{}) << "its attack is spent";

    // The first launcher has spent its attack, so a second one, also two cells from the target,
    // fires at the aircraft. The marine below must keep the 7 it has left.
    Pick(mechSAM, {0, 1});
    Click({2, 0});
    Choose(AttackAirUnit);
    EXPECT_EQ(air.currentHealth, 12 - 9);
    EXPECT_EQ(ground.currentHealth, 10 - 3);
}

TEST_F(Clicks, PassengersBoardByTheMenuAndLeaveOntoAMarkedCell) {
    UnitCharacter &apc = AddUnit(terranAPC, {1, 0}, 1), &burrower = AddUnit(bugSubAPC, {-2, 0}, 1);
    UnitCharacter& bug = Pick(bugSpiker, {-3, 0});
    Click(burrower.myPoint);
    Choose(EnterNavalUnit);
    EXPECT_EQ(generator.transports.GetUnitsOnTransport(burrower), UnitList{&bug});

    UnitCharacter &carrier = AddAirCarrier({-2, 3}, 1), &flier = Pick(marine, {-2, 4});
    Click(carrier.myPoint);
    Choose(EnterAirUnit);
    EXPECT_EQ(generator.transports.GetUnitsOnTransport(carrier), UnitList{&flier});

    UnitCharacter& rider = Pick(marine);
    Click(apc.myPoint);
    Choose(EnterGroundUnit);
    // Everything below needs the marine aboard, so the test stops here if it is not.
    ASSERT_EQ(generator.transports.GetUnitsOnTransport(apc), UnitList{&rider});

    ASSERT_TRUE(EndTurn());
    Click(apc.myPoint);
    At({1, 1}).SetMountain();
    // The mountain is next to the transport but unmarked, {3, 0} is too far away, and only {2, 0}
    // is a marked cell. The check at the top of each round proves that the refused clicks left the
    // marine aboard.
    for (const HexPoint exit : Points{{1, 1}, {3, 0}, {2, 0}}) {
        ASSERT_TRUE(rider.isBeingTransported);
        // Set anew for each round, so a click that ended the deploying does not spoil the next
        // one.
        generator.selection.isDeployingFromTransport = true;
        generator.ranges.SetPossiblePointsToDeployFromTransport();
        // Five of the six neighbours: the mountain is missing, and {0, 0} is free because the
        // marine left it when boarding.
        EXPECT_EQ(generator.ranges.pointsOfPossibleMove, (Points{{2, 0}, {0, 1}, {0, 0}, {1, -1}, {2, -1}}));
        Click(exit);
        Settle();
    }
    EXPECT_FALSE(rider.isBeingTransported);
    EXPECT_EQ((Points{rider.myPoint, apc.myPoint}), (Points{{2, 0}, {1, 0}}));
    EXPECT_EQ(selected, &apc);
}

TEST_F(Clicks, TheRepairEntryStaysOpenOverAnAllysUnit) {
    human.team = cpu.team = 1;
    UnitCharacter& patient = AddUnit(tank, {1, 0}, 2);
    patient.currentHealth = 5;
    Pick(bugRepair);
    EXPECT_EQ(MenuAfter({1, 0}), Entries{RepairUnit});
    // A few frames pass with the menu open, and the entry must still be there afterwards.
    RunFrames(5);
    Choose(RepairUnit);
    EXPECT_EQ(patient.currentHealth, 9);
}

TEST_F(Clicks, AJumpGoesOnlyToAMarkedCell) {
    At({1, 1}).SetMountain();
    AddUnit(marine, {-2, 0}, 2);
    UnitCharacter& jumper = Pick(bugAntiInfantry);
    // The marks are set once, before the loop, so the refused clicks must leave them in place for
    // the last one to work. Refused are a mountain, a cell with an enemy and one that is too far.
    generator.ranges.SetPointsOfPossiblePointsToJumpFrom(jumper);
    for (const HexPoint refused : Points{{1, 1}, {-2, 0}, {4, 0}}) {
        Click(refused);
        Settle();
        ASSERT_EQ(jumper.myPoint, HexPoint{});
    }
    Click({3, 0});
    Settle();
    EXPECT_EQ(jumper.myPoint, (HexPoint{3, 0}));
    EXPECT_EQ(jumper.NumberOfMoves, 3);
    EXPECT_FALSE(generator.ranges.IsJumpingMode());
}

TEST_F(Clicks, AUnitAnswersInTheVoiceOfItsOwnersFaction) {
    const auto expectVoice = [&](UnitId id, Sound voice) {
        audio.played.clear();
        UnitCharacter& unit = Pick(id);
        EXPECT_EQ(TimesPlayed(voice), 1) << NameOf(voice);
        // Clears the origin for the next unit, which is picked on the same cell.
        unit.SetPoint({-5, 0});
    };
    expectVoice(marine, Sound::RadioSelectMaleSounds);
    // With an enemy next to the origin, the same marine answers with another set of clips.
    AddUnit(bugInfantry, {1, 0}, 2);
    expectVoice(marine, Sound::RadioSelectWithEnemiesOnSightMaleSounds);
    expectVoice(guidedMissile, Sound::GuidedMissileSelect);
    audio.played.clear();
    // The transport picks one of two voices by chance, about ten times each in twenty, so asking
    // for four of each leaves wide room.
    for (int i = 0; i < 20; ++i) Pick(terranAPC, {-4, 0});
    EXPECT_GT(TimesPlayed(Sound::RadioSelectTransportSound), 3) << "as often as not";
    EXPECT_GT(TimesPlayed(Sound::RadioSelectMaleSounds), 3);
    human.faction = Faction::Bug;
    expectVoice(bugInfantry, Sound::bug_select_infantrySounds);
    expectVoice(bugArtillery, Sound::bug_select_artillerySounds);
    expectVoice(bugFlyier, Sound::bug_select_flySounds);
    // Even a marine speaks as a bug here, so the faction of the owner decides, not the type of the
    // unit.
    expectVoice(marine, Sound::bug_select_otherBugsSounds);
}
