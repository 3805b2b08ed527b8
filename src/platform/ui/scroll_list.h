// A window onto taller content, moved by the wheel, by dragging anywhere in it, or by its bar. Rows are added to
// `content`, which takes the flow, padding and gap of the layout. Give the list a height, a maxHeight or a grow.
#pragma once

#include "platform/ui/element.h"

namespace ui {

class ScrollList final : public Element {
public:
    ScrollList(SceneObject& object, const Slot& slot);

    float Offset() const { return offset_; }  // how far the content has moved up
    float Range() const;
    void ScrollTo(float offset);
    void ScrollIntoView(const Element& element);

    void OnPointer(const PointerEvent& event) override;
    void OnDisable() override;
    void Update(float dt) override;

    Element& content;

private:
    class Bar;

    bool Consumes(PointerEvent::Type type) const override;
    void OnPlaced() override { ScrollTo(offset_); }

    float offset_ = 0;
    bool dragged_ = false;
    float draggedThisFrame_ = 0;
    float speed_ = 0;  // a flick glides on
};

}  // namespace ui
