// How an element or a shape in the world answers the pointer.
#pragma once

#include "platform/geometry.h"
#include "platform/scene/component.h"

// Swells a little while it is pressed.
class OnlyButton : public Component {
public:
    explicit OnlyButton(SceneObject& object);

    void OnPointer(const PointerEvent& event) override;
    void OnDisable() override;

    Vec2 originalSize;
};

// Shows an object while it is hovered; a button also swells.
class MouseOver final : public OnlyButton {
public:
    MouseOver(SceneObject& object, SceneObject& mouseOverObject, bool isButton = true)
        : OnlyButton(object), mouseOverObject(mouseOverObject), isButton(isButton) {}

    void OnPointer(const PointerEvent& event) override;
    void OnDisable() override;

    SceneObject& mouseOverObject;
    bool isButton;
};

// Gives its element the focus when it is first shown, and shows an object once that is selected.
class SelectButton final : public Component {
public:
    SelectButton(SceneObject& object, SceneObject& selectedObject)
        : Component(object), selectedObject(selectedObject) {}

    void Start() override;
    void OnPointer(const PointerEvent& event) override;

    SceneObject& selectedObject;
};
