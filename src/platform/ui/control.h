// What buttons, sliders, drop-downs and fields share: they take the pointer and the focus, and can be disabled.
// Setting a control from code never calls its handler.
#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace ui {

class Control : public Image {
public:
    Control(SceneObject& object, const Slot& slot) : Image(object, slot, nullptr, ImageMode::Stretch) {
        takesPointer = true;
    }

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) {
        if (!interactable && canvas.events.Focused() == this) canvas.events.Select(nullptr);
        interactable_ = interactable;
        dimming_ = interactable ? 1 : kDisabledAlpha;
    }

    void OnDisable() override {
        Image::OnDisable();
        held_ = false;
    }

    void OnPointer(const PointerEvent& event) override {
        Image::OnPointer(event);
        if (event.type == Type::Down) held_ = true;
        if (event.type == Type::Up || (event.type == Type::BeginDrag && !Consumes(event.type))) held_ = false;
        if (interactable_) React(event);
    }

protected:
    using Type = PointerEvent::Type;

    virtual void React(const PointerEvent& event) = 0;

    bool Consumes(Type type) const override {
        return type == Type::Down || type == Type::Up || type == Type::Click || (type == Type::Select && interactable_);
    }
    bool IsHeld() const { return held_; }

    // The handler runs from a copy, so it may replace itself.
    template <class... Args>
    static void Notify(std::function<void(Args...)> handler, std::type_identity_t<Args>... args) {
        if (handler) handler(args...);
    }

private:
    static constexpr float kDisabledAlpha = 0.5f;

    bool interactable_ = true;
    bool held_ = false;
};

}  // namespace ui
