/*
 * Finds what lies under the pointer once a frame and turns raw input into events for it. Dispatch
 * passes that target to hover, press, drag, release and wheel handling, in that order. A press is
 * held in pressed_ until the release, so drags go to what was pressed wherever the pointer moves.
 * Handlers run in the middle of these steps, so the state an event concerns is updated before the
 * event goes out.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <tuple>

#include "platform/input/hit_area.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"

namespace ui {

namespace {

using Type = PointerEvent::Type;

// Children are visited first and in reverse, as later ones lie on top, so a parent comes after its
// children in the hits. A clipping element that misses the point rules out its whole subtree; one
// that does not clip can still have children hit outside its own rectangle.
void CollectHits(Element& element, Vec2 point, std::vector<Element*>& hits) {
    if (!element.IsShown()) return;
    const bool inside = (element.takesPointer || element.clipsChildren) && element.ScreenRect().Contains(point);
    if (element.clipsChildren && !inside) return;
    const auto& children = element.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) CollectHits(**child, point, hits);
    if (element.takesPointer && inside) hits.push_back(&element);
}

bool IsFrozen(const Element* element) { return element && (element->frozen || IsFrozen(element->Parent())); }

// The layer decides and the order only breaks ties: layer 1, order 9 is behind layer 2, order 0.
// Equals are not behind each other, so FindTarget keeps the one visited later.
bool IsBehind(const HitArea& a, const HitArea& b) {
    return std::tie(a.sorting.layer, a.sorting.order) < std::tie(b.sorting.layer, b.sorting.order);
}

bool Holds(const std::vector<Element*>& list, Element* element) {
    return std::ranges::find(list, element) != list.end();
}

}  // namespace

void EventSystem::Select(Element* element) {
    if (element && !element->IsShown()) element = nullptr;
    if (element == focused_) return;
    if (Element* old = std::exchange(focused_, element)) old->object.SendPointerEvent({Type::Deselect});
    // The Deselect handler may have moved the focus or destroyed the new element; focused_ then no
    // longer matches, and the pointer must not be followed.
    if (element && element == focused_) element->object.SendPointerEvent({Type::Select});
}

bool EventSystem::IsTyping() const { return canvas_.object.scene.platform.display.textInput.has_value(); }

std::vector<Element*> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<Element*> hits;
    CollectHits(canvas_, screenPoint, hits);
    return hits;
}

Element* EventSystem::Raycast(Vec2 screenPoint) const {
    const std::vector<Element*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::Dispatch() {
    const Input& input = canvas_.object.scene.platform.input;
    const Vec2 position = input.PointerPosition();
    const Target target = FindTarget(input);
    overInterface_ = target.element != nullptr;

    Hover(target, position);
    if (input.WasPointerPressed()) Press(target, position);
    if (input.IsSwiping()) Drag(input);
    // Runs in every frame without the pointer down and sends nothing when no press is held. A
    // press and release within one frame both arrive, as Press came first.
    if (!input.IsPointerDown()) Release(target, input);
    if (input.Wheel() != 0) Send(target, {Type::Scroll, position, {0, input.Wheel()}});
}

void EventSystem::Forget(Element& element) {
    std::erase(hovered_, &element);
    if (pressed_.element == &element) pressed_.element = element.Parent();  // a list still wants the end of its drag
    if (focused_ == &element) focused_ = nullptr;
}

// Areas do not tell us when they go, so the ones we remember are looked for on the way.
EventSystem::Target EventSystem::FindTarget(const Input& input) {
    const Scene& scene = canvas_.object.scene;
    // The frame of the release still counts as pointing, or a touch that has just lifted would
    // find nothing under it and could not click.
    const bool pointing = input.HasPointer() || input.WasPointerReleased();
    Target target{pointing ? Raycast(input.PointerPosition()) : nullptr};
    const bool inWorld = pointing && !target.element;
    if (!inWorld && !hoveredArea_ && !pressed_.area) return target;

    const Vec2 point = scene.camera.ScreenToWorld(input.PointerPosition());
    bool hoveredLives = false, pressedLives = false;
    scene.hitAreas.ForEach([&](HitArea& area) {
        hoveredLives |= &area == hoveredArea_;
        pressedLives |= &area == pressed_.area;
        if (inWorld && !(target.area && IsBehind(area, *target.area)) && area.Contains(point)) target.area = &area;
    });
    if (!hoveredLives) hoveredArea_ = nullptr;
    if (!pressedLives) pressed_.area = nullptr;
    return target;
}

void EventSystem::Hover(const Target& target, Vec2 position) {
    std::vector<Element*> chain;
    for (Element* element = target.element; element; element = element->Parent()) chain.push_back(element);
    const std::vector<Element*> before = std::exchange(hovered_, chain);
    HitArea* const areaBefore = std::exchange(hoveredArea_, target.area);

    // Only the difference between the chains is told, Exit from the inside out and Enter from the
    // outside in. Moving between two buttons of one panel tells the buttons, not the panel.
    for (Element* element : before) {
        if (!Holds(chain, element)) element->object.SendPointerEvent({Type::Exit, position});
    }
    if (areaBefore != target.area) {
        Send({.area = areaBefore}, {Type::Exit, position});
        Send({.area = target.area}, {Type::Enter, position});
    }
    for (auto element = chain.rbegin(); element != chain.rend(); ++element) {
        if (!Holds(before, *element)) (*element)->object.SendPointerEvent({Type::Enter, position});
    }
}

void EventSystem::Press(const Target& target, Vec2 position) {
    pressBeganOnInterface_ = target.element != nullptr;
    // A hidden or frozen element leaves the press empty: nothing gets Down, drags or a Click, and
    // the focus is dropped.
    pressed_ = target.element && (!target.element->IsShown() || IsFrozen(target.element)) ? Target{} : target;
    lastPosition_ = position;
    dragging_ = false;
    // The focus moves before Down goes out, so an input field is already editing when Down places
    // its caret.
    Select(Consumer(pressed_.element, Type::Select));
    Send(pressed_, {Type::Down, position});
}

void EventSystem::Drag(const Input& input) {
    const Vec2 position = input.PointerPosition(), from = std::exchange(lastPosition_, position);
    // BeginDrag carries the place of the press, and the first Drag covers all the way from there:
    // pressed at x 100 and first swiping at 112, its delta is 12.
    if (!std::exchange(dragging_, true)) Send(pressed_, {Type::BeginDrag, from});
    if (position != from) Send(pressed_, {Type::Drag, position, position - from});
}

void EventSystem::Release(const Target& under, const Input& input) {
    const Vec2 position = input.PointerPosition();
    const Target pressed = std::exchange(pressed_, {});
    const Element* control = Consumer(pressed.element, Type::Click);
    // The control that consumes the click is what counts, so pressing a button's label and letting
    // go over its icon still clicks. Without such a control, the very same element or area is
    // needed.
    const bool sameTarget = control ? control == Consumer(under.element, Type::Click)
                                    : pressed.element == under.element && pressed.area == under.area;
    Send(pressed, {Type::Up, position});
    if (std::exchange(dragging_, false)) Send(pressed, {Type::EndDrag, position});
    if (input.WasTap() && sameTarget && !IsFrozen(pressed.element)) Send(pressed, {Type::Click, position});
}

void EventSystem::Send(const Target& target, const PointerEvent& event) {
    if (target.area) target.area->object.SendPointerEvent(event);
    for (Element* element = target.element; element; element = element->Parent()) {
        element->object.SendPointerEvent(event);
        if (element->Consumes(event.type)) break;
    }
}

Element* EventSystem::Consumer(Element* element, Type type) {
    while (element && !element->Consumes(type)) element = element->Parent();
    return element;
}

}  // namespace ui
