/*
 * Keeps the tree of elements and answers questions about their places. Parent and child point at
 * each other, and construction, destruction and BringToFront keep the two in step. Changes only
 * mark the canvas as stale; the public queries for rectangles and positions then lay it out before
 * they answer.
 */
#include "platform/ui/element.h"

#include <algorithm>

#include "platform/ui/arranger.h"
#include "platform/ui/canvas.h"

namespace ui {

namespace {

// The flow given here replaces the one in the caller's layout.
Element& Container(Element& parent, Layout layout, Flow flow, std::string name) {
    layout.flow = flow;
    return parent.AddChild(std::move(name), layout);
}

}  // namespace

Element::Element(SceneObject& object, const Layout& layout, Canvas& canvas)
    : Component(object), canvas(canvas), layout_(layout) {}

Element::Element(SceneObject& object, const Slot& slot) : Element(object, slot.layout, slot.parent.canvas) {
    parent_ = &slot.parent;
    parent_->children_.push_back(this);
}

// A child destroyed in the same frame as its parent may be freed after it.
Element::~Element() {
    if (parent_) std::erase(parent_->children_, this);
    for (Element* child : children_) child->parent_ = nullptr;
}

void Element::DestroyChildren() {
    // Walks a copy, because a child's destructor erases it from children_.
    for (Element* child : std::vector(children_)) child->object.Destroy();
}

// The last child is drawn on top, but in a row, column or grid this also moves the element to the
// last place.
void Element::BringToFront() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_->children_.push_back(this);
    Invalidate();
}

bool Element::IsWithin(const Element& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// The canvas is marked when this is called, not when the layout is written. Call it for each
// change; a reference kept past a layout pass marks nothing.
Layout& Element::EditLayout() {
    Invalidate();
    return layout_;
}

Rect Element::LocalRect() const {
    canvas.LayOut();
    return PlacedRect();
}

// Does not lay out, so the pass itself can use it. A size of 100 by 40 with pivot {0, 1} spans (0,
// -40) to (100, 0).
Rect Element::PlacedRect() const {
    const Vec2 min = -(Pivot() * size_);
    return {min, min + size_};
}

Rect Element::ScreenRect() const {
    canvas.LayOut();
    return object.World().Bounds(PlacedRect());
}

Vec2 Element::Home() const {
    canvas.LayOut();
    return home_;
}

Vec2 Element::ScreenToLocal(Vec2 screenPoint) const {
    canvas.LayOut();
    return object.World().InversePoint(screenPoint);
}

// Without a pivot of its own, an element hangs by the point it is anchored to.
Vec2 Element::Pivot() const { return layout_.pivot.value_or(AnchorPoint(layout_.anchor)); }

void Element::OnHover(std::function<void(bool)> handler) {
    takesPointer = true;
    onHover_ = std::move(handler);
}

void Element::OnEnable() { canvas.stale_ = true; }

void Element::OnDisable() {
    // Set directly, because Invalidate skips an element that is not shown.
    canvas.stale_ = true;
    canvas.events.Forget(*this);
    SetHovered(false);
}

void Element::OnPointer(const PointerEvent& event) {
    if (event.type == PointerEvent::Type::Enter) SetHovered(true);
    if (event.type == PointerEvent::Type::Exit) SetHovered(false);
}

void Element::SetHovered(bool hovered) {
    // The new state is stored first, and the handler runs only on a change and from a copy, so it
    // may replace itself.
    if (std::exchange(hovered_, hovered) != hovered && onHover_) std::function{onHover_}(hovered);
}

// A hidden element has no need to mark the canvas, as OnEnable does so when it is shown.
void Element::Invalidate() {
    if (IsShown()) canvas.stale_ = true;
}

Element& Column(Element& parent, Layout layout, std::string name) {
    return Container(parent, layout, Flow::Column, std::move(name));
}

Element& Row(Element& parent, Layout layout, std::string name) {
    return Container(parent, layout, Flow::Row, std::move(name));
}

Element& Stack(Element& parent, Layout layout, std::string name) {
    return Container(parent, layout, Flow::Stack, std::move(name));
}

Element& Grid(Element& parent, Layout layout, std::string name) {
    return Container(parent, layout, Flow::Grid, std::move(name));
}

// Several spacers split the room evenly: two of them get 45 each out of 90.
Element& Spacer(Element& parent) { return parent.AddChild({}, {.grow = 1}); }

}  // namespace ui
