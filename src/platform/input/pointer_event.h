// What the pointer did to an interface element or to a shape in the world. In a frame only the topmost of them has
// the pointer; Up, and the drag events, go to the one that got the Down.
#pragma once

#include "platform/geometry.h"

struct PointerEvent {
    enum class Type { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Scroll, Select, Deselect };

    Type type;
    Vec2 position{};  // screen pixels
    Vec2 delta{};     // of a drag in pixels; of a scroll in notches
};
