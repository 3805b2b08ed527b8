#include <gtest/gtest.h>

#include "support/test_match.h"

TEST(WholeGame, ACpuPlayerDefeatsAHumanWhoOnlyEndsTurns) {
    TestMatch match;
    match.settings.hasFogOfwar = true;
    match.slots[1].currentCredits = 1000;
    ASSERT_TRUE(match.LoadDelivered("Maps/Between a Road"));
    match.Begin();
    while (match.host.defeats == 0 && match.generator.turnCounter < 60) ASSERT_TRUE(match.EndTurn());
    EXPECT_GT(match.host.defeats, 0);
    EXPECT_EQ(match.host.victories, 0);
}
