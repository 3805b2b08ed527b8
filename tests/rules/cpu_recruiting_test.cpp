/*
 * Checks what a computer player's base buys, how often it buys and when it declines. A purchase
 * takes two steps, AssignTasks to choose and ExecuteTask to buy, and the tests read the choice
 * after the first or the credits and the new unit after both. The choices are random, so pools and
 * rates are measured over many draws. The fixture's base stands at the origin and belongs to
 * player 2; its cell must be free on the ground for anything to be bought.
 */
#include "rules/rules_fixture.h"

namespace {

using enum Difficulty;
using Ids = std::vector<int>;  // as map files number them

struct CpuRecruiting : RulesTest {
    // Past the opening turn, whose own rule is tested separately with the counter at 2.
    CpuRecruiting() { generator.turnCounter = 3; }

    // Each entry of the pool must be drawn equally often.
    template <class Draw>
    static void ExpectPool(const Ids& pool, Draw draw) {
        // The number of draws grows with the pool, so each entry is expected 500 times. Each draw
        // adds 1/500, and a type's total comes out near its number of entries.
        constexpr int kDrawsPerEntry = 500;
        std::map<int, double> drawn;
        for (size_t i = 0; i < pool.size() * kDrawsPerEntry; ++i)
            drawn[static_cast<int>(draw())] += 1. / kDrawsPerEntry;
        Ids found;
        // Rounding turns totals back into entries. For the pool 0, 0, 0, 1 there are 2000 draws;
        // type 0 comes up about 1500 times, which gives 3 and puts it in the list three times.
        for (const auto& [id, entries] : drawn) found.insert(found.end(), std::lround(entries), id);
        EXPECT_THAT(found, testing::UnorderedElementsAreArray(pool));
    }

    // Reads the choice without carrying it out, so a pool can be sampled thousands of times and no
    // unit enters the board.
    UnitId Pick() {
        hq.AssignTasks();
        return hq.possibleUnitToRecruit;
    }

    // The recruit is taken off the board again.
    std::optional<UnitId> Buy(int credits) {
        // Credits are set anew on every call, so earlier purchases do not affect later ones. An
        // empty result means that the base bought nothing.
        cpu.currentCredits = credits;
        hq.AssignTasks();
        hq.ExecuteTask();
        UnitCharacter* recruit = generator.units.GetAnyUnitWithPoint(hq.myPoint);
        if (!recruit) return std::nullopt;
        // Left in place, a ground unit would block the next purchase.
        recruit->isUnitGroupActive = false;
        recruit->canSpawn = true;
        return recruit->UNIT_ID;
    }

    Location& hq = AddLocation(BugBase, {}, 2);
};

}  // namespace

