/*
 * Steps SmoothDamp at 60 frames a second and checks where it ends, how fast it goes and the
 * velocity it hands back for the next call.
 */
#include "platform/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(SmoothDamp, ArrivesWithoutOvershootingOrKeepsToItsSpeedLimit) {
    constexpr float kFrame = 1.f / 60;
    for (const float limit : {std::numeric_limits<float>::infinity(), 100.f}) {
        float position = 0, velocity = 0, fastest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            const float before = std::exchange(position, SmoothDamp(position, 1000, velocity, 0.3f, kFrame, limit));
            fastest = std::max(fastest, (position - before) / kFrame);
            EXPECT_LE(position, 1000);
        }
        // Five seconds at 100 a second cover at most 500 of the 1000, so only the speed can be
        // checked here.
        if (limit == 100) {
            EXPECT_TRUE(fastest > 90 && fastest <= 100) << fastest;
        } else {
            EXPECT_NEAR(position, 1000, 0.01f);
        }
    }
}

TEST(SmoothDamp, TakesTheCommonStepAndStopsOnATargetItWouldPass) {
    constexpr float kFrame = 1.f / 60;
    float velocity = 0;
    EXPECT_NEAR(SmoothDamp(0, 100, velocity, 0.3f, kFrame), 0.5593f, 1e-3f);
    EXPECT_NEAR(velocity, 66.294f, 1e-2f);
    // At this speed one frame would cover about 16.7, well past the target at 10.
    velocity = 1000;
    EXPECT_EQ(SmoothDamp(0, 10, velocity, 0.3f, kFrame), 10);
    EXPECT_EQ(velocity, 0);
}

}  // namespace
