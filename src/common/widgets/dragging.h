// Elements that move with the pointer. Each goes on an object that carries an element.
#pragma once

#include "platform/ui/element.h"

// A panel that is dragged about and stays inside the canvas.
class DragHandler final : public Component {
public:
    explicit DragHandler(SceneObject& object) : Component(object), panelRectTransform(*object.Get<ui::Element>()) {}

    void OnPointer(const PointerEvent& event) override;

    ui::Element& panelRectTransform;
    Vec2 pointerOffset;
    bool clampedToLeft = false, clampedToRight = false, clampedToTop = false, clampedToBottom = false;
};

// A window that hangs from the pointer while it is dragged.
class DragWindow final : public Component {
public:
    DragWindow(SceneObject& object, ui::Element& thisWindow) : Component(object), thisWindow(thisWindow) {}

    void OnPointer(const PointerEvent& event) override;
    void Dragging() {}

    ui::Element& thisWindow;
};

// Keeps its element's pivot at an offset from the pointer, and the element on the screen: where the offset would push
// it over an edge, it goes to the pointer's other side.
class FollowMouse final : public Component {
public:
    explicit FollowMouse(SceneObject& object) : Component(object), element_(*object.Get<ui::Element>()) {
        SetUpdating(true);
    }

    void SetValues(float valueX, float valueY) {
        distanceX = valueX;
        distanceY = valueY;
    }
    void LateUpdate() override;

    float distanceX = 0, distanceY = 0;
    Vec2 pos;  // of the pointer, on the canvas

private:
    ui::Element& element_;
};
