/*
 * Checks how a computer player's units choose a task and what they then do: fall back, defend,
 * attack, raid, resupply, ride in transports and operate them. Most tests set the task by hand and
 * call ExecuteTask, which keeps the random choice out of the result; the odds of AssignTasks are
 * sampled in a test of their own. After an action has settled, the unit must report that the next
 * one may go, even if it could do nothing. Tables use a Fresh board for each row, because one
 * action changes positions, health and credits.
 */
#include "rules/rules_fixture.h"

namespace {

using Task = UnitCharacter::Task;

struct CpuUnit : RulesTest {
    // Carries out one task to its end. The flag is checked here so that every order given this way
    // must finish, including those that lead nowhere.
    void Order(UnitCharacter& unit, Task task) {
        unit.currentTask = task;
        unit.ExecuteTask();
        Settle();
        EXPECT_TRUE(unit.canPassToTheNextUnit);
    }

    // Turns whole columns into water, both ends included, so Flood(3, 3) cuts the east off from
    // the west with a single column.
    void Flood(int fromX, int toX) {
        for (WalkableCell* cell : generator.cells) {
            if (cell->myPoint.x >= fromX && cell->myPoint.x <= toX) cell->SetWater();
        }
    }
};

}  // namespace

TEST_F(CpuUnit, PicksItsTaskWithTheOddsOfItsSituation) {
    using enum Difficulty;
    // At 4000 rolls the standard error is at most 0.8 points, so the tolerance of 2.5 is about
    // three of them.
    constexpr int kRolls = 4000;
    // Rows 4 and 5 show how the odds combine. With its location out of sight at 3 cells, a weak
    // tank splits 80 to 20 between falling back and attacking. At 2 cells a quarter of the rolls
    // go to raiding first, and the remaining 75 percent split the same way into 60 and 15.
    const struct {
        Difficulty difficulty;
        UnitId id;
        int health, distanceHome;  // a tank sees 2 cells far, a flyer 3
        std::vector<UnitId> seen;
        std::array<double, 4> percent;  // fall back, defend, attack, raid
    } rows[] = {
        {Hard, tank, 3, 1, {}, {0, 0, 0, 100}},
        {Easy, tank, 4, 2, {marine}, {0, 0, 75, 25}},
        {Easy, tank, 4, 3, {marine}, {0, 0, 100, 0}},
        {Easy, tank, 3, 2, {marine}, {60, 0, 15, 25}},
        {Easy, tank, 3, 3, {marine}, {80, 0, 20, 0}},
        {Easy, tank, 3, 4, {marine}, {0, 0, 100, 0}},
        {Easy, bugFlyier, 3, 1, {chopper}, {0, 0, 100, 0}},
        {Normal, tank, 9, 5, {chopper}, {0, 100, 0, 0}},
        {Normal, tank, 9, 5, {chopper, bomber}, {0, 0, 100, 0}},
        {Hard, tank, 9, 5, {chopper}, {0, 20, 80, 0}},
    };
    for (const auto& row : rows) {
        Fresh board;
        board.cpu.cpuDifficlty = row.difficulty;
        board.AddLocation(MineralDeposit, {row.distanceHome, 0}, 2);
        UnitCharacter& unit = board.AddUnit(row.id, {}, 2);
        unit.currentHealth = row.health;
        // The sightings are entered by hand, so the choice is tested apart from the search for
        // enemies.
        for (const UnitId id : row.seen) unit.listOfEnemyUnitsOnSight.push_back(&board.AddUnit(id, {0, 1}, 1));
        std::array<double, 4> percent{};
        for (int i = 0; i < kRolls; ++i) {
            unit.AssignTasks();
            // The four tasks are numbered from 1, hence the shift. A task of 0 would give an index
            // out of range, and at would throw.
            percent.at(static_cast<int>(unit.currentTask) - 1) += 100. / kRolls;
        }
        EXPECT_THAT(percent, testing::Pointwise(testing::DoubleNear(2.5), row.percent)) << "row " << &row - rows;
    }
}

TEST_F(CpuUnit, RaidsTheNearestForeignLocationAndOwnsItATurnAfterArriving) {
    // Players 2 and 3 are on one team, so the city at (0, 1) is an ally's and is passed over like
    // the unit's own at (-1, 0).
    cpu.team = Seat(3, Faction::Bug).team = 1;
    AddLocation(BugCity, {-1, 0}, 2);
    AddLocation(BugCity, {0, 1}, 3);
    AddLocation(TerranCity, {-5, 0}, 1);
    // Belongs to nobody and lies 4 cells away, one nearer than the enemy city.
    Location& deposit = AddLocation(MineralDeposit, {4, 0}, 0);
    UnitCharacter& raider = AddUnit(bugInfantry, {}, 2);
    ASSERT_TRUE(EndTurn());
    // The first turn covers three of the four cells.
    EXPECT_EQ(raider.myPoint, (HexPoint{3, 0}));
    ASSERT_TRUE(EndTurn());
    EXPECT_EQ(raider.myPoint, deposit.myPoint);
    // Standing on the deposit is not enough; it changes hands in the turn after arrival.
    EXPECT_EQ(deposit.belongToPlayer, 0);
    ASSERT_TRUE(EndTurn());
    EXPECT_EQ(deposit.belongToPlayer, 2);
}

