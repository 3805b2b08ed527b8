/*
 * Plays small matches through the turn cycle and checks what ending a turn sets off: who comes
 * next, income, heals, captures, plague, the handover of the screen and the end of the game. The
 * tests place seats, units and locations, call Next or press the button themselves, then read the
 * outcome from the generator and from host, which records cpu turns, victories, defeats and the
 * camera target. Seats count from 1 and slots from 0. Player 1 is the human and player 2 the cpu
 * unless a test changes that, and owner 0 is nobody.
 */
#include "rules/rules_fixture.h"

namespace {

// EndOfGame is an alias of this fixture, so the tests of the ending get a suite name of their own
// with the same helpers.
struct Turns : RulesTest {
    PlayerInfo& SeatHuman(int number) {
        Seat(number, Faction::Terran).isHumanPlayer = true;
        return slots[number - 1];
    }

    // A failed assertion leaves only this helper, so the test body still runs on to its next line.
    void Next() { ASSERT_TRUE(EndTurn()); }

    // Bound once to the generator's own field, so it shows the new player after each turn.
    int& current = generator.currentHumanPlayerIndexTurn;
};

using EndOfGame = Turns;

}  // namespace

TEST_F(Turns, TheFirstHumanStartsAndOnlyPlayingCpusAreNumbered) {
    human.isHumanPlayer = false;
    cpu.WillPlay = false;
    SeatHuman(3);
    Seat(4, Faction::Bug);
    // Names go by slot, so Ada lands in slot 2, which is seat 3. The cpu numbers skip slot 1,
    // which sits out: slot 0 becomes CPU1 and slot 3 CPU2.
    generator.BeginMatch({"", "", "Ada"});
    EXPECT_EQ(current, 3);
    EXPECT_EQ((std::vector{slots[0].playerName, slots[2].playerName, slots[3].playerName}),
              (std::vector<std::string>{"CPU1", "Ada", "CPU2"}));
}

TEST_F(Turns, SlotsPlayInOrderAndTheCounterAndSmokeTickOncePerPass) {
    SeatHuman(4);
    Seat(5, Faction::Bug);
    At({}).SetSmokescreen();
    human.Cooldown(Ability::Swarm) = cpu.Cooldown(Ability::Swarm) = 3;
    // The seats play in the order 1, 2, 4, 5. This turn runs cpu 2 and stops at human 4 within the
    // same pass, so neither the counter nor the smoke moves.
    Next();
    EXPECT_EQ(host.cpuTurns, std::vector{2});
    EXPECT_EQ((std::array{current, generator.turnCounter, At({}).smokeScreenTime}), (std::array{4, 1, 3}));
    // Cpu 5 plays and the order wraps round to 1. That takes the counter from 1 to 2 and the smoke
    // from 3 to 2.
    Next();
    EXPECT_EQ(host.cpuTurns, (std::vector{2, 5}));
    EXPECT_EQ((std::array{current, generator.turnCounter, At({}).smokeScreenTime}), (std::array{1, 2, 2}));
    // Only the running cooldown drops, from 3 to 2. Those at zero stay there and do not go
    // negative.
    EXPECT_EQ(human.abilityCooldowns, (std::array{0, 0, 0, 2, 0, 0}));
    EXPECT_EQ(cpu.Cooldown(Ability::Swarm), 3);
}

TEST_F(Turns, InputIsClosedUntilTheBannerAndTheCounterWaitsForItsAnswer) {
    TurnCycle& turns = generator.turns;
    TurnCycle deaf(generator);
    // The host now answers to a cycle that does not run this match, so the real one waits until
    // the test sets canContinueStartingTurn by hand.
    host.turns = &deaf;
    AddLocation(TerranCity, {3, 0}, 1);
    generator.selection.SelectThisUnit(AddUnit(marine, {}, 1));
    turns.ClickOn_NextTurn();
    turns.ClickOn_NextTurn();
    EXPECT_FALSE(turns.CanDoAnyPlayerAction() || selected);
    Settle();
    // Input opens while the counter is still 1. The counter moves only on the frame after the
    // answer.
    EXPECT_TRUE(turns.CanDoAnyPlayerAction());
    EXPECT_EQ(generator.turnCounter, 1);
    turns.canContinueStartingTurn = true;
    RunFrames(1);
    EXPECT_EQ(generator.turnCounter, 2);
    EXPECT_EQ(human.currentCredits, 75) << "the second press is ignored";
}

