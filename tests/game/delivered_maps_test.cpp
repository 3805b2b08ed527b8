// Every delivered map, played: the missions against the test player, the scenarios by CPU players alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/mission_player.h"
#include "support/test_match.h"

namespace {

constexpr std::uint64_t kSeed = 1;

std::vector<int> MissionIds() {
    std::vector<int> ids;
    for (const MissionSeries& series : {kTutorials, kAllianceMissions, kCoalitionMissions}) {
        for (int id = series.firstId; id <= series.LastId(); ++id) ids.push_back(id);
    }
    return ids;
}

class EveryMission : public testing::TestWithParam<int> {
protected:
    static constexpr int kMostTurns = 40;

    TestMission mission{GetParam(), kSeed};
};

TEST_P(EveryMission, IsWonOnEasyByASteadyPlayer) {
    ASSERT_TRUE(mission.manager.settings.hasFogOfwar);
    ASSERT_EQ(mission.generator.players.Find(2)->cpuDifficlty, Difficulty::Easy);
    MissionPlayer player(mission);
    while (!mission.IsOver() && mission.Turn() <= kMostTurns) player.PlayTurn();
    EXPECT_EQ(mission.manager.outcome, Outcome::Victory) << "in turn " << mission.Turn();
    RecordProperty("turns", mission.Turn());
}

TEST_P(EveryMission, IsNotWonByWaiting) {
    while (!mission.IsOver() && mission.Turn() <= kMostTurns) mission.EndTurn();
    EXPECT_NE(mission.manager.outcome, Outcome::Victory);
}

INSTANTIATE_TEST_SUITE_P(Delivered, EveryMission, testing::ValuesIn(MissionIds()),
                         [](const auto& row) { return MissionOf(row.param).mapName; });

// True once every player has taken a place and has killed or lost a unit.
bool CpuPlayersExpandAndFight(const std::string& path) {
    constexpr int kMostRounds = 40;
    TestMatch match(6, kSeed);
    if (!match.LoadDelivered(path)) return false;
    const MapGenerator& generator = match.generator;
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
    for (int frame = 0; frame < 100'000 && std::ssize(match.host.cpuTurns) <= kMostRounds * players; ++frame) {
        match.scene.Step(0.5f);
        for (int number = 1; number <= players; ++number) {
            if (std::ranges::count(generator.listOfLocations, number, &Location::belongToPlayer) > 1)
                expanded.insert(number);
            if (const PlayerInfo& player = match.slots[number - 1]; player.kills + player.losses > 0)
                fought.insert(number);
        }
        if (std::ssize(expanded) == players && std::ssize(fought) == players) return true;
    }
    return false;
}

TEST(EveryScenario, HasCpuPlayersExpandAndMeetInBattle) {
    int scenarios = 0;
    for (const auto& file : std::filesystem::directory_iterator(HEXBROOD_ASSETS "/Maps")) {
        EXPECT_TRUE(CpuPlayersExpandAndFight("Maps/" + file.path().filename().string())) << file.path().filename();
        ++scenarios;
    }
    EXPECT_EQ(scenarios, 25);
}

}  // namespace