TEST_F(CpuUnit, WhatATaskLeadsToDependsOnTargetsOrdersAndTheTutorial) {
    enum Situation { Usual, Holding, Tutorial, JustBought };
    // Holding keeps the unit on its cell but lets it strike a neighbour. The tutorial stops raids
    // from moving, though not a defender from going home. A unit just bought does nothing, even
    // with an enemy beside it.
    const struct {
        Task task;
        Situation situation;
        bool hasTarget;
        int endsAtX;  // home lies to the west, the prize to the east
        bool attacks;
    } rows[] = {
        {Task::FallBack, Usual, true, -3, false},   {Task::Defend, Usual, false, -3, false},
        {Task::Attack, Usual, true, 0, true},       {Task::Attack, Usual, false, 3, false},
        {Task::Raid, Usual, true, 3, false},        {Task::Attack, Holding, true, 0, true},
        {Task::Attack, Holding, false, 0, false},   {Task::Raid, Holding, true, 0, false},
        {Task::Raid, Tutorial, false, 0, false},    {Task::Raid, Tutorial, true, 0, true},
        {Task::Defend, Tutorial, false, -3, false}, {Task::Attack, JustBought, true, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        Fresh board;
        // The mission index stays at its default, which is the tutorial for these rows.
        if (row.situation == Tutorial) board.settings.currentTypeOfGame = GameMode::Campaign;
        board.AddLocation(BugCity, {-4, 0}, 2);
        board.AddLocation(TerranCity, {4, 0}, 1);
        UnitCharacter& unit = board.AddUnit(bugInfantry, {}, 2);
        // The target is either next to the unit or five cells off, beyond what it can strike from
        // where it ends.
        UnitCharacter& target = board.AddUnit(marine, {0, row.hasTarget ? 1 : 5}, 1);
        unit.isDefenseMode = row.situation == Holding;
        unit.justSpawned = row.situation == JustBought;
        unit.currentTask = row.task;
        unit.ExecuteTask();
        board.Settle();
        EXPECT_EQ(unit.myPoint, (HexPoint{row.endsAtX, 0}));
        EXPECT_EQ(target.currentHealth < 10, row.attacks);
        // The mark of a new unit is cleared by the action it sits out, so it can act next time.
        EXPECT_TRUE(unit.canPassToTheNextUnit && !unit.justSpawned);
    }
}

TEST_F(CpuUnit, ReloadingAndRefuellingTakeATurnEach) {
    AddLocation(TerranCity, {4, 0}, 1);
    UnitCharacter& gun = AddUnit(mechArtillery, {}, 2);
    gun.currentAmmo = gun.currentFuel = 0;
    // Both limits are switched on; otherwise the empty gun would not need to resupply.
    settings.unlimitedAmmunition = settings.unlimitedFuel = false;
    Order(gun, Task::Raid);
    // Ammunition comes first and takes the whole action: fuel is still 0 and the gun has not
    // moved.
    EXPECT_EQ((std::array{gun.currentAmmo, gun.currentFuel, gun.myPoint.x}), (std::array{10, 0, 0}));
    Order(gun, Task::Raid);
    // The second action fills the fuel to 40, again without a step.
    EXPECT_EQ((std::array{gun.currentAmmo, gun.currentFuel, gun.myPoint.x}), (std::array{10, 40, 0}));

    gun.currentAmmo = 0;
    // With unlimited ammunition an empty magazine no longer holds the gun back, and it drives two
    // cells.
    settings.unlimitedAmmunition = true;
    Order(gun, Task::Raid);
    EXPECT_EQ(gun.myPoint.x, 2);
}

TEST_F(CpuUnit, QueuesBehindUnitsInItsWayAndWandersWhenTheTerrainCutsItOff) {
    Flood(3, 3);
    // The road makes the only crossing over the flooded column.
    At({3, 0}).SetRoad();
    AddLocation(TerranCity, {5, 0}, 1);
    // A unit of the same player blocks the crossing. The route exists but is occupied, so the next
    // unit closes up to x = 2 and is marked as having found no good action.
    AddUnit(bugBigTank, {3, 0}, 2);
    UnitCharacter& unit = AddUnit(bugAntiInfantry, {}, 2);
    Order(unit, Task::Raid);
    EXPECT_EQ(unit.myPoint, (HexPoint{2, 0}));
    EXPECT_TRUE(unit.couldNotFindAGoodAction);

    // Without the bridge there is no route at all, and the unit takes a single step in some
    // direction.
    At({3, 0}).hasBridge = false;
    UnitCharacter& stranded = AddUnit(bugAntiInfantry, {-2, 0}, 2);
    Order(stranded, Task::Raid);
    EXPECT_EQ(HexDistance(stranded.myPoint, {-2, 0}), 1);
}

TEST_F(CpuUnit, AShipOnOpenWaterSailsForAnHQAndAnAircraftAboveItIsMended) {
    Flood(-5, 3);
    // The city lies 4 cells from the ship and the base 6, yet the ship sails for the base.
    AddLocation(TerranCity, {-1, 3}, 1);
    AddLocation(TerranBase, {4, 0}, 1);
    UnitCharacter &ship = AddUnit(bugBoat, {-2, 0}, 2), &flyer = AddUnit(bugFlyier, {-2, 0}, 2);
    flyer.currentHealth = 1;
    // The flyer acts while the ship is still beneath it. It gains 4 health and flies on to the
    // city in the same action.
    Order(flyer, Task::Raid);
    EXPECT_EQ(flyer.currentHealth, 5);
    EXPECT_EQ(flyer.myPoint, (HexPoint{-1, 3}));
    Order(ship, Task::Raid);
    // Three cells along the way to the base at x = 4.
    EXPECT_EQ(ship.myPoint, (HexPoint{1, 0}));
}

TEST_F(CpuUnit, LeavesAnAPCNearItsTargetAndABurrowerWhereItCanWalkThere) {
    // The APC sets its rider down at 2 cells from the target but not at 3. The burrower does so
    // even at 5, provided the rider can walk the rest.
    const struct {
        UnitId transport;
        int distance;
        bool isCutOff, leaves;
    } rows[] = {{terranAPC, 2, false, true},
                {terranAPC, 3, false, false},
                {bugSubAPC, 5, false, true},
                {bugSubAPC, 5, true, false}};
    for (const auto& row : rows) {
        Fresh board;
        // Mountains across the whole column x = 3 stand between the transport at 0 and the city at
        // 5.
        for (WalkableCell* cell : board.generator.cells) cell->isMountain = row.isCutOff && cell->myPoint.x == 3;
        board.AddLocation(TerranCity, {row.distance, 0}, 1);
        UnitCharacter& rider = board.AddUnit(marine, {}, 2);
        PutAboard(rider, board.AddUnit(row.transport, {}, 2));
        rider.ExecuteTask();
        board.Settle();
        EXPECT_EQ(rider.isBeingTransported, !row.leaves) << "row " << &row - rows;
        // The flag counts as a distance: a rider who leaves stands 1 cell from the origin, one who
        // stays is still at 0.
        EXPECT_EQ(HexDistance({}, rider.myPoint), row.leaves) << "row " << &row - rows;
        EXPECT_TRUE(rider.canPassToTheNextUnit);
    }
}

TEST_F(CpuUnit, InfantryWithoutARouteTakesALiftAndGetsOffAtOnceIfThatIsNearEnough) {
    // The flooded column cuts both marines off from the city in the east.
    Flood(1, 1);
    AddLocation(TerranCity, {4, 0}, 1);
    UnitCharacter &near = AddUnit(marine, {0, 0}, 2), &far = AddUnit(marine, {0, -3}, 2);
    // Right beside the far marine, but 6 cells from the city, so the passenger stays aboard.
    AddAirCarrier({1, -3}, 2);
    Order(far, Task::Raid);
    EXPECT_TRUE(far.isBeingTransported);

    // This city is only 2 cells from the second carrier, near enough to get off in the same action
    // that boarded it.
    AddLocation(TerranCity, {3, 0}, 1);
    AddAirCarrier({1, 0}, 2);
    Order(near, Task::Raid);
    EXPECT_FALSE(near.isBeingTransported);
    EXPECT_TRUE(near.IsVisible());
}

TEST_F(CpuUnit, TiesGoToACoinOnTheGroundAndToTheLaterLocationInTheAirOrAtHome) {
    // Both cities are 2 cells from the origin, one on either side, so only the rule for ties can
    // separate them.
    Location *first = &AddLocation(TerranCity, {2, 0}, 1), *second = &AddLocation(TerranCity, {-2, 0}, 1);
    const auto answers = [&](UnitId id, int owner, auto query) {
        const UnitCharacter& unit = AddUnit(id, {}, owner);
        std::set<Location*> found;
        // Forty tries make it all but certain that a coin shows both sides, so a set of one means
        // a fixed choice.
        for (int i = 0; i < 40; ++i) found.insert((generator.cpu.*query)(unit));
        return found;
    };
    EXPECT_EQ(answers(tank, 2, &CpuQueries::GetNearestBaseToRaid), (std::set{first, second}));
    EXPECT_EQ(answers(chopper, 2, &CpuQueries::GetNearestBaseToRaid), std::set{second});
    EXPECT_EQ(answers(tank, 1, &CpuQueries::GetNearestOwnedBaseToDefend), std::set{second});
    // For a ship neither city will do, and the query answers with a null pointer each time.
    EXPECT_EQ(answers(cruiser, 1, &CpuQueries::GetNearestOwnedBaseToDefend), std::set<Location*>{nullptr});
}

// No type ferries by air, but a map file can make any aircraft one.
TEST_F(CpuUnit, AnAirFerryWaitsBesideItsHQUntilItIsFullAndThenFliesItsLoadToTheTarget) {
    // An empty ferry flies to its base, or stays if it is already beside it; a full one heads for
    // the enemy city. Base and city are 8 cells apart, so a bound of 9 leaves that distance open.
    const struct {
        int fromX, passengers;
        int endsWithinOfHQ, endsWithinOfTarget;
    } rows[] = {{0, 0, 1, 9}, {-3, 0, 1, 9}, {0, 1, 9, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        Fresh board;
        const Location& hq = board.AddLocation(TerranBase, {-4, 0}, 2);
        const Location& target = board.AddLocation(TerranCity, {4, 0}, 1);
        UnitCharacter& ferry = board.AddAirCarrier({row.fromX, 0}, 2);
        ferry.UNIT_ID = airTransport;
        // With room for one, a single passenger fills it.
        ferry.transportWillTransportHowMany = 1;
        if (row.passengers) PutAboard(board.AddUnit(marine, ferry.myPoint, 2), ferry);
        ferry.currentTask = Task::Attack;
        ferry.ExecuteTask();
        board.Settle();
        EXPECT_TRUE(ferry.canPassToTheNextUnit);
        EXPECT_LE(HexDistance(ferry.myPoint, hq.myPoint), row.endsWithinOfHQ);
        EXPECT_LE(HexDistance(ferry.myPoint, target.myPoint), row.endsWithinOfTarget);
        EXPECT_EQ(ferry.isTransportingToAttack, row.passengers > 0);
        // Only the ferry that starts at -3, next to its base, may end where it began.
        EXPECT_EQ(ferry.myPoint.x == row.fromX, row.fromX == -3);
    }
}

TEST_F(CpuUnit, ASuperCarrierLaunchesAWingWhenItsDeckIsClearAndItCanPay) {
    // The last row shows that a Normal player launches without credits about a third of the time,
    // while an Easy one does not. That rate needs 3000 tries; the certain results need few.
    const struct {
        Difficulty difficulty;
        int credits;
        bool deckTaken;
        int tries;
        double percentLaunched;
    } rows[] = {{Difficulty::Easy, 1000, false, 30, 100},
                {Difficulty::Easy, 1000, true, 30, 0},
                {Difficulty::Easy, 0, false, 30, 0},
                {Difficulty::Normal, 0, false, 3000, 33.3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        int launched = 0;
        for (int i = 0; i < row.tries; ++i) {
            // A launch fills the deck and costs credits, so every try starts on a new board.
            Fresh board;
            // Seeding with the number of the try makes the rolls differ between tries and repeat
            // from run to run.
            board.generator.dice = Dice(i);
            board.cpu.cpuDifficlty = row.difficulty;
            board.cpu.currentCredits = row.credits;
            UnitCharacter& carrier = board.AddUnit(bugBoat, {}, 2);
            carrier.UNIT_ID = superCarrier;
            // Even an enemy's aircraft above the carrier keeps the deck closed.
            if (row.deckTaken) board.AddUnit(bugFlyier, {}, 1);
            const size_t before = board.generator.listOfUnitsCharacters.size();
            carrier.RecruitAirUnitFromAircraftCarrier();
            // No new entry in the list means no launch. Otherwise the wing is the last entry,
            // which is why it is read from the back.
            if (board.generator.listOfUnitsCharacters.size() == before) continue;
            ++launched;
            const UnitCharacter& wing = *board.generator.listOfUnitsCharacters.back();
            EXPECT_TRUE(IsOneOf(wing.UNIT_ID, bugArtillery, bugBigTank, bugFlyier));
            EXPECT_EQ((std::pair{wing.myPoint, wing.belongToPlayer}), (std::pair{carrier.myPoint, 2}));
            // The price is taken in full even from an empty account, which leaves the balance
            // below zero.
            EXPECT_EQ(board.cpu.currentCredits, row.credits - board.generator.prices.GetPrice(wing.UNIT_ID));
        }
        EXPECT_NEAR(100. * launched / row.tries, row.percentLaunched, 3);
    }
}
