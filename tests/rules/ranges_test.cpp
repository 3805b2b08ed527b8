/*
 * Checks which cells a unit may enter, target, repair, detect or set passengers down on, and which
 * cells and enemies a side sees in fog of war. The tests shape cells and place units by hand, call
 * the range or sight code, and then compare its point lists with the marks or tint left on the
 * cells. Markers looks at the lists and marks, while Fog switches the fog setting on before the
 * test body runs. In the fog tests Begin comes after the first units are placed, and a walk needs
 * Settle before its result can be read.
 */
#include "rules/rules_fixture.h"

namespace {

using Shape = void (*)(WalkableCell&);

void Plain(WalkableCell&) {}
void Road(WalkableCell& cell) { cell.SetRoad(); }
void Forest(WalkableCell& cell) { cell.SetForest(0); }
void Hill(WalkableCell& cell) { cell.SetHill(0); }
void Mountain(WalkableCell& cell) { cell.SetMountain(); }
void Water(WalkableCell& cell) { cell.SetWater(); }
void Smoke(WalkableCell& cell) { cell.SetSmokescreen(); }
void Hole(WalkableCell& cell) { cell.RemoveTile(); }

// The ground is laid before the road, so the road ends up on it. Each instance is still a plain
// function and fits a Shape in the tables.
template <Shape ground>
void RoadOn(WalkableCell& cell) {
    ground(cell);
    cell.SetRoad();
}

struct Markers : RulesTest {
    Ranges& ranges = generator.ranges;
};

struct Fog : RulesTest {
    Fog() { settings.hasFogOfwar = true; }

    // Only full red counts as lit; any darker tint is fog.
    bool IsLit(HexPoint point) const { return At(point).look.tint.r == 1; }
};

}  // namespace

TEST_F(Markers, EachClassPaysItsOwnPriceForACell) {
    // Zero stands for a cell that two moves do not open, so a price of 3 or more would read the
    // same.
    constexpr int kNever = 0;
    // A road cuts the tank's price on plain ground from 2 to 1 but changes nothing in forest or on
    // a hill. Over water it is a bridge: ground units cross for 1 and ships still pass.
    const struct {
        Shape shape;
        std::array<int, 5> costs;  // marine, tank, large bug, aircraft, ship
    } rows[] = {
        {Plain, {1, 2, 1, 1, kNever}},
        {Road, {1, 1, 1, 1, kNever}},
        {Forest, {1, 2, 2, 1, kNever}},
        {RoadOn<Forest>, {1, 2, 2, 1, kNever}},
        {Hill, {2, 2, 2, 1, kNever}},
        {RoadOn<Hill>, {2, 2, 2, 1, kNever}},
        {Mountain, {kNever, kNever, kNever, 1, kNever}},
        {Water, {kNever, kNever, kNever, 1, 1}},
        {RoadOn<Water>, {1, 1, 1, 1, 1}},
        {Hole, {kNever, kNever, kNever, kNever, kNever}},
    };
    // The price is the smallest number of moves that marks the neighbour. For a tank and plain
    // ground one move leaves {1, 0} unmarked and two mark it, which gives 2. Every call adds
    // another unit at the origin, which does no harm because the measured cell stays empty.
    const auto costFor = [&](UnitId id) {
        UnitCharacter& unit = AddUnit(id, {}, 1);
        for (const int moves : {1, 2}) {
            unit.NumberOfMoves = moves;
            ranges.SetPossibleMovePointsFrom(unit);
            if (At({1, 0}).look.hexPossiblePoint) return moves;
        }
        return kNever;
    };
    for (const auto& row : rows) {
        // Shapes are applied to the same cell row after row, so the last one has to go first or
        // its road would count in the next price.
        At({1, 0}).ResetValues();
        row.shape(At({1, 0}));
        const std::array costs{costFor(marine), costFor(tank), costFor(bugBigTank), costFor(chopper), costFor(cruiser)};
        // The loop variable refers into the array itself, so the difference of the two addresses
        // is the row's index. A copy instead of a reference would break this.
        EXPECT_EQ(costs, row.costs) << "row " << &row - rows;
    }
}

