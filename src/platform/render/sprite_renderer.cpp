#include "platform/render/sprite_renderer.h"

// Most of a board lies out of view, and most of it stays where it is: that part is skipped without a look.
void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return KeepNothing();
    Affine transform = object.World();
    if (flipX) transform.xAxis = -transform.xAxis;
    if (sorting.layer != kInterfaceLayer) KeepBounds(transform.Bounds(sprite->bounds));
    list.AddSprite(sorting, *sprite, transform, {paint.color.Faded(object.WorldAlpha()), paint.team, paint.additive});
}
