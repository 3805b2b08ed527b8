/*
 * Feeds raw events in batches and checks what one frame at a time reports of them. Feed takes the
 * events in and BeginFrame moves on to the next state, holding back those that would hide an
 * earlier one, so a single batch may take several frames to play out. Mouse and fingers drive the
 * same pointer.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace {

using enum InputEvent::Type;

struct InputTest : testing::Test {
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) input.Feed(event);
        input.BeginFrame();
    }

    Input input;
};

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenAReleaseEachWhereItFell) {
    Frame({{MouseDown, {10, 10}}, {MouseUp, {13, 10}}, {MouseMove, {500, 500}}});
    EXPECT_TRUE(input.WasPointerPressed() && input.IsPointerDown() && !input.WasPointerReleased());
    EXPECT_EQ(input.PointerPosition(), (Vec2{10, 10}));
    // No new event is fed; the release was held back from the first batch, and the move waits one
    // frame more.
    Frame();
    EXPECT_TRUE(input.WasTap() && !input.IsPointerDown() && !input.DidSwipeEnd());
    EXPECT_EQ(input.PointerPosition(), (Vec2{13, 10}));
    Frame();
    EXPECT_FALSE(input.WasPointerReleased());
    EXPECT_EQ(input.PointerPosition(), (Vec2{500, 500}));
}

TEST_F(InputTest, ASwipeLosesNoDistanceAndEndsInNoTapEvenWhereItBegan) {
    for (const auto& [down, move, up] :
         {std::tuple(MouseDown, MouseMove, MouseUp), {FingerDown, FingerMove, FingerUp}}) {
        Frame({{down, {100, 100}}});
        Frame({{move, {104, 100}}});
        EXPECT_FALSE(input.IsSwiping());
        Frame({{move, {130, 100}}, {move, {140, 110}}});
        EXPECT_TRUE(input.IsSwiping());
        // The delta counts from the press at (100, 100), so the 4 pixels moved before the swipe
        // was recognised are not lost.
        EXPECT_EQ(input.SwipeDelta(), (Vec2{40, 10}));
        Frame({{up, {100, 100}}});
        EXPECT_TRUE(input.DidSwipeEnd() && input.WasPointerReleased() && !input.WasTap() && !input.IsSwiping());
    }
}

TEST_F(InputTest, AFingerIsAPointerUntilTheFrameAfterItIsLifted) {
    Frame({{FingerDown, {5, 5}, 7}, {FingerUp, {5, 5}, 7}});
    Frame();
    EXPECT_TRUE(input.WasTap() && input.HasPointer() && input.IsTouch());
    Frame();
    EXPECT_FALSE(input.HasPointer());
    Frame({{FingerDown, {900, 5}, 8}});
    // A new finger starts afresh; the 895 pixels from where the last one was lifted are no
    // movement.
    EXPECT_EQ(input.PointerDelta(), Vec2{});
}

TEST_F(InputTest, APinchNeitherSwipesNorTaps) {
    Frame({{FingerDown, {100, 0}, 1}});
    Frame({{FingerDown, {200, 0}, 2}});
    EXPECT_EQ(input.PinchDelta(), 0);
    Frame({{FingerMove, {60, 0}, 1}, {FingerMove, {230, 0}, 2}});
    // The fingers were 100 apart and are now 170 apart.
    EXPECT_FLOAT_EQ(input.PinchDelta(), 70);
    EXPECT_EQ(input.SwipeDelta(), Vec2{});
    Frame({{FingerUp, {60, 0}, 1}});
    EXPECT_TRUE(input.WasPointerReleased() && !input.WasTap());
    // The pointer was let go with the first finger, so the second one brings no further release.
    Frame({{FingerUp, {230, 0}, 2}});
    EXPECT_FALSE(input.WasPointerReleased());
    EXPECT_EQ(input.PinchDelta(), 0);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfKeysAndPointerWithoutATap) {
    Frame({{.type = KeyDown, .key = Key::A},
           {.type = KeyDown, .key = Key::Left},
           {.type = KeyDown, .key = Key::W},
           {MouseDown}});
    // Two keys for the same direction count once.
    EXPECT_EQ(input.Axes(), (Vec2{-1, 1}));
    Frame({{FocusLost}});
    EXPECT_EQ(input.Axes(), Vec2{});
    EXPECT_TRUE(input.WasPointerReleased() && !input.WasTap());
}

TEST_F(InputTest, TypingAndErasingInOneSlowFrameKeepTheirOrder) {
    Frame({{.type = Text, .text = "a"}, {.type = KeyDown, .key = Key::Backspace}, {.type = Text, .text = "b"}});
    std::string seen;
    // Each frame's keys are read before its text, so the Backspace must wait for a later frame
    // than the "a"; all in one frame would read "<ab".
    for (int frame = 0; frame < 3; ++frame, Frame())
        seen += std::string(input.KeysPressed().size(), '<') + input.TypedText();
    EXPECT_EQ(seen, "a<b");
}

}  // namespace