TEST_F(Turns, OnlyACpuPlayerGetsTheBonusOfItsDifficulty) {
    AddLocation(TerranCity, {0, 0}, 1);
    AddLocation(MineralDeposit, {1, 0}, 1);
    AddLocation(TerranBase, {2, 0}, 1);
    AddLocation(BugCity, {3, 0}, 2);
    // One city pays the cpu 75 on Easy. Normal adds 37, half of that rounded down, and Hard adds
    // 74, twice the rounded half, which makes 149 and not 150.
    for (const auto& [difficulty, income] :
         {std::pair{Difficulty::Easy, 75}, {Difficulty::Normal, 112}, {Difficulty::Hard, 149}}) {
        // The human gets the same difficulty, which must leave his 325 untouched.
        human.cpuDifficlty = cpu.cpuDifficlty = difficulty;
        human.currentCredits = cpu.currentCredits = 0;
        Next();
        EXPECT_EQ(human.currentCredits, 325);
        EXPECT_EQ(cpu.currentCredits, income);
    }
}

TEST_F(Turns, HealsAddUpForAHumanAndACpuHealsOnlyItsGarrisons) {
    // A base heals 4 and a city heals the tank by 1 but the chopper by nothing. Level 5 adds 2 for
    // the human, 4 + 2 = 6, while the cpu stays at 4.
    const struct {
        UnitId id;
        LocationKind kind;
        int level, forHuman, forCpu;
    } rows[] = {{tank, TerranBase, 0, 4, 4}, {chopper, BugBase, 0, 4, 4},     {tank, BugCity, 0, 1, 1},
                {chopper, BugCity, 0, 0, 0}, {tank, MineralDeposit, 0, 0, 0}, {tank, TerranBase, 5, 6, 4}};
    for (const auto& row : rows) {
        Fresh board;
        UnitCharacter &own = board.AddUnit(row.id, {-5, 0}, 1), &other = board.AddUnit(row.id, {5, 0}, 2);
        for (UnitCharacter* unit : {&own, &other}) {
            board.AddLocation(row.kind, unit->myPoint, unit->belongToPlayer);
            unit->veterancyLevel = row.level;
            unit->currentHealth = 1;
            unit->isDefenseMode = true;
        }
        ASSERT_TRUE(board.EndTurn());
        EXPECT_EQ(own.currentHealth - 1, row.forHuman) << "row " << &row - rows;
        EXPECT_EQ(other.currentHealth - 1, row.forCpu) << "row " << &row - rows;
    }

    // A passenger heals too, here by 3, from 1 to 4.
    UnitCharacter& rider = AddUnit(marine, {}, 1);
    PutAboard(rider, AddUnit(terranAPC, {}, 1));
    rider.currentHealth = 1;
    Next();
    EXPECT_EQ(rider.currentHealth, 4);
}

