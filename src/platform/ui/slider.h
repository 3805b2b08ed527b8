// A horizontal slider, from 0 to 1 unless given another range.
#pragma once

#include "platform/ui/control.h"

namespace ui {

class Slider final : public Control {
public:
    Slider(SceneObject& object, const Slot& slot, std::function<void(float)> onChange = {})
        : Control(object, slot), onChange(std::move(onChange)) {}

    float Value() const { return value_; }
    void SetValue(float value);  // kept within the range
    void SetRange(float min, float max);

    std::function<void(float)> onChange;

private:
    void React(const PointerEvent& event) override;
    bool Consumes(Type type) const override { return type != Type::Scroll; }
    void Draw(DrawList& list, float alpha) override;

    Rect Travel() const;  // of the knob's centre

    float min_ = 0, max_ = 1, value_ = 0;
    Rect heldTravel_;  // on the screen at the press: the slider that scales the canvas moves while it is dragged
};

}  // namespace ui
