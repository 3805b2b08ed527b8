// Every delivered map, played: the missions against the test player, the scenarios by CPU players alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "support/mission_player.h"
#include "support/test_match.h"

namespace {

// A fixed seed makes a failing match play out the same way when it is run again.
constexpr std::uint64_t kSeed = 1;

// Both ends of each series are included. The list is made while the tests are being registered,
// before any of them runs.
std::vector<int> MissionIds() {
    std::vector<int> ids;
    for (const MissionSeries& series : {kTutorials, kAllianceMissions, kCoalitionMissions}) {
        for (int id = series.firstId; id <= series.LastId(); ++id) ids.push_back(id);
    }
    return ids;
}

class EveryMission : public testing::TestWithParam<int> {
protected:
    // Ends a mission that neither side can finish: the loops stop once turn 41 begins, and the
    // outcome is then judged as it stands.
    static constexpr int kMostTurns = 40;

    TestMission mission{GetParam(), kSeed};
};

TEST_P(EveryMission, IsWonOnEasyByASteadyPlayer) {
    // These two guard the meaning of the result: a win without fog or against another difficulty
    // would say nothing about the mission on Easy.
    ASSERT_TRUE(mission.manager.settings.hasFogOfwar);
    ASSERT_EQ(mission.generator.players.Find(2)->cpuDifficlty, Difficulty::Easy);
    MissionPlayer player(mission);
    while (!mission.IsOver() && mission.Turn() <= kMostTurns) player.PlayTurn();
    EXPECT_EQ(mission.manager.outcome, Outcome::Victory) << "in turn " << mission.Turn();
    RecordProperty("turns", mission.Turn());
}

TEST_P(EveryMission, IsNotWonByWaiting) {
    while (!mission.IsOver() && mission.Turn() <= kMostTurns) mission.EndTurn();
    // Defeat and running out of turns are equally good here; only a victory without a single
    // action fails.
    EXPECT_NE(mission.manager.outcome, Outcome::Victory);
}

// The map's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Delivered, EveryMission, testing::ValuesIn(MissionIds()),
                         [](const auto& row) { return MissionOf(row.param).mapName; });

// True once every player has taken a place and has killed or lost a unit.
bool CpuPlayersExpandAndFight(const std::string& path) {
    constexpr int kMostRounds = 40;
    TestMatch match(6, kSeed);
    if (!match.LoadDelivered(path)) return false;
    const MapGenerator& generator = match.generator;
    // The number of start positions decides how many seats are filled, so the map must be loaded
    // first. Odd seats are Terran and even ones Bug.
    const int players = static_cast<int>(generator.listOfPlayerStartPos.size());
    for (int number = 1; number <= players; ++number) {
        PlayerInfo& player = match.Seat(number, number % 2 ? Faction::Terran : Faction::Bug);
        player.isHumanPlayer = false;
        player.cpuDifficlty = Difficulty::Hard;  // the others may dawdle until they are overrun
        player.currentCredits = 1000;
    }
    match.settings.hasFogOfwar = true;
    match.Begin();
    match.generator.turns.ClickOn_NextTurn();

    std::set<int> expanded, fought;
    // There are two limits. The count of CPU turns ends an undecided match, after 80 turns for two
    // players; the count of frames ends one in which turns no longer finish.
    for (int frame = 0; frame < 100'000 && std::ssize(match.host.cpuTurns) <= kMostRounds * players; ++frame) {
        match.scene.Step(0.5f);
        for (int number = 1; number <= players; ++number) {
            // The HQ is the first location a player owns, so more than one means that another was
            // taken. The sets remember this even if the place is lost again later.
            if (std::ranges::count(generator.listOfLocations, number, &Location::belongToPlayer) > 1)
                expanded.insert(number);
            if (const PlayerInfo& player = match.slots[number - 1]; player.kills + player.losses > 0)
                fought.insert(number);
        }
        if (std::ssize(expanded) == players && std::ssize(fought) == players) return true;
    }
    return false;
}