TEST_F(Markers, AUnitIsStoppedOnlyByItsOwnLayer) {
    AddUnit(marine, {1, 0}, 1);
    AddUnit(chopper, {0, 1}, 1);
    AddUnit(bugSubAPC, {-1, 1}, 1).isUnderground = true;
    At({-1, 0}).SetMountain();
    At({0, -1}).SetWater();
    AddLocation(BugBase, {1, -1}, 2);
    // This HQ lies under the marine placed above, so the cruiser meets one HQ that is free and one
    // that is taken.
    AddLocation(BugBase, {1, 0}, 2);
    const auto rangeOf = [&](UnitId id) {
        UnitCharacter& unit = AddUnit(id, {}, 1);
        unit.isUnderground = id == bugSubAPC;
        unit.NumberOfMoves = 1;
        ranges.SetPossibleMovePointsFrom(unit);
        return ranges.pointsOfPossibleMove;
    };
    // The marine loses {1, 0} to the other marine, {-1, 0} to the mountain and {0, -1} to the
    // water. The aircraft above {0, 1} and the burrowed unit below {-1, 1} do not stop it.
    EXPECT_EQ(rangeOf(marine), (Points{{0, 0}, {0, 1}, {-1, 1}, {1, -1}}));
    EXPECT_EQ(rangeOf(chopper), (Points{{0, 0}, {1, 0}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}));
    // Underground, mountain and water are no obstacle; only the other burrowed unit at {-1, 1} is
    // in the way.
    EXPECT_EQ(rangeOf(bugSubAPC), (Points{{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, -1}}));
    EXPECT_EQ(rangeOf(cruiser), (Points{{0, 0}, {0, -1}, {1, -1}})) << "a ship docks at any free HQ";
    // The unit's own cell is in the list of points but does not get the mark on the board.
    EXPECT_FALSE(At({}).look.hexPossiblePoint);
}

TEST_F(Markers, WithoutFuelOrMovesAUnitKeepsItsTargetsAndWithoutThoseItsTurnEnds) {
    UnitCharacter &dry = AddUnit(tank, {}, 1), &tired = AddUnit(marine, {0, 1}, 1), &far = AddUnit(marine, {-3, 0}, 1);
    AddUnit(bugInfantry, {1, 0}, 2);
    // The two at {0, 0} and {0, 1} both stand next to the enemy at {1, 0}, one out of fuel and one
    // out of moves. The third is four cells away, so it has neither moves nor a target.
    dry.currentFuel = tired.NumberOfMoves = far.NumberOfMoves = 0;
    for (UnitCharacter* unit : {&dry, &tired}) {
        ranges.SetPossibleMovePointsFrom(*unit);
        // At most the unit's own cell may remain, so an empty list passes too.
        EXPECT_LE(ranges.pointsOfPossibleMove.size(), 1u);
        EXPECT_EQ(ranges.pointsOfPossibleTargets, (Points{{1, 0}}));
        EXPECT_TRUE(unit->canAction);
    }
    ranges.SetPossibleMovePointsFrom(far);
    EXPECT_FALSE(far.canAction);
    // The mark was set for the unit before; a unit without targets must still wipe it.
    EXPECT_EQ(At({1, 0}).look.hexPossibleTargetPoint, CellLook::TargetMark::None);
}

