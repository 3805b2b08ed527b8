/*
 * Sends units across a small board and checks where they stop, what the way costs them and what
 * they meet there. A unit's cell changes at the start of each step, before the figure arrives, so
 * orders and hits given mid-walk act on the new cell. MoveTo serves ordinary orders and MoveNPCTo
 * those of a CPU player, and both report whether the order was taken up. Boarding, tunnelling,
 * swapping and jumping follow their own rules for cost and for occupied cells.
 */
#include "support/observed_match.h"

namespace {

using enum UnitId;
using Order = UnitCharacter::Order;
using testing::ElementsAre;

struct UnitMovement : testing::Test, ObservedMatch {
    // The clock runs only if the order is accepted, so a refused order fails at once.
    [[nodiscard]] bool Walk(UnitCharacter& unit, HexPoint goal) {
        return unit.MoveTo(goal) == Order::Moving && Finish(unit);
    }
};

TEST_F(UnitMovement, AWalkStopsBeforeTheStepItCannotPay) {
    // The three road cells cost 1 each, leaving 1 of the tank's 4 moves. The open cell at x = 4
    // costs more than that, so the walk ends on the road.
    for (int x = 1; x <= 3; ++x) Cell(x, 0).SetRoad();
    UnitCharacter& unit = AddUnit(tank, {0, 0}, 1);
    ASSERT_EQ(unit.MoveTo({4, 0}), Order::Moving);
    EXPECT_EQ(unit.myPoint, (HexPoint{1, 0}));  // already, while the figure is still gliding
    // Three steps at about 0.2 seconds each.
    EXPECT_NEAR(SecondsUntil([&] { return unit.canAction; }), 0.6f, 0.07f);
    EXPECT_EQ(unit.myPoint, (HexPoint{3, 0}));
    EXPECT_EQ(unit.NumberOfMoves, 1);
    // This is the tank's full tank of fuel, so walking burns none.
    EXPECT_EQ(unit.currentFuel, 55);
    EXPECT_EQ(TimesHeard(Sound::tank_moveSounds), 1);
}

TEST_F(UnitMovement, AnImpossibleOrderChangesNothingButLetsTheTurnGoOn) {
    Cell(1, 0).SetMountain();
    UnitCharacter& unit = AddUnit(marine, {0, 0}, 1);
    EXPECT_EQ(unit.MoveTo({1, 0}), Order::Refused);
    // A refusal must still release the turn, or play would wait for a walk that never starts.
    EXPECT_TRUE(unit.canPassToTheNextUnit && unit.NumberOfMoves == 2 && audio.played.empty());
}

TEST_F(UnitMovement, AFigureFacesItsWayAndOnlyGroundUnitsClimbHills) {
    Cell(-1, 1).SetHill(0);
    Cell(-1, 1).SetForest(0);
    // An aircraft and a ground unit may share a cell, so both can go to the same hill. They come
    // from different sides, which gives them different facings.
    UnitCharacter &soldier = AddUnit(marine, {0, 0}, 1), &flier = AddUnit(chopper, {-2, 1}, 1);
    ASSERT_TRUE(Walk(soldier, {-1, 1}) && Walk(flier, {-1, 1}));
    EXPECT_THAT((std::array{soldier.facingSide, soldier.facingDirection, flier.facingSide, flier.facingDirection}),
                ElementsAre(1, 1, 0, 0));
    // The hill lifts the marine 10 above the aircraft over the same cell.
    EXPECT_FLOAT_EQ(soldier.object.Position().y, 106);
    EXPECT_FLOAT_EQ(flier.object.Position().y, 96);
    EXPECT_EQ(TimesHeard(Sound::infantryMovingForestNormalSounds), 1);
}

TEST_F(UnitMovement, TwoWalksNeverEndOnOneCellButASwapPasses) {
    UnitCharacter &far = AddUnit(marine, {-2, 0}, 1), &near = AddUnit(marine, {1, 0}, 1);
    UnitCharacter& flier = AddUnit(chopper, {3, 0}, 1);
    // All three orders are given before any time passes, so each sees the goal still free. near
    // needs one step and takes it, far must notice this before its second step and stops at -1,
    // and flier may share the cell.
    for (UnitCharacter* unit : {&far, &near, &flier}) unit->MoveTo({0, 0});
    RunSeconds(1);
    EXPECT_THAT((std::array{far.myPoint, near.myPoint, flier.myPoint}),
                ElementsAre(HexPoint{-1, 0}, HexPoint{0, 0}, HexPoint{0, 0}));

    // The first swap heads for a cell its partner still holds. SwapTo has to allow that, or
    // neither of the two could start.
    far.SwapTo({0, 0});
    near.SwapTo({-1, 0});
    RunSeconds(1);
    EXPECT_THAT((std::array{far.myPoint, near.myPoint}), ElementsAre(HexPoint{0, 0}, HexPoint{-1, 0}));
}

// The turn can be ended while a unit is still under way, and the next human's may begin at once.
TEST_F(UnitMovement, AWalkThatOutlastsItsOwnersTurnStartsNoFight) {
    Seat(3, Faction::Bug).isHumanPlayer = true;
    UnitCharacter& soldier = AddUnit(marine, {0, 0}, 1);
    const UnitCharacter& bug = AddUnit(bugInfantry, {3, 0}, 3);
    ASSERT_EQ(soldier.MoveTo({2, 0}), Order::Moving);
    // Passes the turn to player 3 in mid-walk. The marine then arrives next to player 3's bug,
    // which must stay unhurt.
    generator.currentHumanPlayerIndexTurn = 3;
    ASSERT_TRUE(Finish(soldier));
    EXPECT_EQ(soldier.myPoint, (HexPoint{2, 0}));
    EXPECT_EQ(bug.currentHealth, bug.maxHealth);
}

TEST_F(UnitMovement, AUnitKilledOnTheWayWalksNoFurther) {
    UnitCharacter& soldier = AddUnit(marine, {0, 0}, 1);
    ASSERT_EQ(soldier.MoveTo({2, 0}), Order::Moving);
    soldier.GetHitByValue(99, true, false);
    RunSeconds(1);
    // The first step had already claimed this cell when the hit came, and the second must not
    // follow.
    EXPECT_EQ(soldier.myPoint, (HexPoint{1, 0}));
}

TEST_F(UnitMovement, OnlyACpuUnitStopsToCaptureWhatItPasses) {
    // The owner's number also serves as the row, which keeps the two walks and their cities apart.
    for (const int owner : {1, 2}) {
        AddLocation(LocationKind::TerranCity, {1, owner}, 0);
        UnitCharacter& unit = AddUnit(bugInfantry, {0, owner}, owner);
        ASSERT_TRUE(Walk(unit, {2, owner}));
        // The CPU's unit breaks off on the city and begins to capture, while the human's carries
        // on to the cell it was sent to.
        EXPECT_EQ(unit.myPoint.x, owner == 1 ? 2 : 1);
        EXPECT_EQ(unit.isCapturingLocation, owner == 2);
    }
}

TEST_F(UnitMovement, ACpuUnitSentToATakenCellStopsNextToItAndAttacks) {
    const UnitCharacter& target = AddUnit(marine, {3, 0}, 1);
    UnitCharacter& unit = AddUnit(bugInfantry, {0, 0}, 2);
    EXPECT_EQ(unit.MoveNPCTo({3, 0}), Order::Moving);
    ASSERT_TRUE(Finish(unit));
    EXPECT_EQ(unit.myPoint, (HexPoint{2, 0}));
    // bugInfantry does 5 to the marine's 10 once it stands beside it.
    EXPECT_EQ(target.currentHealth, 5);
}

TEST_F(UnitMovement, ACpuAircraftSentToItsOwnCellStaysAndStillLooksForATarget) {
    const UnitCharacter& target = AddUnit(marine, {1, 0}, 1);
    UnitCharacter& flier = AddUnit(bugFlyier, {0, 0}, 2);
    flier.currentTask = UnitCharacter::Task::Attack;
    // Moving is returned although the cell stays the same, because the search for a target still
    // has to run. It costs the neighbouring marine 4 of its 10 health.
    EXPECT_EQ(flier.MoveNPCTo({0, 0}), Order::Moving);
    ASSERT_TRUE(Finish(flier));
    EXPECT_EQ(flier.myPoint, (HexPoint{0, 0}));
    EXPECT_EQ(target.currentHealth, 6);
}

TEST_F(UnitMovement, AMineSparesOnlyItsOwnerAndAircraft) {
    // Players 1 and 3 become allies, so the last row shows that even an ally's mine goes off.
    slots[0].team = Seat(3, Faction::Terran).team = 1;
    constexpr struct {
        UnitId id;
        int minesOwner, damage;
    } kCases[] = {{marine, 1, 0}, {chopper, 2, 0}, {marine, 2, 8}, {bugBigTank, 3, 10}};
    // SetMine raises y before it is used, so the rows run from -1 to 2 and no walk meets another's
    // mine.
    int y = -2;
    for (const auto& [id, minesOwner, damage] : kCases) {
        Cell(1, ++y).SetMine("layer", minesOwner);
        UnitCharacter& unit = AddUnit(id, {0, y}, 1);
        ASSERT_TRUE(Walk(unit, {2, y}));
        EXPECT_EQ(unit.maxHealth - unit.currentHealth, damage);
        // A mine that goes off ends the walk on its cell and takes all remaining moves and
        // attacks. One that spares the unit stays in place for the next.
        EXPECT_EQ(unit.myPoint.x, damage ? 1 : 2);
        EXPECT_EQ(Cell(1, y).hasMine, damage == 0);
        EXPECT_TRUE(damage == 0 || unit.NumberOfMoves + unit.NumberOfAttacks == 0);
    }
    EXPECT_EQ(TimesHeard(Sound::mineExplosionSound), 2);
}

TEST_F(UnitMovement, APassengerBoardsRidesAndStepsOffWhenItCan) {
    UnitCharacter &apc = AddUnit(terranAPC, {0, 0}, 1), &soldier = AddUnit(marine, {-1, 0}, 1);
    soldier.EnterThisGroundTransport({0, 0});
    ASSERT_TRUE(Finish(soldier) && Walk(apc, {2, 0}));
    EXPECT_EQ(soldier.myPoint, apc.myPoint);
    EXPECT_FALSE(soldier.IsVisible() || soldier.badges.HealthDisplay.shown);
    EXPECT_EQ(apc.badges.TransportDisplay.Number(), 1);

    apc.DeployUnitFromTransport({3, 0});
    EXPECT_TRUE(soldier.isBeingTransported);  // boarding took its moves
    soldier.ResetActionPoints();
    // Only one passenger is aboard, so index 1 points past the end of the list, and the order must
    // do nothing.
    generator.selection.indexOfUnitInTransportToDeploy = 1;  // as chosen on a fuller transport
    apc.DeployUnitFromTransport({3, 0});
    EXPECT_TRUE(soldier.isBeingTransported);
    generator.selection.indexOfUnitInTransportToDeploy = 0;
    apc.DeployUnitFromTransport({3, 0});
    ASSERT_TRUE(Finish(soldier));
    EXPECT_EQ(generator.units.GetAnyUnitWithPoint({3, 0}), &soldier);
    // Stepping off costs one of the marine's two moves.
    EXPECT_TRUE(soldier.IsVisible() && soldier.NumberOfMoves == 1);
    EXPECT_EQ(apc.badges.TransportDisplay.Number(), 0);
}

// No type carries by air, but a map file may name a unit so.
TEST_F(UnitMovement, APassengerThatCannotStepOffAnAircraftStaysAboard) {
    Cell(1, 0).SetMountain();
    UnitCharacter &lifter = AddUnit(chopper, {0, 0}, 1), &soldier = AddUnit(marine, {0, 0}, 1);
    // The type and the passenger's link are set by hand, as no boarding order is given here. Both
    // the flag and the carrier's internal id are needed to tie the two together.
    lifter.UNIT_ID = airTransport;
    soldier.isBeingTransported = true;
    soldier.myTransport_ID_INTERNAL = lifter.UNIT_ID_INTERNAL;
    lifter.DeployUnitFromTransport({1, 0});
    EXPECT_TRUE(soldier.isBeingTransported);

    lifter.DeployUnitFromTransport({-1, 0});
    ASSERT_TRUE(Finish(soldier));
    EXPECT_FALSE(soldier.isBeingTransported);
    EXPECT_EQ(generator.units.GetAnyUnitWithPoint({-1, 0}), &soldier);
}

// A map may put a loaded carrier inside another.
TEST_F(UnitMovement, APassengersOwnPassengersRideAlongToo) {
    UnitCharacter &burrower = AddUnit(bugSubAPC, {0, 0}, 1), &apc = AddUnit(terranAPC, {0, 0}, 1);
    UnitCharacter& soldier = AddUnit(marine, {0, 0}, 1);
    apc.isBeingTransported = soldier.isBeingTransported = true;
    apc.myTransport_ID_INTERNAL = burrower.UNIT_ID_INTERNAL;
    soldier.myTransport_ID_INTERNAL = apc.UNIT_ID_INTERNAL;
    // On the surface bugSubAPC has a single move, so one step is all it can pay for. The marine is
    // tied only to the inner carrier, so its position has to be passed on through both.
    ASSERT_TRUE(Walk(burrower, {1, 0}));
    EXPECT_EQ(soldier.myPoint, (HexPoint{1, 0}));
}

TEST_F(UnitMovement, ATunnelerPassesUnderAllAndSurfacesWithAtMostOneMove) {
    Cell(1, 0).SetMountain();
    AddUnit(tank, {2, 0}, 2);
    UnitCharacter& unit = AddUnit(bugSubAPC, {0, 0}, 1);
    unit.EnterUndergroundMode();
    // Going under uses up the moves, so they are reset before the walk.
    EXPECT_EQ(unit.NumberOfMoves, 0);
    EXPECT_NEAR(SecondsUntil([&] { return unit.rig.object.Alpha() == 0.25f; }), 0.9f, 0.02f);
    unit.ResetActionPoints();
    ASSERT_TRUE(Walk(unit, {3, 0}));
    // The mountain and the tank's cell cost 1 each like any other: 5 - 3 = 2. Surfacing then cuts
    // this to 1.
    EXPECT_EQ(unit.NumberOfMoves, 2);
    unit.ExitUndergroundMode();
    EXPECT_EQ(unit.NumberOfMoves, 1);
    EXPECT_TRUE(generator.units.HasGroundUnitHere({3, 0}));
    RunSeconds(0.5f);
    EXPECT_EQ(unit.rig.object.Alpha(), 0.25f);  // it rises still faint, and is whole once up
    EXPECT_NEAR(SecondsUntil([&] { return unit.rig.object.Alpha() == 1; }), 0.5f, 0.02f);
}

TEST_F(UnitMovement, AJumpCostsOneMoveAndMayLandOnAMine) {
    UnitCharacter& unit = AddUnit(bugAntiInfantry, {0, 0}, 1);
    unit.JumpTo({3, 0});
    EXPECT_NEAR(SecondsUntil([&] { return unit.canAction; }), 0.6f, 0.04f);
    // Three cells cost one of four moves.
    EXPECT_THAT((std::array{unit.NumberOfMoves, unit.abilityCooldown}), ElementsAre(3, 2));
    EXPECT_EQ(unit.object.Position(), Cell(3, 0).Position());

    Cell(0, 0).SetMine("layer", 2);
    unit.JumpTo({0, 0});
    ASSERT_TRUE(Finish(unit));
    // The mine is laid once the unit has left, so only the landing can set it off. It takes 12 of
    // 14 health.
    EXPECT_EQ(unit.currentHealth, 2);
}

}  // namespace
