/*
 * Tests which object gets a pointer event when interface and board lie over each other, and what
 * becomes of presses, hovers and focus. Recorder lists the events that reach its object and can
 * destroy or switch off that object from inside the handler. The fixture adds grounds that take
 * the pointer anywhere and buttons that count their clicks, so a test can compare both sides after
 * the same input.
 */
#include "bare_canvas.h"
#include "platform/input/hit_area.h"
#include "platform/ui/button.h"

using namespace ui;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Type = PointerEvent::Type;

struct Recorder : Component {
    using Component::Component;
    void OnPointer(const PointerEvent& event) override {
        events.push_back(event.type);
        // An empty destroyOn equals no type, so a Recorder without one only records.
        if (event.type != destroyOn) return;
        switchOffOnly ? object.SetActive(false) : object.Destroy();
    }

    std::vector<Type> events;
    std::optional<Type> destroyOn;
    bool switchOffOnly = false;
};

struct EventsTest : BareCanvas {
    // A point that no button covers, so the pointer meets the ground there.
    static constexpr Vec2 kOnBoard{100, 100};

    Recorder& AddGround(int order) {
        SceneObject& ground = scene.Root().AddChild();
        // The area accepts every point, so order alone decides which of two grounds is on top: the
        // one with 5 hides the one with 1.
        ground.Add<HitArea>(Sorting{{}, order}, [](Vec2) { return true; });
        return ground.Add<Recorder>();
    }
    Button& AddButton(Element& parent) {
        return parent.AddChild<Button>("button", {.width = 200, .height = 100}, ButtonLook{}, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(EventsTest, OnlyTheTopmostGetsThePointer) {
    Recorder& top = AddGround(5);
    Recorder& beneath = AddGround(1);
    Button& button = AddButton(canvas);
    Click(Middle(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(canvas.events.IsPointerOverInterface());
    EXPECT_EQ(canvas.events.Focused(), &button);
    EXPECT_THAT(top.events, IsEmpty());

    // A click on the board also takes the focus away from the button pressed before.
    Click(kOnBoard);
    EXPECT_EQ(canvas.events.Focused(), nullptr);
    EXPECT_THAT(top.events, ElementsAre(Type::Enter, Type::Down, Type::Up, Type::Click));
    EXPECT_THAT(beneath.events, IsEmpty());

    // The cover is added after the button and fills the canvas, so it takes the click and the
    // count stays at 1.
    canvas.AddChild("cover", {.anchor = Anchor::Fill}).takesPointer = true;
    Click(Middle(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Obstruction(button), "it is covered by cover");
}

TEST_F(EventsTest, OnlyATapOnAWorkingButtonClicks) {
    Recorder& ground = AddGround(0);
    Button& button = AddButton(canvas);
    // Ends on the same button, but after 50 pixels it is a drag and no longer a tap.
    Drag(Middle(button), Middle(button) + Vec2{50, 0});
    Drag(Middle(button), kOnBoard);
    EXPECT_TRUE(canvas.events.DidPressBeginOnInterface());
    // The release over the board belongs to the button where the press began, so the ground sees
    // the pointer enter and nothing more.
    EXPECT_THAT(ground.events, ElementsAre(Type::Enter));
    Drag(kOnBoard, Middle(button));
    EXPECT_FALSE(canvas.events.DidPressBeginOnInterface());

    Down(Middle(button));
    // Losing the window's focus in mid-press must not end as a click. The two clicks below are
    // stopped by a frozen canvas and by a button that is not interactable.
    Send({Input::FocusLost});
    canvas.frozen = true;
    Click(Middle(button));
    canvas.frozen = false;
    button.SetInteractable(false);
    Click(Middle(button));
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventsTest, AFingerHoversOnlyWhileItHolds) {
    Element& panel = Column(canvas);
    std::vector<bool> hovers;
    panel.OnHover([&](bool over) { hovers.push_back(over); });
    const Vec2 point = Middle(AddButton(panel));
    Send({Input::FingerDown, point});
    EXPECT_THAT(hovers, ElementsAre(true));
    Send({Input::FingerUp, point});
    // The hover ends in the frame after the finger lifts, because no pointer stays behind as a
    // mouse does.
    RunFrames(1);
    EXPECT_THAT(hovers, ElementsAre(true, false));
    EXPECT_EQ(clicks, 1);

    MoveTo(point);
    panel.SetActive(false);
    // Switching the panel off ends the hover at once, without a frame in between.
    EXPECT_THAT(hovers, ElementsAre(true, false, true, false));
}

TEST_F(EventsTest, AClickThatClosesItsPanelDoesNotReachTheBoard) {
    Recorder& ground = AddGround(0);
    Button& button = AddButton(canvas);
    button.onClick = [&] { button.SetActive(false); };
    Click(Middle(button));
    // The button is gone, but for the rest of this frame the pointer still counts as over the
    // interface, so board code asking now does not take the click for its own. The ground is
    // entered a frame later.
    EXPECT_TRUE(canvas.events.IsPointerOverInterface());
    EXPECT_EQ(canvas.events.Focused(), nullptr);
    RunFrames(1);
    EXPECT_THAT(ground.events, ElementsAre(Type::Enter));
}

// The sanitizers are the judge of this one.
TEST_F(EventsTest, AHandlerMayDestroyOrSwitchOffItsObject) {
    for (const bool switchOffOnly : {false, true}) {
        for (const Type type :
             {Type::Enter, Type::Select, Type::Down, Type::BeginDrag, Type::Drag, Type::Up, Type::Click, Type::Exit}) {
            Element& panel = Column(canvas);
            Button& button = AddButton(panel);
            const Vec2 middle = Middle(button);
            Recorder& ground = AddGround(0);
            // Button, panel and ground all react to the same type, so an object can vanish while
            // an event is still on its way through its ancestors.
            for (Recorder* recorder : {&button.object.Add<Recorder>(), &panel.object.Add<Recorder>(), &ground}) {
                recorder->destroyOn = type;
                recorder->switchOffOnly = switchOffOnly;
            }
            // Clicks and drags on the button, on the board and on the button again bring about
            // every type in the list, including Exit when the pointer moves away.
            for (const Vec2 point : {middle, kOnBoard, middle}) {
                Click(point);
                Drag(point, point + Vec2{40, 0});
            }
            // Proves that the chosen event really arrived. It also leaves no button of that name
            // for the next round to find.
            EXPECT_EQ(Shown("button"), nullptr) << switchOffOnly;
        }
    }
}

}  // namespace