TEST_F(Markers, TargetsNeedRangeAWeaponAndMostlyAClearLine) {
    // The shooter stands at x 0 and the target at x distance, so shapedAt 0 shapes the shooter's
    // own cell and shapedAt equal to distance the target's. A SAM three cells off loses a marine
    // in forest but hits one in forest next door, and a hill in between hides the marine but not
    // the chopper.
    const struct {
        UnitId shooter, target;
        int distance;
        Shape shape;
        int shapedAt;
        bool isTarget;
    } rows[] = {
        {mechArtillery, marine, 1, Plain, 1, false}, {mechArtillery, marine, 5, Mountain, 2, true},
        {bugArtillery, marine, 5, Plain, 1, false},  {mechSAM, marine, 3, Plain, 1, true},
        {mechSAM, marine, 3, Forest, 3, false},      {mechSAM, marine, 1, Forest, 1, true},
        {mechSAM, marine, 3, Hill, 1, false},        {mechSAM, marine, 3, Hill, 0, true},
        {mechSAM, chopper, 3, Hill, 1, true},        {mechSAM, chopper, 3, Smoke, 2, false},
        {mechSAM, chopper, 3, Mountain, 2, false},   {mechWalker, marine, 2, Forest, 1, false},
        {mechWalker, chopper, 1, Plain, 1, false},   {marine, chopper, 0, Plain, 1, true},
        {bomber, marine, 0, Plain, 1, true},         {bomber, marine, 1, Plain, 1, false},
        {bugRepair, marine, 1, Plain, 1, false},
    };
    for (const auto& row : rows) {
        Fresh board;
        row.shape(board.At({row.shapedAt, 0}));
        board.AddUnit(row.target, {row.distance, 0}, 2);
        // Selecting is what fills the target list, so the target has to be on the board before it.
        board.generator.selection.SelectThisUnit(board.AddUnit(row.shooter, {}, 1));
        // The bool compares as 0 or 1, so a row that expects a target wants exactly one.
        EXPECT_EQ(board.generator.ranges.pointsOfPossibleTargets.size(), row.isTarget) << "row " << &row - rows;
    }
}

TEST_F(Markers, RepairersOfferWoundedFriendsAndTheAPCOnlyTerranInfantry) {
    human.team = Seat(3, Faction::Terran).team = 1;
    // Each neighbour differs in one respect: own and wounded, an ally's, unhurt, an enemy's, and
    // an aircraft. The repairer takes the first two, the APC only the marine among them.
    AddUnit(tank, {1, 0}, 1).currentHealth = 1;
    AddUnit(marine, {0, 1}, 3).currentHealth = 1;
    AddUnit(marine, {-1, 1}, 1);
    AddUnit(marine, {-1, 0}, 2).currentHealth = 1;
    AddUnit(chopper, {0, -1}, 1).currentHealth = 1;
    ranges.SetPossibleTargetPointsFrom(AddUnit(bugRepair, {}, 1));
    EXPECT_EQ(ranges.pointsOfPossibleRepair, (Points{{1, 0}, {0, 1}}));
    ranges.SetPossibleTargetPointsFrom(AddUnit(terranAPC, {}, 1));
    EXPECT_EQ(ranges.pointsOfPossibleRepair, (Points{{0, 1}}));
}

TEST_F(Markers, ASwapNeedsMovesOnBothSidesAndSolidGround) {
    UnitCharacter &one = AddUnit(marine, {}, 1), &other = AddUnit(tank, {1, 0}, 1);
    const auto canSwap = [&] { return generator.access.TheseNeighboursCanSwap(one, other); };
    // The tank needs 2 moves to enter the plain cell at the origin and has 1. The road lowers that
    // to 1 and the swap is allowed.
    other.NumberOfMoves = 1;
    EXPECT_FALSE(canSwap());
    At({}).SetRoad();
    EXPECT_TRUE(canSwap());
    // By price the marine could cross this bridge for 1, yet the swap is refused: a road over
    // water is not solid ground.
    RoadOn<Water>(At({1, 0}));
    EXPECT_FALSE(canSwap());
}