TEST_F(Turns, SurfaceUnitsCaptureForeignLocationsByThemselvesWhenTheOptionIsOn) {
    human.team = Seat(3, Faction::Terran).team = 1;
    const auto occupy = [&](UnitId id, int x, int owner) {
        AddUnit(id, {x, 0}, 1).isUnderground = id == bugSubAPC;
        AddLocation(TerranCity, {x, 0}, owner);
    };
    const auto owners = [&] {
        std::vector<int> list;
        for (const Location* location : generator.listOfLocations) list.push_back(location->belongToPlayer);
        return list;
    };
    // The first two cities, nobody's and the enemy's, change hands. The third belongs to an ally,
    // and the last two lie under an aircraft and a unit below ground.
    occupy(marine, 0, 0);
    occupy(tank, 1, 2);
    occupy(marine, 2, 3);
    occupy(chopper, 3, 0);
    occupy(bugSubAPC, 4, 0);
    options.hasAutoCapture = false;
    Next();
    EXPECT_EQ(owners(), (std::vector{0, 2, 3, 0, 0}));
    options.hasAutoCapture = true;
    Next();
    EXPECT_EQ(owners(), (std::vector{1, 1, 3, 0, 0}));
}

TEST_F(Turns, AUnitThatThePlagueKillsNeitherHealsNorCaptures) {
    Location& city = AddLocation(TerranCity, {}, 0);
    UnitCharacter& unit = AddUnit(marine, {}, 1);
    // Level 5 would heal the marine and the capture under way would take the city, so either would
    // show if the plague did not strike first.
    unit.veterancyLevel = 5;
    unit.currentHealth = 1;
    unit.isCapturingLocation = true;
    unit.SetPlague(2);
    Next();
    EXPECT_EQ(unit.currentHealth, 0);
    EXPECT_EQ(city.belongToPlayer, 0);
}

TEST_F(Turns, TheScreenIsHandedOverOnlyBetweenEnemiesAndEachHumanGetsHisViewBack) {
    SeatHuman(2).team = human.team = 2;
    SeatHuman(3);
    // Player 1 leaves from this view. The loop moves the camera away after each turn, so these
    // numbers can come back only from what was kept for him.
    scene.camera.position = {100, 200};
    std::vector<bool> handedOver;
    for (int i = 0; i < 3; ++i) {
        Next();
        handedOver.push_back(generator.turns.PreviousHumanPlayerWasEnemy());
        scene.camera.position = {-50, 0};
    }
    // From 1 to 2 the screen stays among allies. From 2 to 3 and from 3 to 1 it passes to an
    // enemy.
    EXPECT_EQ(handedOver, (std::vector{false, true, true}));
    // The target's y is 35 more than that of the kept position, 200 + 35.
    EXPECT_EQ(host.cameraTarget, (Vec2{100, 235}));
}

// Allies see the same cells, but the moves badges are those of the human whose turn it is.
TEST_F(Turns, UnderFogAnAllyTakesOverTheMovesBadgesWithTheTurn) {
    settings.hasFogOfwar = true;
    SeatHuman(2).team = human.team = 1;
    const UnitCharacter &first = AddUnit(marine, {}, 1), &second = AddUnit(marine, {1, 0}, 2);
    Begin();
    ASSERT_TRUE(first.badges.MovesDisplay.shown);
    Next();
    EXPECT_EQ(current, 2);
    EXPECT_TRUE(second.IsVisible() && second.badges.MovesDisplay.shown);
    EXPECT_FALSE(first.badges.MovesDisplay.shown);
}

TEST_F(EndOfGame, ASideStandsWhileItHasAUnitOrAnHQ) {
    human.team = Seat(3, Faction::Terran).team = 1;
    Location &ownHQ = AddLocation(TerranBase, {-3, 0}, 1), &enemyHQ = AddLocation(BugBase, {3, 0}, 2);
    AddLocation(BugCity, {4, 0}, 2);
    AddLocation(TerranCity, {-4, 0}, 1);
    // Nobody's base and unit must not count for either side.
    AddLocation(BugBase, {0, 3}, 0);
    AddUnit(bugInfantry, {0, 4}, 0);
    UnitCharacter &ally = AddUnit(marine, {}, 3), &own = AddUnit(marine, {1, 0}, 1),
                  &enemy = AddUnit(marine, {2, 0}, 2);
    own.GetHitByValue(99, false, false);
    enemy.GetHitByValue(99, false, false);
    EXPECT_EQ(host.defeats + host.victories, 0);
    // The enemy still owns a city, but without a unit or an HQ that does not save him.
    enemyHQ.GetCaptured(ally);
    EXPECT_EQ(host.victories, 1);
    EXPECT_EQ(host.defeats, 0);
    ownHQ.GetCaptured(ally);
    EXPECT_EQ(host.defeats, 1) << "an ally does not keep him in the game";
}

