// A rectangle of the interface, and the base of all that is on a canvas. It is a component on a scene object of its
// own and converts to that object, so tweens and routines work on it: TweenAlpha(panel, 0, 1).
// The object's position is the element's pivot. Moving it by hand or by tween is an offset that later layouts keep.
// Later children are drawn over earlier ones.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/pointer_event.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout.h"

namespace ui {

class Canvas;

enum class Axis { X, Y };

class Element;

// What AddChild hands to the constructor of an element.
struct Slot {
    Element& parent;
    const Layout& layout;
};

class Element : public Component {
public:
    Element(SceneObject& object, const Slot& slot);
    ~Element() override;

    template <class T = Element, class... Args>
    T& AddChild(std::string name, const Layout& layout = {}, Args&&... args) {
        return object.AddChild(std::move(name)).Add<T>(Slot{*this, layout}, std::forward<Args>(args)...);
    }
    void DestroyChildren();
    void BringToFront();
    Element* Parent() const { return parent_; }
    const std::vector<Element*>& Children() const { return children_; }
    bool IsWithin(const Element& ancestor) const;  // or is it

    operator SceneObject&() const { return object; }
    void SetActive(bool active) { object.SetActive(active); }
    bool IsShown() const { return object.IsActiveInHierarchy(); }

    const Layout& GetLayout() const { return layout_; }
    Layout& EditLayout();

    // These lay the canvas out first if anything has changed. Only a shown element has a size.
    Rect LocalRect() const;  // around the pivot
    Vec2 Size() const { return LocalRect().Size(); }
    Rect ScreenRect() const;
    Vec2 Home() const;  // the local position that the layout gives it
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 Pivot() const;

    // Called with true when the pointer comes onto it or one of its children, and with false when the pointer leaves
    // or the element is hidden. Makes the element take the pointer.
    void OnHover(std::function<void(bool over)> handler);
    bool IsHovered() const { return hovered_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointer(const PointerEvent& event) override;

    Canvas& canvas;
    bool takesPointer = false;  // keeps it from what lies behind; true for controls
    bool frozen = false;        // nothing under it can be pressed, though it still covers what lies behind
    bool clipsChildren = false;

protected:
    Element(SceneObject& object, const Layout& layout, Canvas& canvas);

    void Invalidate();
    Rect PlacedRect() const;  // LocalRect for use during layout and drawing

    // Widths are settled first, so the height of the content may depend on the width.
    virtual float ContentSize(Axis) { return 0; }
    virtual void OnPlaced() {}
    virtual void Draw(DrawList&, float /*alpha*/) {}

    // Events rise from the element under the pointer through its ancestors until one of them consumes them.
    virtual bool Consumes(PointerEvent::Type) const { return false; }

    float dimming_ = 1;  // fades it and its children without touching the object's alpha

private:
    friend class Arranger;
    friend class Canvas;
    friend class EventSystem;

    void SetHovered(bool hovered);

    Layout layout_;
    Element* parent_ = nullptr;
    std::vector<Element*> children_;
    Vec2 wanted_, size_, home_;
    Vec2 corner_;  // of its top left from the parent's, measured right and down
    bool hovered_ = false;
    std::function<void(bool)> onHover_;
};

// Invisible containers; each sets the layout's flow.
Element& Column(Element& parent, Layout layout = {}, std::string name = {});
Element& Row(Element& parent, Layout layout = {}, std::string name = {});
Element& Stack(Element& parent, Layout layout = {}, std::string name = {});
Element& Grid(Element& parent, Layout layout, std::string name = {});
Element& Spacer(Element& parent);  // takes up what a row or column has left

}  // namespace ui