TEST_F(Fog, CoverHidesItselfAndWhatLiesBehindItExceptNextDoor) {
    // Forest at 2 hides itself, so the walker sees up to 1. Forest at 1 is next door and still
    // seen, but all behind it is dark, which again gives 1. Cover under the watcher, at 0, costs
    // nothing.
    const struct {
        UnitId watcher;  // both see three cells far
        Shape shape;
        int shapedAt, seenUpTo;
    } rows[] = {
        {mechWalker, Plain, 2, 3}, {mechWalker, Forest, 2, 1},  {mechWalker, Forest, 1, 1}, {mechWalker, Hill, 3, 2},
        {mechWalker, Smoke, 2, 1}, {mechWalker, Hill, 0, 3},    {bugFlyier, Forest, 2, 3},  {bugFlyier, Hill, 1, 3},
        {bugFlyier, Smoke, 3, 2},  {bugFlyier, Mountain, 2, 1},
    };
    UnitCharacter* previous = nullptr;
    for (const auto& row : rows) {
        // All rows share one board, so the last watcher must die before the next is placed, or its
        // light would mix with the new one. The first row has no one to remove.
        if (previous) previous->GetHitByValue(99, false, false);
        EXPECT_FALSE(previous && IsLit({})) << "the dead see nothing";
        for (int x = 0; x < 6; ++x) At({x, 0}).ResetValues();
        row.shape(At({row.shapedAt, 0}));
        previous = &AddUnit(row.watcher, {}, 1);
        Begin();
        for (int x = 0; x < 6; ++x) EXPECT_EQ(IsLit({x, 0}), x <= row.seenUpTo) << "row " << &row - rows << " x " << x;
    }
}

TEST_F(Fog, AnEnemyIsShownUntilTheLastWatcherOfTheTeamLooksAway) {
    human.team = Seat(3, Faction::Terran).team = 1;
    UnitCharacter &own = AddUnit(marine, {-2, 0}, 1), &ally = AddUnit(marine, {2, 0}, 3);
    UnitCharacter& enemy = AddUnit(bugInfantry, {}, 2);
    Begin();
    // A marine sees two cells far. From {-4, 0} the enemy is four away, but the ally at {2, 0}
    // still has it; at {3, 0} the ally loses it too, until the enemy steps to {1, 0}.
    own.MoveTo({-4, 0});
    Settle();
    EXPECT_TRUE(enemy.IsVisible() && IsLit({}));
    ally.MoveTo({3, 0});
    Settle();
    EXPECT_FALSE(enemy.IsVisible() || IsLit({}));
    enemy.MoveNPCTo({1, 0});
    Settle();
    EXPECT_TRUE(enemy.IsVisible());
}

// Its own steps show it, but only a look of the viewing side clears the mark that it is out of sight.
TEST_F(Fog, AnEnemyWhoWalksIntoViewIsSilentAndShowsNoWoundUntilTheSideLooksAgain) {
    UnitCharacter &watcher = AddUnit(marine, {-1, 0}, 1), &enemy = AddUnit(bugInfantry, {2, 0}, 2);
    Begin();
    enemy.MoveNPCTo({1, 0});
    Settle();
    EXPECT_TRUE(enemy.IsVisible());
    EXPECT_EQ(TimesPlayed(Sound::bug_movingSopunds), 0);
    enemy.GetHitByValue(5, false, false);
    EXPECT_FALSE(enemy.BugUnitDamageEffect.IsShown());

    // The new cell is also two away from the enemy, so the step changes nothing about the
    // distance. It only makes the side look again, which brings up the wound.
    watcher.MoveTo({-1, 1});
    Settle();
    EXPECT_TRUE(enemy.IsVisible() && enemy.BugUnitDamageEffect.IsShown());
    EXPECT_FALSE(enemy.willSetOutOfSight);
}

