#include "platform/render/sprite_renderer.h"

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    Affine transform = object.World();
    if (flipX) transform.xAxis = -transform.xAxis;
    if (!list.IsInView(sorting, transform.Bounds(sprite->bounds))) return;  // as AddSprite would find
    list.AddSprite(sorting, *sprite, transform, {paint.color.Faded(object.WorldAlpha()), paint.team, paint.additive});
}