TEST_F(EndOfGame, ComesWhenThePlagueTakesTheLastUnitOfEitherSide) {
    for (const int victim : {1, 2}) {
        Fresh board;
        // 3 - victim is the other player, 2 for 1 and 1 for 2. His tank keeps his side standing,
        // so just one outcome is possible.
        board.AddUnit(tank, {-5, 0}, 3 - victim);
        UnitCharacter& last = board.AddUnit(marine, {5, 0}, victim);
        last.currentHealth = 1;
        last.SetPlague(3 - victim);
        ASSERT_TRUE(board.EndTurn());
        EXPECT_EQ(board.host.defeats > 0, victim == 1);
        EXPECT_EQ(board.host.victories > 0, victim == 2);
    }
}

TEST_F(EndOfGame, VictoryWaitsForTheLastSpawnerAndComesWithIt) {
    AddUnit(marine, {-3, 0}, 1);
    // The spawner must exist before the last enemy falls, or that kill would end the game at once.
    // With a limit of 2 the first turn leaves the match open and the second brings the victory.
    SpawnerPoint& spawner = generator.spawners.Create(At({}));
    spawner.belongToPlayer = 1;
    spawner.spawn_limit = 2;
    AddUnit(bugInfantry, {5, 0}, 2).GetHitByValue(99, false, false);
    Next();
    EXPECT_EQ(host.victories, 0);
    Next();
    EXPECT_EQ(host.victories, 1);
}

TEST_F(Turns, ACpuPlayersUnitsActInListOrderOneAfterAnotherATenthOfASecondApart) {
    AddLocation(TerranCity, {-5, 0}, 0);
    AddUnit(marine, {-5, 5}, 1);
    const UnitList walkers{&AddUnit(bugInfantry, {4, 0}, 2), &AddUnit(bugInfantry, {3, 2}, 2),
                           &AddUnit(bugInfantry, {5, -2}, 2)};
    std::vector<int> started(walkers.size(), -1), finished(walkers.size(), -1);
    std::vector<HexPoint> from;
    for (const UnitCharacter* unit : walkers) from.push_back(unit->myPoint);
    generator.turns.ClickOn_NextTurn();
    for (int frame = 0; generator.turns.IsChangingTurn() && frame < 3600; ++frame) {
        RunFrames(1);
        for (size_t i = 0; i < walkers.size(); ++i) {
            if (started[i] < 0 && walkers[i]->myPoint != from[i]) started[i] = frame;
            // The flag counts only once the unit has left its cell, so one still set from earlier
            // is not taken for the end of the walk.
            if (started[i] >= 0 && finished[i] < 0 && walkers[i]->canPassToTheNextUnit) finished[i] = frame;
        }
    }
    EXPECT_EQ(started[0], 0);
    for (size_t i = 1; i < walkers.size(); ++i) {
        const float pause = static_cast<float>(started[i] - finished[i - 1]) * kFrameTime;
        // A unit that started but never finished still has -1 here and fails.
        EXPECT_GE(finished[i - 1], started[i - 1]);
        // The wait can end only on a frame, so 0.1 s may stretch by up to one frame. The middle of
        // that span, give or take half a frame, accepts 0.1 to 0.1 + kFrameTime, and 0.001 absorbs
        // rounding.
        EXPECT_NEAR(pause, 0.1f + kFrameTime / 2, kFrameTime / 2 + 0.001f) << "unit " << i;
    }
}
