// Where an element lies and how it arranges its children, in canvas units. Written with designated initialisers,
// which C++ wants in the order of the members:
//
//     {.anchor = Anchor::TopRight, .margin = 16, .width = 420, .flow = Flow::Row, .padding = {24, 12}, .gap = 8}
//
// Hidden children take no room. When a row is too narrow, the children without a width of their own give way.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace ui {

// An anchored element is outside its parent's flow: it ignores the parent's padding and adds nothing to its size.
enum class Anchor { None, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight, Fill };

// A grid has equal columns; a stack lays its children over each other.
enum class Flow { Column, Row, Grid, Stack };

// Start is left or top.
enum class Align { Auto, Start, Centre, End, Stretch };

inline constexpr float kFit = 0;    // as large as the content
inline constexpr float kFill = -1;  // as large as the parent allows

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    float left, top, right, bottom;
};

struct Layout {
    // The element in its parent.
    Anchor anchor = Anchor::None;
    std::optional<Vec2> pivot;  // 0 to 1 from the bottom left: what sits on the anchor and what scaling grows from
    Insets margin;
    float width = kFit;
    float height = kFit;
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = 1e9f;
    float maxHeight = 1e9f;
    float grow = 0;  // takes this share of the room that the others leave in a row or column

    // Its children.
    Flow flow = Flow::Column;
    int columns = 1;
    Insets padding;
    float gap = 0;
    Align align = Align::Auto;    // across the flow; columns and grids stretch, rows and stacks centre
    Align justify = Align::Auto;  // along a row or column, from the start; a text's lines are centred
};

}  // namespace ui
