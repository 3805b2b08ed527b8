/*
 * Puts one widget at a time on a panel in the middle of a 1920 by 1080 screen, moves a simulated
 * pointer or lets time run, and compares scale, place, colour and visibility with worked-out
 * values. Pointer positions and ScreenRect share the same pixels, so the expected numbers follow
 * from the panel's size and the pointer's path. Frames and seconds pass only when a test asks for
 * them, which makes half-finished animations measurable.
 */
#include "common/theme.h"
#include "common/widgets/alpha_fader.h"
#include "common/widgets/dragging.h"
#include "common/widgets/press_feedback.h"
#include "common/widgets/sorting_layer_exposed.h"
#include "common/widgets/text_outline.h"
#include "platform/render/text_mesh.h"
#include "support/test_interface.h"

namespace {

// The panel covers x 760 to 1160 and y 440 to 640, so a press at middle lands on it. Members are
// initialised in the order they are declared: canvas has to stay above panel, which is built on
// it.
struct WidgetsTest : testing::Test, TestInterface {
    ui::Canvas& canvas = theme::MakeCanvas(scene);
    ui::Image& panel = theme::Panel(canvas, "panel", {.width = 400, .height = 200});
    const Vec2 middle{960, 540};
};

TEST_F(WidgetsTest, HoverAndPressFeedbackEndWhenTheElementIsHidden) {
    SceneObject& glow = panel.object.AddChild("glow", false);
    MouseOver& over = panel.object.Add<MouseOver>(glow, false);
    Down(middle);
    // Without isButton the pointer only lights the glow; the scale changes once the flag is set
    // below.
    EXPECT_TRUE(glow.IsActiveSelf());
    EXPECT_EQ(panel.object.Scale().x, 1);
    Up(middle);

    over.isButton = true;
    Down(middle);
    EXPECT_FLOAT_EQ(panel.object.Scale().x, 1.03f);
    // The press is still held here, so no release comes to undo the glow and the swelling; hiding
    // the element has to do it.
    panel.SetActive(false);
    EXPECT_FALSE(glow.IsActiveSelf());
    EXPECT_EQ(panel.object.Scale().x, 1);
}

// Also one that ignores the press, as a button on cooldown does.
TEST_F(WidgetsTest, AButtonSwellsWhilePressedEvenWhenItIsDisabled) {
    int clicks = 0;
    theme::Button& button = theme::PlainButton(panel, "button", {}, [&] { ++clicks; }, {.anchor = ui::Anchor::Fill});
    button.SetInteractable(false);
    Down(middle);
    EXPECT_FLOAT_EQ(button.object.Scale().x, 1.03f);
    Up(middle);
    EXPECT_EQ(button.object.Scale().x, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, SelectButtonTakesTheFocusWhenFirstShown) {
    theme::Button& button = theme::PlainButton(panel, "button", {}, {});
    button.object.Add<SelectButton>(button.mark);
    // Nothing is pressed: showing the button for one frame is enough to move the focus.
    RunFrames(1);
    EXPECT_EQ(canvas.events.Focused(), &button);
    EXPECT_TRUE(button.IsSelected());
}

TEST_F(WidgetsTest, ADraggedPanelStopsAtTheEdgeAndComesBackWithThePointer) {
    const DragHandler& drag = panel.object.Add<DragHandler>();
    const auto clamps = [&] {
        return std::array{drag.clampedToLeft, drag.clampedToRight, drag.clampedToTop, drag.clampedToBottom};
    };
    // Grabbed 100 right of its centre, the panel keeps that offset. A pointer at 1900 asks for a
    // centre at 1800 and a right edge at 2000, so the panel stops at 1920 and its left edge is
    // 1520.
    Down(middle + Vec2{100, 0});
    MoveTo({1900, 20});
    EXPECT_EQ(panel.ScreenRect(), (Rect{{1520, 0}, {1920, 200}}));
    // Left, right, top, bottom: clampedToTop goes with the edge at y 0 and clampedToBottom with
    // the one at 1080.
    EXPECT_EQ(clamps(), (std::array{false, true, true, false}));
    // The offset survives the stop at the edge: pointer 700 less 100 gives a centre at 600.
    MoveTo({700, 600});
    EXPECT_EQ(panel.ScreenRect().Centre(), (Vec2{600, 600}));
    EXPECT_EQ(clamps(), (std::array{false, false, false, false}));
    MoveTo({20, 1070});
    EXPECT_EQ(panel.ScreenRect(), (Rect{{0, 880}, {400, 1080}}));
    EXPECT_EQ(clamps(), (std::array{true, false, false, true}));
}

TEST_F(WidgetsTest, AWindowHangsFromThePointer) {
    panel.object.Add<DragWindow>(panel);
    Drag(middle, {500, 700});
    // The panel's upper edge is at the pointer: 700 less half its height of 200 puts the centre at
    // 600.
    EXPECT_EQ(panel.object.Position(), (Vec2{500, 600}));
}

TEST_F(WidgetsTest, AFollowerGoesToThePointersOtherSideAtAnEdge) {
    panel.EditLayout().pivot = Vec2{0, 0};
    panel.object.Add<FollowMouse>().SetValues(20, 30);
    MoveTo({500, 500});
    EXPECT_EQ(panel.ScreenRect().min, (Vec2{520, 530}));
    // Adding 20 and 30 would start the panel at 1920, 1030 and push it off the screen, so the
    // offsets are subtracted and its far corner is placed instead.
    MoveTo({1900, 1000});
    EXPECT_EQ(panel.ScreenRect().max, (Vec2{1880, 970}));
}

TEST_F(WidgetsTest, APulseRisesFallsAndStopsWhereItIs) {
    ui::Text& text = theme::Label(panel, "text");
    AlphaFader& fader = text.object.Add<AlphaFader>();
    fader.SetEnabled(false);
    fader.fadeTime = 0.5f;
    fader.SetNewColor(1, 0, 0, 0);
    fader.SetEnabled(true);
    // One fade takes 0.5 s, so steps of 0.25 s move alpha by a half: up to 1, down to 0 and up
    // again. The tolerance leaves room for steps that do not end exactly on a frame.
    for (const float expected : {0.5f, 1.f, 0.5f, 0.f, 0.5f}) {
        RunSeconds(0.25f);
        EXPECT_NEAR(text.color.a, expected, 0.15f);
    }
    fader.SetEnabled(false);
    const float frozen = text.color.a;
    RunSeconds(0.2f);
    EXPECT_EQ(text.color.a, frozen);
}

TEST_F(WidgetsTest, AnOutlineFollowsItsTextAtAFixedDistanceOnScreen) {
    SceneObject& object = scene.Root().AddChild();
    TextMesh& text = object.Add<TextMesh>(TextStyle{}, Sorting{});
    object.Add<TextOutLine>();
    object.Add<SortingLayerExposed>(Sorting{Layer{3}, 10});
    text.SetText("-4");
    text.color.a = 0.5f;
    object.SetScale({3, 3});
    RunFrames(1);

    // Eight copies of the text lie around it as children, and the one at index 2 is to its right.
    ASSERT_EQ(object.Children().size(), 8u);
    const TextMesh& right = *object.Children()[2]->Get<TextMesh>();
    EXPECT_EQ(right.Text(), "-4");
    EXPECT_EQ(right.color.a, 0.25f);
    EXPECT_EQ(right.sorting.layer, Layer{3});
    // One below the text's own order of 10, so the outline is drawn behind the text.
    EXPECT_EQ(right.sorting.order, 9);
    // Two pixels right of the middle at 960, although the object is scaled by three.
    EXPECT_NEAR(scene.camera.WorldToScreen(right.object.Position()).x, 962, 0.01f);
}

// Weighs the channels by how bright they look, green the most. The weights add up to 1, so white
// gives 1; alpha has no part in it.
float Luminance(Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; }

// As on a phone: on is the knob to the right on a lit track, off the knob to the left on a dim one.
TEST_F(WidgetsTest, ASwitchIsOnWithItsKnobToTheRightOnALitTrack) {
    std::vector<bool> told;
    theme::Toggle& toggle =
        theme::Switch(panel, "switch", {}, [&](bool on) { told.push_back(on); }, {.anchor = ui::Anchor::Fill});
    struct Look {
        float knobFromMiddle, track, knob;
    };
    const auto look = [&] {
        // Lets a frame pass first, so that the place and colours read below are those of the new
        // state.
        RunFrames(1);
        return Look{toggle.knob->ScreenRect().Centre().x - toggle.box.ScreenRect().Centre().x,
                    Luminance(toggle.box.paint.color), Luminance(toggle.knob->paint.color)};
    };
    // The knob must be off the middle by more than half of this, an eighth of the track: over 10
    // pixels on a track 80 wide.
    const float quarter = toggle.box.ScreenRect().Size().x / 4;
    const Look off = look();
    Press("switch");
    const Look on = look();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_GT(on.knobFromMiddle, quarter / 2);
    EXPECT_LT(off.knobFromMiddle, -quarter / 2);
    EXPECT_EQ(toggle.box.paint.color, theme::kAccent);
    EXPECT_GT(on.track, 2 * off.track);
    EXPECT_GT(on.knob, off.knob);

    toggle.SetOn(false);  // from code: shown, but not told
    EXPECT_LT(look().knobFromMiddle, -quarter / 2);
    EXPECT_EQ(told, std::vector<bool>{true});
}

TEST_F(WidgetsTest, AClosingPanelTakesNoPressesAndCanBeReopened) {
    int clicks = 0;
    theme::PlainButton(panel, "button", {}, [&] { ++clicks; }, {.anchor = ui::Anchor::Fill});
    ClosePanelWithAnimationScale(panel);
    // The panel is still on screen while it shrinks, but the button under the pointer must not
    // react.
    Click(middle);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(panel.IsShown());

    OpenPanelWithAnimationScale(panel);
    RunSeconds(0.5f);
    EXPECT_EQ(panel.object.Scale(), (Vec2{1, 1}));
    Press("button");
    EXPECT_EQ(clicks, 1);

    ClosePanelWithAnimationScaleOnlyOneSide(panel);
    // Only the height shrinks, and it is at half after 0.1 s, so the whole takes 0.2 s and the
    // panel is gone at 0.25 s.
    RunSeconds(0.1f);
    EXPECT_EQ(panel.object.Scale().x, 1);
    EXPECT_NEAR(panel.object.Scale().y, 0.5f, 0.01f);
    RunSeconds(0.15f);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(WidgetsTest, APanelWhoseParentHidesItWhileClosingStaysClosed) {
    ui::Image& inner = theme::Panel(panel, "inner");
    ClosePanelWithAnimationScale(inner);
    RunFrames(3);
    // Hiding the parent breaks off the closing after three frames. The inner panel must count as
    // closed when the parent returns, and must not be left half shrunk or frozen when it is next
    // shown.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_FALSE(inner.IsShown());
    inner.SetActive(true);
    EXPECT_EQ(inner.object.Scale(), (Vec2{1, 1}));
    EXPECT_FALSE(inner.frozen);
}

}  // namespace
