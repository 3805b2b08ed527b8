/*
 * Fits an interface to the display, draws it as a tree and sends out its events. The painter on
 * the canvas's object calls LayOut before it draws, so drawing uses current places. LayOut returns
 * at once unless the canvas is stale or the display or scale has changed.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/ui/arranger.h"

namespace ui {

class Canvas::Painter final : public Drawable {
public:
    Painter(SceneObject& object, Canvas& canvas) : Drawable(object, kOnCanvas), canvas_(canvas) {}

    void Draw(DrawList& list) override {
        canvas_.LayOut();
        DrawTree(canvas_, list, 1, std::nullopt);
    }

private:
    Canvas& canvas_;
};

Canvas::Canvas(SceneObject& object, const Skin& skin) : Element(object, {.flow = Flow::Stack}, *this), skin(skin) {
    object.tag = "canvas";
    object.Add<Painter>(*this);
    SetUpdating(true);
}

Canvas* Canvas::Find(const Scene& scene) {
    const SceneObject* tagged = scene.FindWithTag("canvas");
    return tagged ? tagged->Get<Canvas>() : nullptr;
}

float Canvas::ScaleFactor() const {
    const float readable = requestedScale_ > kSmallestScale ? requestedScale_ : kSmallestScale;  // also for NaN
    // The screen has the last word, even below kSmallestScale: 760 by 530 allows min(0.4, 0.5) =
    // 0.4.
    return std::min(readable, LargestScale());
}

float Canvas::LargestScale() const {
    const Vec2 screen = object.scene.platform.display.size;
    // The lower bound keeps the scale above zero for a display without size, as LayOut divides by
    // it.
    return std::max(0.01f, std::min(screen.x / kMinimumSize.x, screen.y / kMinimumSize.y));
}

void Canvas::LayOut() {
    const Vec2 screen = object.scene.platform.display.size;
    const float scale = ScaleFactor();
    // Elements may ask for their size in OnPlaced, which leads back here; layingOut_ ends that
    // second call.
    if (layingOut_ || (!stale_ && screen == laidOutFor_ && scale == object.Scale().x)) return;
    layingOut_ = true;
    laidOutFor_ = screen;
    object.SetLocalPosition(screen / 2);
    object.SetScale({scale, scale});
    Arranger::LayOut(*this, screen / scale);
    stale_ = layingOut_ = false;
}

void Canvas::Update(float) { events.Dispatch(); }

// Alpha multiplies on the way down, so 0.5 inside 0.5 draws at 0.25, and at zero the whole branch
// is skipped.
void Canvas::DrawTree(Element& element, DrawList& list, float alpha, const std::optional<Rect>& clip) {
    alpha *= std::clamp(element.object.Alpha(), 0.f, 1.f) * element.dimming_;
    if (!element.IsShown() || alpha <= 0) return;
    const Rect rect = element.object.World().Bounds(element.PlacedRect());
    // Only the element itself is left out here; its children are still visited, since they may
    // reach beyond its rectangle.
    if (!clip || clip->Overlaps(rect)) element.Draw(list, alpha);

    const std::optional<Rect> inner = element.clipsChildren ? Intersection(rect, clip.value_or(rect)) : clip;
    if (element.clipsChildren) list.SetClip(inner);
    for (Element* child : element.children_) DrawTree(*child, list, alpha, inner);
    // Brings back the outer clip for the siblings that follow.
    if (element.clipsChildren) list.SetClip(clip);
}

// Ranges of 0 to 10 and 20 to 30 give 20 to 20, a width of zero.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    return {min, {std::max(min.x, std::min(a.max.x, b.max.x)), std::max(min.y, std::min(a.max.y, b.max.y))}};
}

}  // namespace ui
