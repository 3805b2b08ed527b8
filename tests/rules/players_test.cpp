/*
 * Checks the player slots by writing their fields directly and then calling the code that reads
 * them: naming, the starting human, cooldowns and reset, enemies on sight, teams and a CPU's wish
 * for airlift. Slots count from 0 but players from 1, so slots[0] is player 1 and slots[1] the
 * owner passed to AddUnit as 2.
 */
#include <cctype>

#include "support/observed_match.h"

namespace {

using testing::ElementsAre;

struct Players : testing::Test, ObservedMatch {
    // Seats slots 1 to 4 as given: 'H' a human, 'C' a CPU, lower case for one that sits this game out.
    void SeatAs(std::string_view seats) {
        for (size_t i = 0; i < seats.size(); ++i) {
            // Case and letter are read apart, so 'c' gives a CPU that does not play and 'h' a
            // human that does not.
            slots[i].WillPlay = std::isupper(seats[i]);
            slots[i].isHumanPlayer = std::toupper(seats[i]) == 'H';
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < 4; ++i) names.push_back(slots[i].playerName);
        return names;
    }
};

TEST_F(Players, CpusAreCountedInSlotOrderAndTheFirstPlayingHumanBegins) {
    SeatAs("ChHC");
    generator.players.SetPlayersNames({"Ann", "Bob", "Cy", "Di"});
    // Names go by slot, so Cy is the third name for the third slot, while CPUs have a count of
    // their own and the slot that sits out stays "player".
    EXPECT_THAT(Names(), ElementsAre("CPU1", "player", "Cy", "CPU2"));
    generator.players.SetFirstPlayerStarting();
    EXPECT_EQ(generator.currentHumanPlayerIndexTurn, 3);

    SeatAs("CcCC");
    // No human plays now, so the index must stay as it is; 2 differs from the 3 that the first
    // half left behind.
    generator.currentHumanPlayerIndexTurn = 2;
    generator.players.SetFirstPlayerStarting();
    EXPECT_EQ(generator.currentHumanPlayerIndexTurn, 2);
}

TEST_F(Players, AResetKeepsTheMoneyAndTheScoreAndCooldownsStopAtZero) {
    PlayerInfo& player = slots[0];
    player.currentCredits = 1500;
    player.kills = 4;
    player.team = 3;
    player.Cooldown(Ability::OrbitalBombing) = 3;
    player.NextTurnForAbilities();
    EXPECT_THAT(player.abilityCooldowns, ElementsAre(0, 0, 2, 0, 0, 0));

    player.ResetPlayerInfo();
    EXPECT_TRUE(!player.WillPlay && player.isHumanPlayer && player.playerName == "player");
    EXPECT_THAT((std::array{player.currentCredits, player.kills, player.team, player.startingPos, player.currentColor}),
                ElementsAre(1500, 4, 0, 0, 0));
    EXPECT_THAT(player.abilityCooldowns, testing::Each(0));
}

TEST_F(Players, AnEnemySeenTwiceIsListedOnce) {
    UnitCharacter& first = AddUnit(UnitId::tank, {0, 0}, 2);
    UnitCharacter& second = AddUnit(UnitId::marine, {1, 0}, 2);
    slots[0].SetListOfEnemyUnitsOnSight({&second, &first});
    // The reversed order tells the outcomes apart: a replaced list would read first, second, and
    // blind appending would give four entries.
    slots[0].SetListOfEnemyUnitsOnSight({&first, &second});
    EXPECT_THAT(slots[0].listOfEnemyUnitsOnSight, ElementsAre(&second, &first));
}

TEST_F(Players, OnlyANonzeroTeamMakesFriends) {
    const UnitCharacter& theirs = AddUnit(UnitId::tank, {0, 0}, 2);
    const UnitCharacter& nobodys = AddUnit(UnitId::tank, {1, 0}, 0);
    EXPECT_TRUE(generator.players.IsEnemyOfPlayer(1, theirs));
    EXPECT_FALSE(generator.players.ShareTeam(1, 1));
    slots[0].team = slots[1].team = 3;
    EXPECT_FALSE(generator.players.IsEnemyOfPlayer(1, theirs));
    EXPECT_TRUE(generator.players.ShareTeam(1, 1));
    EXPECT_FALSE(generator.players.IsEnemyOfPlayer(1, nobodys));
    EXPECT_FALSE(generator.players.ShareTeam(1, 9));
}

TEST_F(Players, ACpuWantsAnAirliftWhenHalfItsArmyIsStuckAndItHasFewLifts) {
    // One stuck unit out of three is enough, so the half is rounded down. Rows three and four
    // differ only in one lift, and that alone ends the wish.
    constexpr struct {
        int ground, stuck, hqs, lifts;
        bool wanted;
    } kCases[] = {
        {2, 2, 1, 0, false}, {3, 0, 1, 0, false}, {3, 1, 0, 0, true}, {3, 1, 0, 1, false}, {4, 2, 1, 3, true}};
    PlayerInfo& cpu = slots[1];
    for (const auto& [ground, stuck, hqs, lifts, wanted] : kCases) {
        generator.builder.BuildGrid(6);
        RunFrames(2);
        cpu.listOfUnits.clear();
        cpu.listOfBases.clear();
        for (int i = 0; i < ground + lifts; ++i) {
            UnitCharacter& unit = AddUnit(i < ground ? UnitId::bugInfantry : UnitId::bugFlyier, {i, 0}, 2);
            if (i >= ground) unit.UNIT_ID = UnitId::airTransport;
            unit.couldNotFindAGoodAction = i < stuck;
            cpu.listOfUnits.push_back(&unit);
        }
        for (int i = 0; i < hqs; ++i) cpu.listOfBases.push_back(&AddLocation(LocationKind::BugBase, {i, 1}, 2));
        // The city keeps the list of bases from being empty in the rows without an HQ, so only
        // real HQs may count.
        cpu.listOfBases.push_back(&AddLocation(LocationKind::BugCity, {0, -1}, 2));
        EXPECT_EQ(cpu.AirTransportPriority(), wanted) << ground << ' ' << stuck << ' ' << hqs << ' ' << lifts;
    }
}

}  // namespace
