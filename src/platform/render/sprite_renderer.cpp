#include "platform/render/sprite_renderer.h"

// Most of a board lies out of view, and most of it stays where it is: that part is skipped without a look.
void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return KeepNothing();
    Affine transform = object.World();
    if (flipX) transform.xAxis = -transform.xAxis;
    const Rect bounds = transform.Bounds(sprite->bounds);
    if (sorting.layer != kInterfaceLayer) KeepBounds(bounds);
    if (!list.IsInView(sorting, bounds)) return;  // as AddSprite would find
    list.AddSprite(sorting, *sprite, transform, {paint.color.Faded(object.WorldAlpha()), paint.team, paint.additive});
}
