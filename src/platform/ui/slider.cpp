/*
 * Keeps a value within a range, sets it from the pointer's horizontal position, and draws track,
 * fill and knob. Travel gives the line the knob's centre runs along and links the two sides: React
 * turns a point on it into a value, Draw a value into a point.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace ui {

namespace {
constexpr float kKnobRadius = 22;
constexpr float kTrackRadius = 7;
}  // namespace

// A NaN fails the comparison and ends up as min_.
void Slider::SetValue(float value) { value_ = value > min_ ? std::min(value, max_) : min_; }

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::React(const PointerEvent& event) {
    if (event.type == Type::Down) heldTravel_ = object.World().Bounds(Travel());
    if ((event.type != Type::Down && event.type != Type::Drag) || heldTravel_.Size().x <= 0) return;
    const float before = value_;
    // For a range of 0 to 10 and a travel from x 100 to 300, a pointer at 250 gives 7.5. Beyond
    // the ends SetValue clamps.
    SetValue(Lerp(min_, max_, (event.position.x - heldTravel_.min.x) / heldTravel_.Size().x));
    if (value_ != before) Notify(onChange, value_);
}

void Slider::Draw(DrawList& list, float alpha) {
    const Rect travel = Travel();
    const Vec2 knob = Lerp(travel.min, travel.max, max_ > min_ ? (value_ - min_) / (max_ - min_) : 1);
    const auto draw = [&](const Sprite* sprite, Vec2 from, Vec2 to, float radius, Color color) {
        const Rect rect{from - Vec2{radius, radius}, to + Vec2{radius, radius}};
        if (sprite) list.AddNineSlice(kOnCanvas, *sprite, object.World(), rect, {color.Faded(alpha)});
    };
    const bool lit = IsInteractable() && (IsHovered() || IsHeld());
    draw(canvas.skin.track, travel.min, travel.max, kTrackRadius, kWhite);
    draw(canvas.skin.trackFill, travel.min, knob, kTrackRadius, canvas.skin.accent);
    draw(canvas.skin.knob, knob, knob, kKnobRadius * (lit ? 1.15f : 1), kWhite);
}

Rect Slider::Travel() const {
    const Rect rect = PlacedRect();
    return {{rect.min.x + kKnobRadius, rect.Centre().y}, {rect.max.x - kKnobRadius, rect.Centre().y}};
}

}  // namespace ui
