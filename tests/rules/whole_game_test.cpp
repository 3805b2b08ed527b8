/*
 * Runs whole matches over many turns and looks for broken states rather than single rules.
 * ClickAbout gives the human's random orders, PlayRound then ends his turn and waits for the cpus,
 * and the board is checked after that. The clicks draw from a Dice of their own, apart from the
 * dice of the match, so the same seeds give the same run. Further tests compare replays, run a
 * match without a human and let a cpu beat an idle one.
 */
#include <gtest/gtest.h>

#include "support/played_rounds.h"
#include "support/skirmish.h"

namespace {

using Land = SkirmishPlan::Land;

// The name becomes part of the test's name through PrintTo, so it must be unique and hold only
// letters, digits and underscores.
struct Board {
    const char* name;
    SkirmishPlan plan;
};

void PrintTo(const Board& board, std::ostream* out) { *out << board.name; }

// Without spawners, pods and swarms, two units of one layer meet only where an aircraft is bought under another.
std::string FindStackedUnits(const MapGenerator& generator) {
    // The key is the cell, in the air or not, and underground or not. A tank and an aircraft over
    // cell 12 give (12, false, false) and (12, true, false) and do not clash, but a second tank
    // there does.
    std::set<std::tuple<int, bool, bool>> taken;
    for (const UnitCharacter* unit : generator.listOfUnitsCharacters) {
        // A passenger shares the cell of its transport, so it would be a false alarm.
        if (!unit->isUnitGroupActive || unit->isBeingTransported) continue;
        if (unit->IsAirUnit() && generator.access.HasPossibleBaseForNavalPoint(unit->myPoint)) continue;
        if (!taken.emplace(unit->numberInGrid, unit->IsAirUnit(), unit->isUnderground).second) return Describe(*unit);
    }
    return "";
}

// An impatient human: he picks a unit, clicks near it and takes any entry, without waiting for anything to finish.
void ClickAbout(TestMatch& match, Dice& hand) {
    MapGenerator& generator = match.generator;
    // Walks over a copy, because the orders given inside can change the list itself.
    for (UnitCharacter* unit : UnitList(generator.listOfUnitsCharacters)) {
        // Asked afresh for each unit, since the orders of earlier ones may have taken it out of
        // play.
        if (!unit->isUnitGroupActive || !unit->IsCurrentPlayers()) continue;
        generator.selection.DeselectPreviousSelectedCharacter();
        match.Click(unit->myPoint);
        for (int clicks = 0; clicks < 3; ++clicks) {
            const PointList& targets = generator.ranges.pointsOfPossibleTargets;
            // Without targets the click falls within 1, 2 and then 3 cells of the unit, so later
            // clicks can reach farther.
            match.Click(hand.RandomItem(targets.empty() ? FindPointsInRange(generator.grid, unit->myPoint, clicks + 1)
                                                        : targets));
            for (int entry = 0; entry < static_cast<int>(MenuEntry::Count); ++entry) {
                // The die is rolled only for entries on offer, and one roll value passes the entry
                // over. Later entries thus get a chance, and a click may end with none chosen.
                if (!generator.actionMenu.Offers(static_cast<MenuEntry>(entry)) || hand.Range(0, 4) == 0) continue;
                generator.actionMenu.Choose(static_cast<MenuEntry>(entry));
                break;
            }
            // Often too short for an order to finish, so the next click can land in the middle of
            // a move.
            match.RunFrames(hand.Range(1, 30));
        }
    }
}

class AnyBoard : public testing::TestWithParam<Board> {};

}  // namespace

TEST_P(AnyBoard, EveryCpuTurnEndsAndLeavesTheBoardSound) {
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(seed);
        SkirmishPlan plan = GetParam().plan;
        plan.seed = seed;
        Skirmish match(plan);
        Dice hand(seed);
        for (int round = 0; round < 8; ++round) {
            ClickAbout(match, hand);
            // The order matters: PlayRound returns only when the human is back and the units are
            // sound, and only then is the board searched for stacks.
            ASSERT_EQ(PlayRound(match), "");
            ASSERT_EQ(FindStackedUnits(match.generator), "");
        }
    }
}

// Each plan names just what differs from the defaults. Designated fields must keep the order of
// their declaration in SkirmishPlan.
INSTANTIATE_TEST_SUITE_P(WholeGame, AnyBoard,
                         testing::Values(Board{"InFog", {}}, Board{"InTheOpen", {.fog = false}},
                                         Board{"Islands", {.land = Land::Islands, .units = 21}},
                                         Board{"WalledInUnits", {.land = Land::WalledInUnits}},
                                         Board{"WalledInLocations", {.land = Land::WalledInLocations}},
                                         Board{"NoLocations", {.side = 5, .locationsEach = 0, .fog = false}},
                                         Board{"Teams", {.players = 4, .teams = 2}},
                                         Board{"EightPlayers", {.players = 8, .units = 24}},
                                         Board{"LimitedAmmunition", {.side = 5, .limitedAmmunition = true}},
                                         Board{"EmptyTanks", {.side = 5, .limitedFuel = true}}),
                         testing::PrintToStringParamName());

TEST(WholeGame, ASeedAndTheSameClicksReplayAMatchWhateverItLooksAndSoundsLike) {
    const auto play = [](std::uint64_t rulesSeed, std::uint64_t cosmeticSeed) {
        Skirmish match({});
        // Both dice are replaced before the first click. The board and the hand are the same in
        // each run, so only these seeds can make a difference.
        match.platform.dice = Dice(rulesSeed);
        match.platform.cosmeticDice = Dice(cosmeticSeed);
        Dice hand(1);
        std::string history;
        for (int round = 0; round < 5; ++round) {
            ClickAbout(match, hand);
            EXPECT_EQ(PlayRound(match), "");
            // Added up round by round, so runs that part and later meet again still differ.
            history += Snapshot(match.generator);
        }
        return history;
    };
    const std::string first = play(7, 1);
    EXPECT_EQ(play(7, 2), first);
    // Shows that the history does react to the rules dice; without this, an empty history would
    // pass the check above.
    EXPECT_NE(play(8, 1), first);
}

TEST(WholeGame, WithoutAHumanTheFramesRunOnUntilTheMatchIsStopped) {
    Skirmish match({.units = 3});
    match.slots[0].isHumanPlayer = false;
    match.generator.turns.ClickOn_NextTurn();
    ASSERT_TRUE(match.RunUntil([&] { return match.host.cpuTurns.size() == 6; }, 10'000));
    // Player 1 is on turn at the press, so the cpus start with 2, and he then plays as a cpu in
    // his place.
    EXPECT_EQ(match.host.cpuTurns, (std::vector{2, 3, 1, 2, 3, 1}));

    match.generator.StopMatch();
    // Time enough for a seventh turn to show up if the cycle were still running.
    match.RunSeconds(20);
    EXPECT_EQ(match.host.cpuTurns.size(), 6u);
}

TEST(WholeGame, ACpuPlayerDefeatsAHumanWhoOnlyEndsTurns) {
    TestMatch match;
    match.settings.hasFogOfwar = true;
    match.slots[1].currentCredits = 1000;
    ASSERT_TRUE(match.LoadDelivered("Maps/Between a Road"));
    match.Begin();
    // An empty answer also comes back when all 60 rounds pass without an end, so the defeat has to
    // be checked separately.
    EXPECT_EQ(PlayRounds(match, 60), "");
    EXPECT_GT(match.host.defeats, 0);
    EXPECT_EQ(match.host.victories, 0);
}
