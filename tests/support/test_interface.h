// A test platform with a mouse, for interfaces: everything goes through real pointer events.
#pragma once

#include <gtest/gtest.h>

#include "platform/ui/inspect.h"
#include "support/test_platform.h"

struct TestInterface : TestPlatform {
    using Input = InputEvent::Type;

    ui::Canvas& Canvas() { return *ui::Canvas::Find(scene); }
    ui::Element* Shown(std::string_view nameOrText) { return ui::FindShown(Canvas(), nameOrText); }

    void Send(InputEvent event) {
        platform.input.Feed(std::move(event));
        RunFrames(1);
    }
    void MoveTo(Vec2 point) { Send({Input::MouseMove, point}); }
    void Down(Vec2 point) { Send({Input::MouseDown, point}); }
    void Up(Vec2 point) { Send({Input::MouseUp, point}); }
    void Click(Vec2 point) {
        Down(point);
        Up(point);
    }
    void Drag(Vec2 from, Vec2 to) {
        Down(from);
        MoveTo(Lerp(from, to, 0.5f));
        MoveTo(to);
        Up(to);
    }

    // Clicks it as a player could, and lets the panels come to rest.
    void Press(std::string_view nameOrText) {
        ui::Element* element = Shown(nameOrText);
        ASSERT_TRUE(element) << nameOrText << " is not shown";
        ui::ScrollIntoView(*element);
        ASSERT_EQ(ui::Obstruction(*element), "") << nameOrText;
        Click(element->ScreenRect().Centre());
        RunSeconds(0.25f);
    }
};