TEST_F(Fog, AnHQSeesTwoCellsFarOtherLocationsOnlyThemselvesAndACapturedOneNothing) {
    Location& hq = AddLocation(TerranBase, {-3, 0}, 1);
    AddLocation(TerranCity, {3, 0}, 1);
    UnitCharacter &burrowed = AddUnit(bugSubAPC, {-1, 0}, 2), &raider = AddUnit(bugInfantry, {-3, 0}, 2);
    burrowed.isUnderground = true;
    Begin();
    EXPECT_TRUE(IsLit({-1, 0}) && IsLit({3, 0}) && raider.IsVisible());
    // The burrowed unit stands on {-1, 0}, a lit cell, and stays hidden all the same. The two dark
    // cells lie just past the HQ's two cells and just beside the city.
    EXPECT_FALSE(IsLit({0, 0}) || IsLit({2, 0}) || burrowed.IsVisible());
    hq.GetCaptured(raider);
    EXPECT_FALSE(IsLit({-1, 0}) || raider.IsVisible());
}

// Only a location that is on the board watches: its object switched off, it neither keeps nor lights a cell.
TEST_F(Fog, ASwitchedOffHQSeesNothing) {
    Location &hq = AddLocation(TerranBase, {-3, 0}, 1), &camp = AddLocation(TerranBase, {3, 0}, 1);
    UnitCharacter &lurker = AddUnit(bugInfantry, {-2, 0}, 2), &raider = AddUnit(bugInfantry, {2, 0}, 2);
    camp.object.SetActive(false);
    Begin();
    EXPECT_FALSE(IsLit({2, 0}) || raider.IsVisible());
    EXPECT_TRUE(IsLit({-2, 0}) && lurker.IsVisible());

    hq.object.SetActive(false);
    // Switching the object off does not take back the light it already gives; this call does, and
    // empties the HQ's list of cells.
    generator.sight.SetLineOfSightForThisLocation(hq);
    EXPECT_FALSE(IsLit({-2, 0}) || lurker.IsVisible());
    EXPECT_THAT(hq.pointsWithVisibility, testing::IsEmpty());
}

TEST_F(Fog, ArtilleryNeedsASpotter) {
    UnitCharacter &gun = AddUnit(mechArtillery, {-2, 0}, 1), &enemyGun = AddUnit(bugArtillery, {2, 0}, 2);
    Begin();
    EXPECT_EQ(generator.targets.ReturnEnemiesInReach(gun), UnitList{});
    EXPECT_EQ(generator.targets.ReturnEnemiesInReach(enemyGun), UnitList{});
    AddUnit(marine, {4, 0}, 1);
    // Called for its effect, not its result: the base is two cells from the gun, and its look
    // reports the gun to the CPU's side.
    generator.sight.ReturnEnemiesOnSight(AddLocation(BugBase, {-4, 0}, 2));
    EXPECT_EQ(generator.targets.ReturnEnemiesInReach(gun), UnitList{&enemyGun});
    EXPECT_THAT(generator.targets.ReturnEnemiesInReach(enemyGun), testing::Contains(&gun));

    UnitCharacter &otherGun = AddUnit(mechArtillery, {2, -4}, 1), &scout = AddUnit(bugInfantry, {3, -4}, 2);
    const auto canBeShelled = [&] { return Holds(generator.targets.ReturnEnemiesInReach(enemyGun), &otherGun); };
    generator.sight.ReturnEnemiesOnSight(scout);
    EXPECT_TRUE(canBeShelled());
    // Once the scout is far away, its next look must withdraw what it reported before, not just
    // add to it.
    scout.SetPoint({0, 5});
    generator.sight.ReturnEnemiesOnSight(scout);
    EXPECT_FALSE(canBeShelled());
}

