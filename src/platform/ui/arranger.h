// The layout pass. For each axis, widths first: wanted sizes rise from the leaves, then room is dealt out from the
// root.
#pragma once

#include <span>

#include "platform/ui/element.h"

namespace ui {

// None and Fill give the middle, and TopLeft gives {0, 1}.
Vec2 AnchorPoint(Anchor anchor);  // 0 to 1 from the bottom left

// An instance works on one axis, and its small helpers pick the matching member, so the same steps
// serve widths and heights. Commit is static because it reads both axes at once.
class Arranger {
public:
    static void LayOut(Element& root, Vec2 size);

private:
    using Elements = std::span<Element* const>;

    explicit Arranger(Axis axis) : axis_(axis) {}

    void Measure(Element& element) const;
    float MeasureFlow(const Layout& layout, Elements children) const;
    float Largest(Elements children) const;

    void Arrange(Element& element) const;
    void ArrangeLine(const Layout& layout, Elements children, float start, float room) const;
    void ArrangeGrid(const Layout& layout, Elements children, float start, float room) const;
    void PlaceAcross(Element& child, Align align, float start, float room) const;
    void PlaceAnchored(Element& child, float room) const;
    static void Commit(Element& element);

    // Stack and Grid run along neither axis. A Row does so only on X, and on Y its children are
    // placed across.
    bool RunsAlong(Flow flow) const { return flow == (axis_ == Axis::X ? Flow::Row : Flow::Column); }
    float& Of(Vec2& v) const { return axis_ == Axis::X ? v.x : v.y; }
    // The near side on Y is the top, which is why corners are measured downwards.
    float Before(const Insets& insets) const { return axis_ == Axis::X ? insets.left : insets.top; }
    float Both(const Insets& insets) const {
        return Before(insets) + (axis_ == Axis::X ? insets.right : insets.bottom);
    }
    float Given(const Layout& layout) const { return axis_ == Axis::X ? layout.width : layout.height; }
    float Limited(const Layout& layout, float size) const;
    float Share(const Layout& layout) const;
    // Relies on wanted_, so the element must have been measured on this axis.
    float Outer(Element& element) const { return Of(element.wanted_) + Both(element.layout_.margin); }

    Axis axis_;
};

}  // namespace ui
