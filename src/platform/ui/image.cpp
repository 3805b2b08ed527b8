/*
 * Sizes an image from its sprite's proportions and draws it by mode, cut down to the filled share.
 * ContentSize serves the layout, and DrawSprite takes the sprite as an argument so that a subclass
 * can draw another one than its own.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/ui/canvas.h"

namespace ui {

namespace {

Rect Portion(const Rect& rect, Vec2 share) { return {rect.min, rect.min + rect.Size() * share}; }

bool HasBorder(const Sprite& sprite) {
    return sprite.border.left + sprite.border.top + sprite.border.right + sprite.border.bottom > 0;
}

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
    if (std::exchange(sprite_, sprite) != sprite) Invalidate();
}

void Image::SetSprite(std::string_view name) {
    SetSprite(name.empty() ? nullptr : object.scene.platform.content.sprites.Get(name));
}

float Image::ContentSize(Axis axis) {
    if (!sprite_ || mode_ != ImageMode::Fit) return 0;
    const Vec2 natural = sprite_->bounds.Size();
    // The height follows from the placed width, so the width must be settled first. A 200 by 100
    // sprite placed 300 wide asks for 150, but for no more than its natural 100 when the width is
    // kFit.
    if (axis == Axis::Y)
        return std::min(natural.y * PlacedRect().Size().x / natural.x, GetLayout().width == kFit ? natural.y : 1e9f);
    return GetLayout().height > 0 ? natural.x * GetLayout().height / natural.y : natural.x;
}

void Image::DrawSprite(DrawList& list, const Sprite* sprite, float alpha) const {
    Rect rect = PlacedRect();
    const Vec2 size = rect.Size();
    const float amount = std::min(fillAmount, 1.f);
    // Written as a negation so that a NaN amount draws nothing either.
    if (!(amount > 0) || size.x <= 0 || size.y <= 0) return;
    const Vec2 share = fillAxis == Axis::X ? Vec2{amount, 1} : Vec2{1, amount};
    const Paint faded{paint.color.Faded(alpha), paint.team, paint.additive};
    if (mode_ == ImageMode::Plain) return list.AddFill(kOnCanvas, object.World(), Portion(rect, share), faded.color);
    if (!sprite) return;
    if (mode_ == ImageMode::Stretch && HasBorder(*sprite)) {
        return list.AddNineSlice(kOnCanvas, *sprite, object.World(), Portion(rect, share), faded);
    }

    const Vec2 natural = sprite->bounds.Size(), zoom{size.x / natural.x, size.y / natural.y};
    Rect part{{0, 0}, {1, 1}};
    if (mode_ == ImageMode::Fit) {
        const Vec2 half = natural * std::min(zoom.x, zoom.y) / 2;
        rect = {rect.Centre() - half, rect.Centre() + half};
    } else if (mode_ == ImageMode::Cover) {
        // A 400 by 200 sprite in a 200 by 200 box has zooms 0.5 and 1, so half its width is kept;
        // a focus of 0.5 puts that half at 0.25 to 0.75.
        const Vec2 kept = zoom / std::max(zoom.x, zoom.y), corner = (Vec2{1, 1} - kept) * focus;
        part = {corner, corner + kept};
    }
    // The rectangle and the sprite part are cut by the same share, so filling uncovers the picture
    // instead of squeezing it.
    list.AddStretched(kOnCanvas, *sprite, object.World(), Portion(rect, share), faded, Portion(part, share));
}

}  // namespace ui
