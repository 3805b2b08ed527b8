/*
 * Answers questions about a canvas by walking its shown elements from back to front and by
 * climbing from an element to its ancestors. Element kinds are told apart with dynamic_cast, so
 * the elements need no support for it. LayoutFaults builds on ListShown, and Obstruction asks the
 * event system's own Raycast, so it agrees with what a real press would hit.
 */
#include "platform/ui/inspect.h"

#include "platform/ui/input_field.h"
#include "platform/ui/scroll_list.h"

namespace ui {

namespace {

// Visits a parent before its children, and skips everything under a hidden element.
template <class Visit>
void ForEachShown(Element& element, const Visit& visit) {
    if (!element.IsShown()) return;
    visit(element);
    for (Element* child : element.Children()) ForEachShown(*child, visit);
}

// Begins at the parent, so an element never counts as enclosing itself; ScrollIntoView relies on
// this to get from one list to the next.
template <class T>
T* Enclosing(const Element& element) {
    for (Element* ancestor = element.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (auto* found = dynamic_cast<T*>(ancestor)) return found;
    }
    return nullptr;
}

std::string TextOf(Element& element) {
    // A field answers with what was typed, even when empty, and so never with its placeholder.
    if (auto* field = dynamic_cast<InputField*>(&element)) return field->GetText();
    std::string first;
    ForEachShown(element, [&](Element& part) {
        if (auto* text = dynamic_cast<Text*>(&part); text && first.empty()) first = text->GetText();
    });
    return first;
}

std::string NameOf(const Element& element) {
    return element.object.name.empty() && element.Parent() ? NameOf(*element.Parent()) : element.object.name;
}

// Names the first ancestor that the rectangle sticks out of. What is anchored may hang outside its parent, and what
// scrolls outside its list; neither may leave the screen sideways.
std::string Escapes(const Element& element, Rect rect) {
    bool anchored = false;
    for (const Element* step = &element; step->Parent(); step = step->Parent()) {
        const Element& parent = *step->Parent();
        const Rect box = parent.ScreenRect();
        // Flattens the rectangle to the list's middle height, so from here on a scrolled row can
        // only stick out sideways.
        if (dynamic_cast<const ScrollList*>(&parent)) rect.min.y = rect.max.y = box.Centre().y;
        anchored |= step->GetLayout().anchor != Anchor::None;
        // Once a step is anchored, only parents that clip and the root are still checked.
        if (anchored && !parent.clipsChildren && parent.Parent()) continue;
        // Differences of up to one pixel pass, as rounding can cause them: an edge at 99.5 does
        // not stick out of a box that begins at 100.
        const Vec2 low = rect.min - box.min, high = box.max - rect.max;
        if (low.x < -1 || low.y < -1 || high.x < -1 || high.y < -1)
            return parent.Parent() ? NameOf(parent) : "the screen";
    }
    return {};
}

}  // namespace

std::vector<ShownElement> ListShown(Canvas& canvas) {
    std::vector<ShownElement> shown;
    ForEachShown(canvas, [&](Element& element) {
        const bool isControl = dynamic_cast<Control*>(&element) != nullptr;
        if (!isControl && !dynamic_cast<Text*>(&element)) return;
        std::string text = TextOf(element);
        if (isControl || !text.empty()) {
            shown.push_back({&element, element.object.name, std::move(text), element.ScreenRect(), isControl});
        }
    });
    return shown;
}

Element* FindShown(Canvas& canvas, std::string_view nameOrText) {
    Element *named = nullptr, *control = nullptr, *text = nullptr;
    ForEachShown(canvas, [&](Element& element) {
        // Later matches overwrite earlier ones, and the walk goes from back to front, so the
        // frontmost remains.
        if (element.object.name == nameOrText) named = &element;
        const auto* label = dynamic_cast<Text*>(&element);
        if (!label || label->GetText() != nameOrText) return;
        text = &element;
        if (Control* owner = Enclosing<Control>(element)) control = owner;
    });
    // A name beats a text, and the control around a matching label beats the label itself, so
    // searching for a button's caption gives the button.
    return named ? named : control ? control : text;
}

void ScrollIntoView(Element& element) {
    // Inner lists go first, because an outer list reckons with the position that the inner
    // scrolling has left.
    for (auto* list = Enclosing<ScrollList>(element); list; list = Enclosing<ScrollList>(*list)) {
        list->ScrollIntoView(element);
    }
}

std::string Obstruction(Element& element) {
    const Rect rect = element.ScreenRect();
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return "it has no size";
    if (!element.canvas.ScreenRect().Contains(rect.Centre())) return "it is off the screen";
    for (const Element* step = &element; step; step = step->Parent()) {
        if (step->frozen) return NameOf(*step) + " takes no presses now";
    }
    const Element* top = element.canvas.events.Raycast(rect.Centre());
    if (!top) return element.takesPointer ? "it is clipped" : "";
    // A hit inside the element is fine, since events travel up from it. An element that takes no
    // pointer itself, such as a label, may also have its click land on an ancestor.
    if (top->IsWithin(element) || (!element.takesPointer && element.IsWithin(*top))) return {};
    return "it is covered by " + NameOf(*top);
}

std::vector<std::string> LayoutFaults(Canvas& canvas) {
    std::vector<std::string> faults;
    for (const ShownElement& shown : ListShown(canvas)) {
        const auto report = [&](const std::string& fault) {
            faults.push_back(shown.name + " \"" + shown.text + "\" " + fault);
        };
        Rect rect = shown.rect;
        if (auto* text = dynamic_cast<Text*>(shown.element)) {
            if (text->Lines().missingGlyphs > 0) report("lacks a glyph");
            if (text->Overflows()) report("overflows");
            // A field's line may run past its window and be scrolled, so its position is not
            // checked.
            if (Enclosing<InputField>(*text)) continue;
            // Measures the letters and not the text's box, which may be larger than they are.
            rect = text->object.World().Bounds(text->InkRect());
        }
        if (const std::string box = Escapes(*shown.element, rect); !box.empty()) report("sticks out of " + box);
    }
    return faults;
}

}  // namespace ui