TEST_F(CpuRecruiting, ThePoolFollowsFactionDifficultyMoneyAndWater) {
    using enum Faction;
    // A repeated number is a weight: in the first row 4 stands three times among 18 entries and is
    // drawn one time in six. The first two rows differ only in the water, which adds the three 9s.
    const struct {
        Faction faction;
        Difficulty difficulty;
        int credits;
        bool water;
        Ids pool;
    } rows[] = {
        {Terran, Hard, 0, true, {0, 1, 2, 3, 3, 4, 4, 4, 5, 6, 6, 6, 7, 7, 8, 9, 9, 9}},
        {Terran, Hard, 0, false, {0, 1, 2, 3, 3, 4, 4, 4, 5, 6, 6, 6, 7, 7, 8}},
        {Terran, Normal, 0, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {Terran, Easy, 1351, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {Terran, Easy, 749, true, {0, 0, 0, 1}},
        {Bug, Hard, 0, true, {20, 22, 23, 23, 24, 24, 25, 25, 26, 27, 27, 28, 29}},
        {Bug, Hard, 0, false, {20, 22, 23, 24, 25, 26, 28, 29}},
        {Bug, Easy, 1351, true, {20, 22, 23, 24, 24, 25, 26, 27, 28, 29}},
        {Bug, Normal, 0, false, {20, 22, 23, 24, 25, 26, 28, 29}},
        {Bug, Easy, 749, false, {20, 20, 20, 20, 28}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        cpu.faction = row.faction;
        cpu.cpuDifficlty = row.difficulty;
        cpu.currentCredits = row.credits;
        // A river on a cell next to the base is what opens the choice of the types that need
        // water.
        At({1, 0}).hasRiver = row.water;
        ExpectPool(row.pool, [&] { return Pick(); });
    }
}

TEST_F(CpuRecruiting, AnEnemyInSightIsAnsweredWithItsCounter) {
    const struct {
        Ids enemies, terran, bug;
        bool water = false;
    } rows[] = {
        {{0, 1}, {0, 2, 3}, {20, 23, 29}},
        {{2, 22}, {1, 3, 4, 6}, {23, 24, 25}},
        {{3, 4, 5}, {3, 4, 6, 7}, {23, 24, 25, 26}},
        {{6}, {1, 6, 7, 8}, {25, 26, 24}},
        {{7, 8, 26}, {5, 7}, {24, 26}},
        {{9, 27}, {4}, {24}},
        {{9, 27}, {9}, {27}, true},
        {{20, 21}, {0, 2, 3}, {20, 23}},
        {{23, 29}, {3, 4, 6, 7}, {23, 24, 25}},
        {{24}, {4, 6, 3}, {23, 24, 25}},
        {{25}, {6}, {25}},
        {{28}, {0, 2, 3}, {20, 28, 23}},
        {{15}, {0}, {20}},
    };
    // Every enemy of a row must lead to the same two pools, one for each faction. The pair 9 and
    // 27 appears twice because its answer depends on water beside the base.
    for (const auto& row : rows) {
        At({1, 0}).hasRiver = row.water;
        for (const int enemy : row.enemies) {
            SCOPED_TRACE(enemy);
            // The list is replaced each time, so the base sees exactly one enemy.
            hq.listOfEnemyUnitsOnSight = {&AddUnit(static_cast<UnitId>(enemy), {2, 0}, 1)};
            cpu.faction = Faction::Terran;
            ExpectPool(row.terran, [&] { return Pick(); });
            cpu.faction = Faction::Bug;
            ExpectPool(row.bug, [&] { return Pick(); });
        }
    }
}

TEST_F(CpuRecruiting, HowOftenItBuysDependsOnDifficultyAndCredits) {
    // For a rate of one third, 1500 tries have a standard error of about 1.2 points, so the
    // tolerance of 3.5 leaves nearly three of them.
    constexpr int kTries = 1500;
    const struct {
        Difficulty difficulty;
        int credits;
        double percent;
    } rows[] = {{Easy, 0, 0},       {Easy, 749, 100},    {Easy, 1350, 25. / 3}, {Easy, 1351, 25},
                {Normal, 1750, 25}, {Normal, 1751, 100}, {Hard, 800, 100},      {Hard, 0, 100. / 3}};
    for (const auto& row : rows) {
        cpu.cpuDifficlty = row.difficulty;
        int bought = 0;
        for (int i = 0; i < kTries; ++i) bought += Buy(row.credits).has_value();
        EXPECT_NEAR(100. * bought / kTries, row.percent, 3.5) << "row " << &row - rows;
    }
}

TEST_F(CpuRecruiting, ItPaysThePriceButInTheCampaignOnlyKeepsToTheMissionsTypes) {
    // This enemy leaves a single type to choose, so the results below do not depend on chance.
    hq.listOfEnemyUnitsOnSight = {&AddUnit(bugBigTank, {2, 0}, 1)};
    EXPECT_EQ(Buy(799), std::nullopt);
    EXPECT_EQ(Buy(900), bugBigTank);
    // The price is 800: 799 credits were too few, and 900 leave 100.
    EXPECT_EQ(cpu.currentCredits, 100);

    settings.currentTypeOfGame = GameMode::Campaign;
    settings.indexOfMissionSelected = 4;
    // There is money enough, but mission 4 does not allow this type.
    EXPECT_EQ(Buy(900), std::nullopt);
    settings.indexOfMissionSelected = 8;
    EXPECT_EQ(Buy(900), bugBigTank);
    // Mission 8 allows the type, and the balance stays at 900: nothing is charged in the campaign.
    EXPECT_EQ(cpu.currentCredits, 900);

    // Each entry pairs mission numbers with the types they allow.
    const std::pair<Ids, Ids> limits[] = {{{4}, {20, 23}},
                                          {{5, 6}, {20, 23, 24, 28, 29}},
                                          {{7, 26}, {20, 23, 24, 26, 28, 29}},
                                          {{21, 22}, {0, 1, 2, 3}},
                                          {{23}, {0, 1, 2, 3, 4}},
                                          {{24}, {0, 1, 2, 3, 4, 5, 7}},
                                          {{25}, {0, 1, 2, 3, 4, 5, 6, 7}}};
    for (const auto& [missions, allowed] : limits) {
        for (const int mission : missions) {
            settings.indexOfMissionSelected = mission;
            // Runs through the whole order of recruits, so types that must be refused are checked
            // as well as those allowed.
            for (const UnitId id : kRecruitOrder)
                EXPECT_EQ(hq.CanRecruitThisUnit(id), Holds(allowed, static_cast<int>(id))) << "mission " << mission;
        }
    }
}

TEST_F(CpuRecruiting, AHardPlayerOpensOnCreditWithInfantryThatIdlesForATurn) {
    generator.turnCounter = 2;
    cpu.cpuDifficlty = Hard;
    // Gives the recruit somewhere to march, so that staying on the base's cell shows that it was
    // held back.
    AddLocation(TerranCity, {5, 0}, 1);
    ASSERT_TRUE(EndTurn());
    ASSERT_EQ(UnitsOf(2).size(), 1u) << "it blocks the second round";
    EXPECT_EQ(UnitsOf(2)[0]->UNIT_ID, bugInfantry);
    EXPECT_EQ(UnitsOf(2)[0]->myPoint, hq.myPoint);
    // The purchase takes the balance down to -100, and then 200 come in.
    EXPECT_EQ(cpu.currentCredits, -100 + 200);
}

TEST_F(CpuRecruiting, AnHQThatIsLeftDuringTheTurnBuysAUnitThatActsInTheNext) {
    AddLocation(TerranCity, {5, 0}, 1);
    // It stands on the base when the turn begins and has to move off before there is room to buy.
    AddUnit(bugInfantry, hq.myPoint, 2);
    cpu.currentCredits = 700;
    ASSERT_TRUE(EndTurn());
    ASSERT_EQ(UnitsOf(2).size(), 2u);
    // The second unit of this player is the new one. After one more turn it must have left the
    // base.
    UnitCharacter& recruit = *UnitsOf(2)[1];
    ASSERT_TRUE(EndTurn());
    EXPECT_NE(recruit.myPoint, hq.myPoint);
}

TEST_F(CpuRecruiting, AUnitOnTheGroundOfTheHQStopsThePurchaseButAnAircraftAboveItDoesNot) {
    cpu.cpuDifficlty = Hard;
    cpu.currentCredits = 5000;
    // The aircraft shares the cell but not the ground, so the purchase goes through and makes two
    // units.
    AddUnit(chopper, hq.myPoint, 2);
    hq.AssignTasks();
    hq.ExecuteTask();
    EXPECT_EQ(UnitsOf(2).size(), 2u);
    EXPECT_LT(cpu.currentCredits, 5000);

    // Clears the cell, so that the tank added next is the only thing in the way.
    for (UnitCharacter* unit : UnitsOf(2)) unit->isUnitGroupActive = false;
    AddUnit(bugBigTank, hq.myPoint, 2);
    const int credits = cpu.currentCredits;
    hq.AssignTasks();
    hq.ExecuteTask();
    EXPECT_EQ(UnitsOf(2).size(), 1u);
    EXPECT_EQ(cpu.currentCredits, credits);
}

// Nothing asks these yet.
TEST_F(CpuRecruiting, TheAirAndNavalPickersAnswerWhatTheySee) {
    // The enemies of a row share one pool for each faction, as in the test of counters above.
    const struct {
        Ids enemies, terran, bug;
    } rows[] = {
        {{9, 10, 11, 13, 23, 24, 25, 27}, {10}, {24}}, {{12, 26}, {10, 12}, {24, 26}}, {{0, 6}, {12, 9, 13}, {26, 23}}};
    for (const auto& row : rows) {
        for (const int enemy : row.enemies) {
            SCOPED_TRACE(enemy);
            const auto id = static_cast<UnitId>(enemy);
            ExpectPool(row.terran, [&] { return hq.GetPossibleUnitToRecruitAir(Faction::Terran, id); });
            ExpectPool(row.bug, [&] { return hq.GetPossibleUnitToRecruitAir(Faction::Bug, id); });
        }
    }
    ExpectPool({41}, [&] { return hq.GetPossibleUnitToRecruitNaval(Faction::Terran, destroyer); });
    // Repeats are weights here too: 40 comes up once in seven draws, 41 and 43 three times each.
    ExpectPool({40, 41, 41, 41, 43, 43, 43}, [&] { return hq.GetPossibleUnitToRecruitNaval(Faction::Bug, cruiser); });
}

// A turn that outlives its game finds the owner gone from the list: the base then plans and buys nothing.
TEST_F(CpuRecruiting, ABaseWhoseOwnerIsGoneBuysNothing) {
    // Player 0 owns nothing here, and no player 9 was seated.
    for (const int owner : {0, 9}) {
        hq.belongToPlayer = owner;
        // A purchase is already set as urgent, so it is not enough to plan nothing new: the old
        // order must not be carried out either.
        hq.currentTask = Location::Task::Buy;
        hq.taskPriority = Location::Priority::Now;
        hq.AssignTasks();
        hq.ExecuteTask();
        EXPECT_EQ(generator.units.GetAnyUnitWithPoint(hq.myPoint), nullptr) << owner;
    }
}
