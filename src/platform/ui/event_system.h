// Turns the pointer into PointerEvents, once a frame, for the topmost element that takes the pointer or, where there
// is none, for the topmost HitArea of the world. Enter and Exit also go to the element's ancestors. A Click follows
// the Up of a tap that ends on what it began on. Handlers may hide or destroy anything.
#pragma once

#include <vector>

#include "platform/input/pointer_event.h"

class HitArea;
class Input;

namespace ui {

class Canvas;
class Element;

class EventSystem {
public:
    explicit EventSystem(Canvas& canvas) : canvas_(canvas) {}

    // As of this frame's events, so still true after a click has closed the panel that it fell on.
    bool IsPointerOverInterface() const { return overInterface_; }

    // Of the latest press: tells a drag of a list or a slider from a swipe of the board.
    bool DidPressBeginOnInterface() const { return pressBeganOnInterface_; }

    // A press gives the focus to the control that it falls on, and drops it anywhere else.
    Element* Focused() const { return focused_; }
    void Select(Element* element);
    bool IsTyping() const;  // keys are then not for the game

    std::vector<Element*> RaycastAll(Vec2 screenPoint) const;  // topmost first
    Element* Raycast(Vec2 screenPoint) const;

private:
    friend class Canvas;
    friend class Element;

    // At most one of the two is set.
    struct Target {
        Element* element = nullptr;
        HitArea* area = nullptr;
    };

    void Dispatch();
    void Forget(Element& element);

    Target FindTarget(const Input& input);
    void Hover(const Target& target, Vec2 position);
    void Press(const Target& target, Vec2 position);
    void Drag(const Input& input);
    void Release(const Target& under, const Input& input);
    static void Send(const Target& target, const PointerEvent& event);
    static Element* Consumer(Element* element, PointerEvent::Type type);

    Canvas& canvas_;
    std::vector<Element*> hovered_;  // the element under the pointer and its ancestors
    HitArea* hoveredArea_ = nullptr;
    Target pressed_;
    Element* focused_ = nullptr;
    Vec2 lastPosition_;
    bool dragging_ = false;
    bool overInterface_ = false;
    bool pressBeganOnInterface_ = false;
};

}  // namespace ui