TEST_F(Fog, RadarFindsHiddenAircraftInAClearLineEvenOneThatHasJustFlownOutOfSight) {
    UnitCharacter &radar = AddUnit(mechSAM, {}, 1), &leaving = AddUnit(bugFlyier, {3, 0}, 2);
    // The other three each miss one condition: this aircraft is in plain view, the next has the
    // mountain at {-2, 0} in its line, and the infantry does not fly.
    AddUnit(bugFlyier, {0, 2}, 2);
    AddUnit(bugFlyier, {-5, 0}, 2);
    AddUnit(bugInfantry, {0, -4}, 2);
    At({-2, 0}).SetMountain();
    Begin();
    radar.isRadar = true;  // only a map file can give a unit one
    leaving.MoveNPCTo({5, 0});
    Settle();
    generator.selection.SelectThisUnit(radar);
    EXPECT_EQ(generator.ranges.pointsOfPossibleRadarDetection, (Points{{5, 0}}));
    EXPECT_GT(TimesPlayed(Sound::radarDetectionSound), 0);
}

TEST_F(Fog, ACpuUnitNoticesANeighbourInCoverButALocationDoesNot) {
    At({1, 0}).SetHill(0);
    UnitCharacter &covered = AddUnit(marine, {1, 0}, 1), &open = AddUnit(marine, {-2, 0}, 1);
    AddUnit(marine, {2, 0}, 1);
    AddUnit(marine, {0, 1}, 0);
    EXPECT_EQ(generator.sight.ReturnEnemiesOnSight(AddLocation(BugCity, {}, 2)), UnitList{&open});
    // The aircraft notices the marine on the hill next door, but not the one at {2, 0} behind it,
    // though an aircraft lights cells beyond a hill in the table above. The marine of owner 0 is
    // nobody's enemy.
    EXPECT_EQ(generator.sight.ReturnEnemiesOnSight(AddUnit(bugFlyier, {}, 2)), (UnitList{&covered, &open}));
}

TEST_F(Fog, ANeutralUnitComesAndGoesWithTheFogButIsNobodysEnemy) {
    UnitCharacter &gun = AddUnit(mechSAM, {}, 1), &stray = AddUnit(bugInfantry, {2, 0}, 0);
    UnitCharacter &drifter = AddUnit(bugFlyier, {0, 2}, 0), &scout = AddUnit(bugInfantry, {2, -1}, 2);
    AddLocation(BugCity, {1, 0}, 0);
    Begin();
    EXPECT_TRUE(stray.IsVisible() && drifter.IsVisible());
    generator.selection.SelectThisUnit(gun);
    EXPECT_EQ(generator.ranges.pointsOfPossibleTargets, (Points{{2, -1}}));
    EXPECT_EQ(generator.sight.ReturnEnemiesOnSight(scout), UnitList{&gun});
    // The stray stands right beside this base and is still left out, and the gun is three cells
    // away, beyond its view.
    EXPECT_EQ(generator.sight.ReturnEnemiesOnSight(AddLocation(BugBase, {3, -1}, 2)), UnitList{});
    stray.MoveNPCTo({5, 0});
    Settle();
    EXPECT_FALSE(stray.IsVisible());
}

// An aircraft sets passengers down below itself too; a ground transport only beside itself, a hill included.
TEST_F(Markers, PassengersGetOffOntoFreeGroundAndFromTheAirNotUpAHill) {
    At({1, 0}).SetHill(0);
    At({0, 1}).SetForest(0);
    At({-1, 1}).SetMountain();
    AddUnit(marine, {-1, 0}, 2);
    // The deploy code takes no unit but reads the selected one, so it is set by hand here.
    selected = &AddAirCarrier({}, 1);
    ranges.SetPossiblePointsToDeployFromTransport();
    EXPECT_EQ(ranges.pointsOfPossibleMove, (Points{{0, 0}, {0, 1}, {0, -1}, {1, -1}}));
    EXPECT_TRUE(At({}).look.hexPossiblePoint);

    At({4, 0}).SetHill(0);
    selected = &AddUnit(terranAPC, {3, 0}, 1);
    ranges.SetPossiblePointsToDeployFromTransport();
    EXPECT_EQ(ranges.pointsOfPossibleMove, (Points{{4, 0}, {3, 1}, {2, 1}, {2, 0}, {3, -1}, {4, -1}}));
    EXPECT_FALSE(At({3, 0}).look.hexPossiblePoint);
}
