/*
 * Checks that MakeInParallel hands results over in order on the calling thread, and that an
 * exception from the taking side reaches the caller and ends the making early.
 */
#include "platform/made_in_parallel.h"

#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>

namespace {

TEST(MakeInParallel, TakesEveryResultInOrderOnTheCallingThread) {
    for (const size_t count : {0, 1, 300}) {
        std::vector<size_t> taken;
        std::atomic<int> others = 0;
        const std::thread::id caller = std::this_thread::get_id();
        // Every seventh result is an empty vector, which must be handed over like the others.
        MakeInParallel(
            count, [](size_t i) { return std::vector<size_t>(i % 7, i); },
            [&](size_t i, std::vector<size_t> made) {
                others += std::this_thread::get_id() != caller;
                EXPECT_EQ(made, std::vector<size_t>(i % 7, i));
                taken.push_back(i);
            });
        EXPECT_EQ(taken.size(), count);
        EXPECT_TRUE(std::ranges::is_sorted(taken));
        EXPECT_EQ(others, 0);
    }
}

TEST(MakeInParallel, StopsTheHelpersWhenTakingFails) {
    std::atomic<size_t> made = 0;
    const auto fail = [&] {
        // Helpers may count at the same time, hence the atomic; the comma expression still returns
        // i.
        MakeInParallel(
            10'000, [&](size_t i) { return ++made, i; },
            [](size_t i, size_t) {
                if (i == 3) throw std::runtime_error("full");
            });
    };
    EXPECT_THROW(fail(), std::runtime_error);
    EXPECT_LT(made, 100u) << "only a few results may be made ahead";
}

}  // namespace
