#include "common/widgets/dragging.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/ui/canvas.h"

namespace {

using Type = PointerEvent::Type;

// The positions of the element's pivot at which all of it is on the canvas.
Rect RoomFor(const ui::Element& element) {
    const Rect canvas = element.canvas.LocalRect(), own = element.LocalRect();
    return {canvas.min - own.min, canvas.max - own.max};
}

void PlaceOnCanvas(ui::Element& element, Vec2 point) {
    element.object.SetPosition(element.canvas.object.World().Point(point));
}

float Clamped(float at, float low, float high, bool& clampedLow, bool& clampedHigh) {
    if (at > high) {
        clampedHigh = true;
    } else if (clampedHigh) {
        clampedHigh = false;
    } else {
        clampedLow = at < low;
    }
    return clampedHigh ? high : clampedLow ? low : at;
}

// The mirror image has the same gap to the pointer on its other side.
float Beside(float pointer, float distance, float ownMin, float ownMax, float low, float high) {
    const float wanted = pointer + distance, mirrored = pointer - distance - ownMin - ownMax;
    const auto fits = [&](float at) { return at >= low && at <= high; };
    return fits(wanted) ? wanted : fits(mirrored) ? mirrored : std::max(low, std::min(wanted, high));
}

}  // namespace

void DragHandler::OnPointer(const PointerEvent& event) {
    ui::Element& panel = panelRectTransform;
    if (event.type == Type::BeginDrag) pointerOffset = panel.ScreenToLocal(event.position);
    if (event.type != Type::Drag) return;
    const Vec2 wanted = panel.canvas.ScreenToLocal(event.position) - pointerOffset;
    const Rect room = RoomFor(panel);
    // The canvas counts y downwards, and the top edge is looked at first, as the right one is.
    PlaceOnCanvas(panel, {Clamped(wanted.x, room.min.x, room.max.x, clampedToLeft, clampedToRight),
                          -Clamped(-wanted.y, -room.max.y, -room.min.y, clampedToBottom, clampedToTop)});
}

void DragWindow::OnPointer(const PointerEvent& event) {
    if (event.type == Type::Drag) object.SetPosition(event.position - Vec2{0, thisWindow.ScreenRect().Size().y / 2});
}

void FollowMouse::LateUpdate() {
    pos = element_.canvas.ScreenToLocal(object.scene.platform.input.PointerPosition());
    const Rect room = RoomFor(element_), own = element_.LocalRect();
    PlaceOnCanvas(element_, {Beside(pos.x, distanceX, own.min.x, own.max.x, room.min.x, room.max.x),
                             Beside(pos.y, distanceY, own.min.y, own.max.y, room.min.y, room.max.y)});
}
