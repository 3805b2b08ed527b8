// A button. Whatever it shows on its face is its children.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/skin.h"

namespace ui {

class Button : public Control {
public:
    Button(SceneObject& object, const Slot& slot, const ButtonLook& look, std::function<void()> onClick = {})
        : Control(object, slot), look(look), onClick(std::move(onClick)) {}

    ButtonLook look;
    std::function<void()> onClick;

protected:
    // Control calls this only while the button is interactable, so a disabled one ignores clicks.
    void React(const PointerEvent& event) override {
        if (event.type == Type::Click) Notify(onClick);
    }

    // Disabled comes before all else, and pressed needs the pointer to be over the button as well
    // as held. A state without a sprite falls back to the normal one.
    void Draw(DrawList& list, float alpha) override {
        const Sprite* state = !IsInteractable() ? look.disabled
                              : !IsHovered()    ? look.normal
                              : IsHeld()        ? look.pressed
                                                : look.hover;
        DrawSprite(list, state ? state : look.normal, alpha);
    }
};

}  // namespace ui