// What walking from one cell to another costs infantry, the cheapest way; kFar when it cannot.
int WalkingCost(const MapGenerator& generator, HexPoint from, HexPoint to) {
    // The caller compares with the same number, 1000, so the two must be changed together.
    constexpr int kFar = 1000;
    const Access& access = generator.access;
    const StepCost step = [&](HexPoint a, HexPoint b) {
        return access.GetCostFromCellToCellGroundUnit(a, b, false, false);
    };
    // The test allows occupied cells, so a unit in the way does not make a place count as out of
    // reach.
    const std::optional<HexPath> path =
        FindPath(generator.grid, from, to, access.Test(&Access::IsCellGroundUnitAccessibleButCanBeOccupied), step);
    if (!path) return kFar;
    int cost = 0;
    // Starts at 1 because the cell stood on costs nothing: a path of three cells has two steps.
    for (size_t i = 1; i < path->size(); ++i) cost += step((*path)[i - 1], (*path)[i]);
    return cost;
}

// Start positions may be swapped, and the CPU ferries nobody: so each start is an HQ and nothing more, every location
// can be walked to, the harbours share one sea, and the three nearest prizes cost every start alike.
TEST(EveryScenario, GivesEachStartAnHQAWayToEveryLocationAndAFairOpening) {
    constexpr int kFairness = 2;
    const std::set<std::string> unfairByDesign = {"Injustice", "Not Regular"};
    for (const auto& file : std::filesystem::directory_iterator(HEXBROOD_ASSETS "/Maps")) {
        const std::string name = file.path().filename().string();
        SCOPED_TRACE(name);
        TestMatch match;
        ASSERT_TRUE(match.LoadDelivered("Maps/" + name));
        const MapGenerator& generator = match.generator;
        EXPECT_TRUE(std::ranges::none_of(generator.listOfUnitsCharacters, &UnitCharacter::isUnitGroupActive));

        std::vector<const Location*> hqs, prizes;
        for (const PlayerStartPos* start : generator.listOfPlayerStartPos) {
            const Location* hq = generator.locations.GetLocationWithPoint(start->myPoint);
            ASSERT_TRUE(hq && hq->IsHQ()) << "start " << start->playerPositionNumber;
            hqs.push_back(hq);
        }
        for (const Location* location : generator.listOfLocations) {
            // No player may own a location before the game begins, the HQs included.
            EXPECT_EQ(location->belongToPlayer, 0);
            if (!Holds(hqs, location)) prizes.push_back(location);
        }

        const auto harbours = std::ranges::count_if(
            hqs, [&](const Location* hq) { return generator.units.HasNearbyWaterTile(hq->myPoint); });
        // Either no HQ lies at the water or all do, so no player alone has the use of ships.
        EXPECT_TRUE(harbours == 0 || harbours == std::ssize(hqs)) << harbours << " of the HQs touch water";
        std::vector<int> openings;
        for (const Location* hq : hqs) {
            for (const Location* location : generator.listOfLocations)
                EXPECT_LT(WalkingCost(generator, hq->myPoint, location->myPoint), 1000)
                    << "to " << location->numberInGrid;
            if (harbours > 0) {
                // Comparing each HQ with the first is enough: if all of them reach that one, they
                // lie on one sea.
                Reachability sea(generator.grid, hq->myPoint,
                                 generator.access.Test(&Access::IsCellNavalUnitAccessible));
                EXPECT_TRUE(sea.Reaches(hqs.front()->myPoint))
                    << "the HQ at " << hq->numberInGrid << " is on other water";
            }
            std::vector<int> costs;
            for (const Location* prize : prizes) costs.push_back(WalkingCost(generator, hq->myPoint, prize->myPoint));
            std::ranges::sort(costs);
            // Adds up the three cheapest prizes, so costs of 3, 4, 6 and 9 make an opening of 13.
            // On a map with fewer prizes it takes what there is.
            openings.push_back(std::accumulate(costs.begin(), costs.begin() + std::min<size_t>(3, costs.size()), 0));
        }
        const auto [cheapest, dearest] = std::ranges::minmax(openings);
        // Holds in both directions: the named maps must really differ by more than 2, so one that
        // has become fair has to leave the list.
        EXPECT_EQ(dearest - cheapest <= kFairness, !unfairByDesign.contains(name)) << testing::PrintToString(openings);
    }
}

TEST(EveryScenario, HasCpuPlayersExpandAndMeetInBattle) {
    int scenarios = 0;
    for (const auto& file : std::filesystem::directory_iterator(HEXBROOD_ASSETS "/Maps")) {
        EXPECT_TRUE(CpuPlayersExpandAndFight("Maps/" + file.path().filename().string())) << file.path().filename();
        ++scenarios;
    }
    // Without this count an empty folder would pass, as the loop would have nothing to check.
    EXPECT_EQ(scenarios, 25);
}

}  // namespace
