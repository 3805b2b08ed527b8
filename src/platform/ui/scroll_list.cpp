/*
 * Scrolls a content element under a clipping window by wheel, drag, glide or scroll bar. The given
 * layout is split in two: the list keeps its own place and size, and the content takes over the
 * arrangement of the rows. Every way of scrolling here ends in ScrollTo, which keeps offset_
 * between 0, the top, and Range(). Dragging records a speed that Update spends as a glide after
 * the release.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"

namespace ui {

namespace {

using Type = PointerEvent::Type;

constexpr float kBarWidth = 20;
constexpr float kThumbWidth = 10;
constexpr float kShortestThumb = 48;
constexpr float kWheelStep = 96;
constexpr float kGlideFriction = 5;  // per second
constexpr float kRestingSpeed = 20;

Layout WindowOf(Layout layout) {
    layout.flow = Flow::Column;
    layout.padding = 0;
    layout.align = layout.justify = Align::Auto;
    return layout;
}

Layout ContentOf(const Layout& layout) {
    // The right margin keeps the rows clear of the bar.
    return {.margin = {0, 0, kBarWidth, 0},
            .flow = layout.flow,
            .columns = layout.columns,
            .padding = layout.padding,
            .gap = layout.gap,
            .align = layout.align};
}

}  // namespace

class ScrollList::Bar final : public Element {
public:
    Bar(SceneObject& object, const Slot& slot, ScrollList& list) : Element(object, slot), list_(list) {
        takesPointer = true;
    }

    void OnPointer(const PointerEvent& event) override {
        Element::OnPointer(event);
        if (event.type != Type::Down && event.type != Type::Drag) return;
        const float y = ScreenToLocal(event.position).y;
        const Rect thumb = Thumb(), track = PlacedRect();
        if (event.type == Type::Down)
            grip_ = y >= thumb.min.y && y <= thumb.max.y ? thumb.max.y - y : thumb.Size().y / 2;
        const float travel = track.Size().y - thumb.Size().y;
        // With a track of 400, a thumb of 100 and a range of 1200, a pointer 150 below the top
        // with a grip of 50 scrolls to 100 / 300 * 1200 = 400. Without travel there would be a
        // division by zero.
        if (travel > 0) list_.ScrollTo((track.max.y - y - grip_) / travel * list_.Range());
    }

private:
    // The wheel passes on to the list. Drags stop here, or the list would move its content by them
    // as well.
    bool Consumes(Type type) const override { return type != Type::Scroll && type != Type::Select; }

    void Draw(DrawList& list, float alpha) override {
        if (list_.Range() < 1 || !canvas.skin.scrollThumb) return;
        const Color color = (IsHovered() ? canvas.skin.accent : kWhite).Faded(alpha);
        list.AddNineSlice(kOnCanvas, *canvas.skin.scrollThumb, object.World(), Thumb(), {color});
    }

    Rect Thumb() const {
        const Rect track = PlacedRect();
        const float height = track.Size().y, range = std::max(1.f, list_.Range());
        // The thumb takes the share of the content that is in view, but is at least kShortestThumb
        // long unless the track is shorter.
        const float length = std::min(height, std::max(kShortestThumb, height * height / (height + range)));
        const float top = track.max.y - (height - length) * list_.Offset() / range;
        return {{track.max.x - kThumbWidth, top - length}, {track.max.x, top}};
    }

    ScrollList& list_;
    float grip_ = 0;  // below the thumb's top
};

ScrollList::ScrollList(SceneObject& object, const Slot& slot)
    : Element(object, {slot.parent, WindowOf(slot.layout)}), content(AddChild("Content", ContentOf(slot.layout))) {
    takesPointer = clipsChildren = true;
    // Added after the content, so the bar is hit before the rows.
    AddChild<Bar>("ScrollBar", {.anchor = Anchor::Right, .width = kBarWidth, .height = kFill}, *this);
}

float ScrollList::Range() const { return std::max(0.f, content.Size().y - Size().y); }

void ScrollList::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.f, Range());
    // With y pointing up, raising the content brings lower rows into view.
    content.object.SetLocalPosition(content.Home() + Vec2{0, offset_});
}

// Reckoned without the world transform, which is flat while a panel is only beginning to open.
void ScrollList::ScrollIntoView(const Element& element) {
    const Rect rect = element.LocalRect();
    float y = 0;
    for (const Element* step = &element; step && step != this; step = step->Parent())
        y += step->object.LocalPosition().y;
    // Both are overshoots past the window's edges. The top edge wins when an element is too tall
    // to fit.
    const float above = y + rect.max.y - PlacedRect().max.y, below = PlacedRect().min.y - y - rect.min.y;
    speed_ = 0;
    ScrollTo(offset_ + (above > 0 ? -above : std::max(0.f, below)));
}

void ScrollList::OnPointer(const PointerEvent& event) {
    Element::OnPointer(event);
    if (event.type == Type::Scroll) {
        speed_ = 0;
        ScrollTo(offset_ - event.delta.y * kWheelStep);
    } else if (event.type == Type::Drag) {
        // The pointer moves in pixels and the list in canvas units: 30 pixels at a scale of 1.5
        // scroll by 20.
        draggedThisFrame_ = event.delta.y / canvas.ScaleFactor();
        ScrollTo(offset_ + draggedThisFrame_);
    } else if (event.type == Type::BeginDrag || event.type == Type::EndDrag) {
        dragged_ = event.type == Type::BeginDrag;
        // Updates go on after EndDrag too, for the glide; Update itself switches them off.
        SetUpdating(true);
    }
}

void ScrollList::OnDisable() {
    Element::OnDisable();
    dragged_ = false;
    speed_ = 0;
}

void ScrollList::Update(float dt) {
    if (dt <= 0) return;
    if (dragged_) {
        // Smooths the speed over frames. The exchange makes a frame without movement count as 0,
        // so holding still brakes it, from 1000 to 600 to 360, before the release.
        speed_ = Lerp(speed_, std::exchange(draggedThisFrame_, 0) / dt, 0.4f);
        return;
    }
    ScrollTo(offset_ + speed_ * dt);
    // The exponential makes the glide fade at the same rate whatever the frame time: after 0.2
    // seconds about 37 percent of the speed is left.
    speed_ *= std::exp(-kGlideFriction * dt);
    if (std::abs(speed_) < kRestingSpeed) SetUpdating(false);
}

bool ScrollList::Consumes(Type type) const {
    return type == Type::Scroll || type == Type::BeginDrag || type == Type::Drag || type == Type::EndDrag;
}

}  // namespace ui
