// A whole match without panels, in which CPU players of every strength hold the map's seats.
#include "soak/delivered.h"
#include "soak/trial.h"
#include "support/played_rounds.h"

namespace {

constexpr int kRounds = 30;

// Rounds are counted, and spawners tick, when a human ends his turn. So one who does nothing else takes a spare seat,
// or the last one when there is none, and watches as an ally of the first player.
void SeatPlayers(TestMatch& match, int players, Dice& dice) {
    for (PlayerInfo& slot : match.slots) slot = {};
    const bool inTeams = players > 2 && dice.Range(0, 2) == 0;
    for (int number = 1; number <= players; ++number) {
        PlayerInfo& player = match.Seat(number, static_cast<Faction>(dice.Range(0, 2)));
        player.cpuDifficlty = static_cast<Difficulty>(dice.Range(0, 3));
        player.currentCredits = dice.RandomItem(std::array{500, 1000, 5000});
        player.team = inTeams ? 2 - number % 2 : 0;
    }
    PlayerInfo& watcher = match.Seat(kMaxPlayers, Faction::Terran);
    watcher.isHumanPlayer = true;
    watcher.team = match.slots[0].team = 1;
}

}  // namespace

void PlayCpuGame(int number, Tally& tally) {
    const std::vector<DeliveredFile> maps = DeliveredMaps();
    const std::string& path = maps[number % maps.size()].path;
    Dice dice(number);
    TestMatch match(1, number);
    match.settings.hasFogOfwar = dice.Range(0, 4) > 0;
    match.settings.unlimitedFuel = dice.Range(0, 2) == 0;
    match.settings.unlimitedAmmunition = dice.Range(0, 2) == 0;
    if (!match.LoadDelivered(path)) throw Fault(path + " does not load");
    SeatPlayers(match, match.generator.startPositions.GetNumberOfPlayerPos(), dice);
    match.Begin();

    for (int round = 1; round <= kRounds; ++round) {
        Heartbeat();
        if (const std::string fault = PlayRound(match); !fault.empty()) throw Fault(path + ", " + fault);
        ++tally["rounds"];
    }
    for (const PlayerInfo& player : match.slots) tally["units destroyed"] += player.losses;
}
