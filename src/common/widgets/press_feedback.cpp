/*
 * Pointer events set this object's scale or switch another object on and off; OnDisable ends a
 * press or hover that is still under way.
 */
#include "common/widgets/press_feedback.h"

#include "platform/ui/canvas.h"

namespace {
using Type = PointerEvent::Type;
constexpr Vec2 kSwell{0.03f, 0.03f};
}  // namespace

// A scale set after this is not noticed: the next press, release or disable starts from the value
// read here.
OnlyButton::OnlyButton(SceneObject& object) : Component(object), originalSize(object.Scale()) {}

void OnlyButton::OnPointer(const PointerEvent& event) {
    if (event.type == Type::Up) object.SetScale(originalSize);
    // Counted from the stored size, not the current one, so presses don't add up: 1 goes to 1.03,
    // and a second Down leaves it there.
    if (event.type == Type::Down) object.SetScale(originalSize + kSwell);
}

void OnlyButton::OnDisable() { object.SetScale(originalSize); }

void MouseOver::OnPointer(const PointerEvent& event) {
    if (event.type == Type::Enter || event.type == Type::Exit) mouseOverObject.SetActive(event.type == Type::Enter);
    if (isButton) OnlyButton::OnPointer(event);
}

void MouseOver::OnDisable() {
    mouseOverObject.SetActive(false);
    OnlyButton::OnDisable();
}

void SelectButton::Start() {
    if (auto* element = object.Get<ui::Element>()) element->canvas.events.Select(element);
}

void SelectButton::OnPointer(const PointerEvent& event) {
    if (event.type == Type::Select) selectedObject.SetActive(true);
}
