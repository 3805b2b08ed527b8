/*
 * Tests the slider, list, dropdown and input field by sending them pointer and keyboard input on a
 * bare canvas. Callbacks store what the controls report, so the tests can tell a change made by
 * the player from one made in code, which the slider, dropdown and field do not report. Geometry
 * is read from the live elements and turned into screen points for the next input.
 */
#include "bare_canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct ControlsTest : BareCanvas {
    void Type(std::string text) { Send({.type = Input::Text, .text = std::move(text)}); }
    void Hit(Key key) { Send({.type = Input::KeyDown, .key = key}); }
};

TEST_F(ControlsTest, ASliderFollowsThePointerEvenWhenItScalesTheCanvas) {
    std::vector<float> values;
    Slider& slider =
        canvas.AddChild<Slider>({}, {.anchor = Anchor::Right, .width = 400, .height = 80}, [&](float value) {
            values.push_back(value);
            canvas.SetScaleFactor(value);
        });
    slider.SetRange(0.5f, 1);
    // Out of range, so it is held at 1. It does not call back, so the canvas keeps its scale until
    // the pointer goes down.
    slider.SetValue(7);
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_THAT(values, IsEmpty());

    // Taken before the press, since each reported value rescales the canvas and moves the slider.
    const Vec2 middle = Middle(slider);
    Down(middle);
    MoveTo({0, 0});
    // The slider has shrunk towards the right edge by now, yet the same point must give 0.75
    // again. Measured against the shrunken slider it would give a different value.
    MoveTo(middle);
    EXPECT_THAT(values, ElementsAre(0.75f, 0.5f, 0.75f));
}

TEST_F(ControlsTest, AListScrollsByWheelDragAndBarAndHidesWhatIsOutside) {
    ScrollList& list = canvas.AddChild<ScrollList>({}, {.width = 400, .maxHeight = 300});
    std::vector<int> pressed;
    for (int i = 0; i < 10; ++i) {
        list.content.AddChild<Button>("row" + std::to_string(i), {.height = 100}, ButtonLook{},
                                      [&, i] { pressed.push_back(i); });
    }
    // Ten rows of 100 in a height of 300 put row3 just below the visible part, so this click must
    // press nothing.
    Click(Middle(*Shown("row3")));
    MoveTo(Middle(list));
    Send({.type = Input::Wheel, .wheel = -100});
    // The wheel asks for far more than there is: 1000 of content less 300 in view leaves 700 as
    // the largest offset.
    EXPECT_EQ(list.Offset(), 700);

    Down(Middle(list));
    MoveTo(Middle(list) - Vec2{0, 120});
    // The pointer went down by 120 and took the content with it, so the offset falls from 700 to
    // 580.
    EXPECT_EQ(list.Offset(), 580);
    // Holding still before letting go takes the speed out of the drag, so the list must stay near
    // 580 afterwards. The row under the pointer must not count as pressed either.
    RunSeconds(0.5f);
    Up(Middle(list) - Vec2{0, 120});
    RunSeconds(1);
    EXPECT_NEAR(list.Offset(), 580, 1);
    EXPECT_THAT(pressed, IsEmpty());

    Drag(Middle(*Shown("ScrollBar")), Middle(list) + Vec2{0, 500});
    EXPECT_EQ(list.Offset(), 0);
    // The list is back at its top and row9 lies out of view, but unlike the plain Click on row3,
    // Press is expected to reach it.
    Press("row9");
    EXPECT_THAT(pressed, ElementsAre(9));

    // With no content left, there is nothing to scroll and the offset has to return to 0.
    list.content.DestroyChildren();
    RunFrames(1);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(ControlsTest, ADropdownStaysOnScreenAndReportsOnlyThePlayersChanges) {
    std::vector<std::string> options;
    for (int i = 0; i < 30; ++i) options.push_back("A long option, number " + std::to_string(i));
    std::vector<int> picks;
    Dropdown& dropdown =
        canvas.AddChild<Dropdown>("choice", {.anchor = Anchor::BottomRight, .width = 200, .height = 64}, options,
                                  [&](int row) { picks.push_back(row); });
    // Held at the last of the 30 rows, 29, and not reported in picks.
    dropdown.SetValue(99);
    EXPECT_EQ(dropdown.Value(), 29);

    Press("choice");
    const Rect popup = Shown("Panel")->ScreenRect();
    // The intersection equals the popup only if no part of it hangs over the edge of the screen.
    EXPECT_EQ(Intersection(popup, canvas.ScreenRect()), popup);
    // The chosen row is the last of a long list, so the popup must open already scrolled to it.
    EXPECT_EQ(Obstruction(*Shown("choice:29")), "");
    Press("A long option, number 2");
    Press("choice");
    // Row 2 is the current choice by now, and picking it again reports nothing.
    Press("choice:2");
    EXPECT_THAT(picks, ElementsAre(2));

    Press("choice");
    Click({10, 10});
    EXPECT_FALSE(dropdown.IsOpen());
    Press("choice");
    // Switching the control off while it is open must take its popup away too.
    dropdown.SetActive(false);
    EXPECT_EQ(Shown("choice:2"), nullptr);
}

TEST_F(ControlsTest, AFieldEditsWholeCharacters) {
    std::string changed, ended;
    InputField& field = canvas.AddChild<InputField>("field", {.width = 400, .height = 64},
                                                    [&](const std::string& text) { changed = text; });
    field.onEndEdit = [&](const std::string& text) { ended = text; };
    field.characterLimit = 5;
    field.SetText("añ");
    Type("ignored");
    EXPECT_EQ(changed, "");

    Press("field");
    // The line break is dropped and the limit counts characters, not bytes: two are there already,
    // so 戦, 車 and x fit and y and z do not.
    Type("戦\n車xyz");
    EXPECT_EQ(changed, "añ戦車x");
    // From "añ戦車x": Left and Backspace remove 車, Backspace at the start does nothing, Right and
    // Delete remove ñ, and é goes in after the a.
    Hit(Key::Left);
    Hit(Key::Backspace);
    Hit(Key::Home);
    Hit(Key::Backspace);
    Hit(Key::Right);
    Hit(Key::Delete);
    Type("é");
    Hit(Key::Enter);
    EXPECT_EQ(ended, "aé戦x");
    EXPECT_FALSE(field.IsEditing());
}

TEST_F(ControlsTest, AFieldShowsACompositionWithoutKeepingItAndPutsTheKeyboardAway) {
    InputField& field = canvas.AddChild<InputField>("field", {.width = 400, .height = 64});
    field.SetText("a");
    Press("field");
    EXPECT_EQ(platform.display.textInput, field.ScreenRect());
    Send({.type = Input::Composition, .text = "せん"});
    // While a composition is open, Backspace must change neither the composition on show nor the
    // text that is kept.
    Hit(Key::Backspace);
    EXPECT_TRUE(Shown("aせん"));
    EXPECT_EQ(field.GetText(), "a");
    Type("戦");
    EXPECT_EQ(field.GetText(), "a戦");

    // Destroying the field has to come last, since each round begins by using it again.
    const std::function<void()> endings[] = {[&] {
                                                 Click({5, 5});
                                             },
                                             [&] { field.SetInteractable(false); }, [&] { field.object.Destroy(); }};
    for (const auto& end : endings) {
        field.SetInteractable(true);
        Press("field");
        EXPECT_TRUE(canvas.events.IsTyping());
        end();
        EXPECT_FALSE(platform.display.textInput);
    }
}

}  // namespace
