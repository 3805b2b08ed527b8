/*
 * Sizes and places the shown elements under a root. For each axis, Measure climbs from the leaves
 * and fills wanted_, then Arrange descends from the root and turns that into size_ and corner_.
 * The X axis is finished before Y is measured, so a content height can rely on a settled width.
 * Commit comes last, since it needs both axes to turn corners into object positions.
 */
#include "platform/ui/arranger.h"

#include <algorithm>

namespace ui {

namespace {

// Hidden and anchored children take up neither room nor gaps in the flow; Arrange places the
// anchored ones separately.
std::vector<Element*> InFlow(const Element& parent) {
    std::vector<Element*> children;
    for (Element* child : parent.Children()) {
        if (child->IsShown() && child->GetLayout().anchor == Anchor::None) children.push_back(child);
    }
    return children;
}

// The test for more than one also keeps count - 1 from wrapping round at zero. Three children with
// a gap of 10 give 20.
float Gaps(const Layout& layout, size_t count) { return count > 1 ? layout.gap * static_cast<float>(count - 1) : 0; }

// At least one, because the result is used as a divisor and as a loop step.
size_t Columns(const Layout& layout) { return static_cast<size_t>(std::max(1, layout.columns)); }

// The last row may be short: with 5 children in 3 columns, a first of 3 yields 2. first must not
// exceed the number of children.
std::span<Element* const> GridRow(const Layout& layout, std::span<Element* const> children, size_t first) {
    return children.subspan(first, std::min(Columns(layout), children.size() - first));
}

// Only Auto depends on the flow; an alignment that was set is kept.
Align AlignAcross(const Layout& layout) {
    if (layout.align != Align::Auto) return layout.align;
    return layout.flow == Flow::Column || layout.flow == Flow::Grid ? Align::Stretch : Align::Centre;
}

// How much of the spare room goes before the element.
float Lead(Align align) { return align == Align::Auto || align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }

}  // namespace

// From TopLeft on, the anchors must be declared row by row from the top, three to a row. An index
// of 5 gives {1, 0.5}, the middle of the right edge.
Vec2 AnchorPoint(Anchor anchor) {
    if (anchor == Anchor::None || anchor == Anchor::Fill) return {0.5f, 0.5f};
    const int index = static_cast<int>(anchor) - static_cast<int>(Anchor::TopLeft);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

void Arranger::LayOut(Element& root, Vec2 size) {
    root.size_ = size;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        Arranger(axis).Measure(root);
        Arranger(axis).Arrange(root);
    }
    Commit(root);
}

// The minimum is applied last and so wins: a minimum of 100 with a maximum of 80 gives 100.
float Arranger::Limited(const Layout& layout, float size) const {
    return axis_ == Axis::X ? std::max(layout.minWidth, std::min(size, layout.maxWidth))
                            : std::max(layout.minHeight, std::min(size, layout.maxHeight));
}

// A kFill size counts as a grow of 1 unless a grow is set; a share of 0 means the element does not
// grow.
float Arranger::Share(const Layout& layout) const {
    return layout.grow > 0 ? layout.grow : Given(layout) == kFill ? 1 : 0;
}

// Children go first because MeasureFlow reads their wanted_. A given size above zero already
// includes the padding. Otherwise the larger of content and flow counts: 80 and 120 with 16 of
// padding in all make 136.
void Arranger::Measure(Element& element) const {
    for (Element* child : element.children_) {
        if (child->IsShown()) Measure(*child);
    }
    const Layout& layout = element.layout_;
    float size = Given(layout);
    if (size <= 0) {
        size = std::max(element.ContentSize(axis_), MeasureFlow(layout, InFlow(element))) + Both(layout.padding);
    }
    Of(element.wanted_) = Limited(layout, size);
}

float Arranger::MeasureFlow(const Layout& layout, Elements children) const {
    if (layout.flow == Flow::Grid) {
        const size_t columns = Columns(layout);
        // Columns are equally wide, so the widest child sets the width of them all.
        if (axis_ == Axis::X) return Largest(children) * static_cast<float>(columns) + Gaps(layout, columns);
        float rows = Gaps(layout, (children.size() + columns - 1) / columns);
        for (size_t i = 0; i < children.size(); i += columns) rows += Largest(GridRow(layout, children, i));
        return rows;
    }
    if (!RunsAlong(layout.flow)) return Largest(children);

    // Room enough for the neediest of the growing children to get what it wants out of its share.
    float fixed = Gaps(layout, children.size()), shares = 0, perShare = 0;
    // A child with grow 1 that wants 100 and one with grow 2 that wants 120 need 100 and 60 per
    // share. The larger counts for all 3 shares, which makes 300.
    for (Element* child : children) {
        const float share = Share(child->layout_);
        shares += share;
        fixed += share > 0 ? Both(child->layout_.margin) : Outer(*child);
        if (share > 0) perShare = std::max(perShare, Of(child->wanted_) / share);
    }
    return fixed + shares * perShare;
}

float Arranger::Largest(Elements children) const {
    float largest = 0;
    for (Element* child : children) largest = std::max(largest, Outer(*child));
    return largest;
}

// The element's own size_ must be settled before this runs, and each child's is settled here
// before the descent into it.
void Arranger::Arrange(Element& element) const {
    const Layout& layout = element.layout_;
    const float start = Before(layout.padding), room = Of(element.size_) - Both(layout.padding);
    const std::vector<Element*> children = InFlow(element);
    if (layout.flow == Flow::Grid) {
        ArrangeGrid(layout, children, start, room);
    } else if (RunsAlong(layout.flow)) {
        ArrangeLine(layout, children, start, room);
    } else {
        for (Element* child : children) PlaceAcross(*child, AlignAcross(layout), start, room);
    }
    for (Element* child : element.children_) {
        if (!child->IsShown()) continue;
        // Anchored children are placed against the whole size, so the parent's padding does not
        // move them.
        if (child->layout_.anchor != Anchor::None) PlaceAnchored(*child, Of(element.size_));
        Arrange(*child);
    }
}

void Arranger::ArrangeLine(const Layout& layout, Elements children, float start, float room) const {
    // Only widths left at kFit can shrink; heights and given widths stay as they are and may
    // overflow.
    const auto givesWay = [&](const Layout& own) { return axis_ == Axis::X && Given(own) == kFit; };
    float spare = room - Gaps(layout, children.size()), shares = 0, yielding = 0;
    for (Element* child : children) {
        const float share = Share(child->layout_);
        shares += share;
        spare -= share > 0 ? Both(child->layout_.margin) : Outer(*child);
        if (share == 0 && givesWay(child->layout_)) yielding += Of(child->wanted_);
    }

    // With 30 too little and 120 that can yield, the factor is 1 - 30 / 120 = 0.75. Growing
    // children get nothing in that case, beyond their minimum.
    const float squeeze = spare < 0 && yielding > 0 ? std::max(0.f, 1 + spare / yielding) : 1;
    float used = Gaps(layout, children.size());
    for (Element* child : children) {
        const Layout& own = child->layout_;
        const float size = Share(own) > 0 ? std::max(0.f, spare) * Share(own) / shares
                                          : Of(child->wanted_) * (givesWay(own) ? squeeze : 1);
        Of(child->size_) = Limited(own, size);
        // Counted anew from the final sizes, since limits may leave room over or take more than
        // was dealt out.
        used += Of(child->size_) + Both(own.margin);
    }

    // Justifying uses only room left over; a line that is too long begins at the start and runs
    // past the end.
    float pen = start + std::max(0.f, room - used) * Lead(layout.justify);
    for (Element* child : children) {
        Of(child->corner_) = pen + Before(child->layout_.margin);
        pen += Of(child->size_) + Both(child->layout_.margin) + layout.gap;
    }
}

void Arranger::ArrangeGrid(const Layout& layout, Elements children, float start, float room) const {
    const size_t columns = Columns(layout);
    const float cellWidth = (room - Gaps(layout, columns)) / static_cast<float>(columns);
    for (size_t first = 0; first < children.size(); first += columns) {
        const Elements row = GridRow(layout, children, first);
        // Cells share the width equally, but each row is as high as its tallest child.
        const float cell = axis_ == Axis::X ? cellWidth : Largest(row);
        float pen = start;
        for (Element* child : row) {
            PlaceAcross(*child, AlignAcross(layout), pen, cell);
            if (axis_ == Axis::X) pen += cell + layout.gap;
        }
        if (axis_ == Axis::Y) start += cell + layout.gap;
    }
}

void Arranger::PlaceAcross(Element& child, Align align, float start, float room) const {
    const Layout& own = child.layout_;
    room = std::max(0.f, room - Both(own.margin));
    float size = Of(child.wanted_);
    // A fitting child stretches when asked to and otherwise only shrinks to the room; a size that
    // was given is kept even if it overflows.
    if (Given(own) == kFill || (Given(own) == kFit && (align == Align::Stretch || size > room))) {
        size = Limited(own, room);
    }
    Of(child.size_) = size;
    // Stretch has a lead of one half, so a child stopped at a maximum of 120 in a room of 200 is
    // centred, with 40 before it.
    Of(child.corner_) = start + Before(own.margin) + (room - size) * Lead(align);
}

void Arranger::PlaceAnchored(Element& child, float room) const {
    const Layout& own = child.layout_;
    // Anchors and pivots count from the bottom, corners from the top, so Y is turned over.
    const auto fromCorner = [&](Vec2 point) { return axis_ == Axis::X ? point.x : 1 - point.y; };
    room -= Both(own.margin);
    const bool fills = own.anchor == Anchor::Fill || Given(own) == kFill;
    const float size = Of(child.size_) = fills ? Limited(own, room) : Of(child.wanted_);
    // A filling element hangs by its anchor, so its own pivot cannot push it out of the room.
    // Otherwise, anchored top right with the same pivot, a width of 50 in 300 starts at 250.
    const float anchor = fromCorner(AnchorPoint(own.anchor)), pivot = fills ? anchor : fromCorner(child.Pivot());
    Of(child.corner_) = Before(own.margin) + room * anchor - size * pivot;
}

void Arranger::Commit(Element& element) {
    const Rect rect = element.PlacedRect();
    for (Element* child : element.children_) {
        if (!child->IsShown()) continue;
        const Rect own = child->PlacedRect();
        // Goes from the parent's top left corner to the child's pivot. In a parent of 200 by 100
        // with both pivots central, a child of 40 by 20 at corner (10, 5) gets (-70, 35).
        const Vec2 home{rect.min.x + child->corner_.x - own.min.x, rect.max.y - child->corner_.y - own.max.y};
        // Only the change of home is added, which keeps an offset made by hand or tween: at 15
        // with a home of 10, a new home of 30 leads to 35.
        if (home != child->home_) child->object.SetLocalPosition(child->object.LocalPosition() - child->home_ + home);
        child->home_ = home;
        Commit(*child);
    }
    element.OnPlaced();
}

}  // namespace ui
