// Shows a sprite at its object.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

class SpriteRenderer final : public Drawable {
public:
    SpriteRenderer(SceneObject& object, const Sprite* sprite, Sorting sorting)
        : Drawable(object, sorting), sprite(*this, sprite) {}

    void Draw(DrawList& list) override;

    PictureSetting<const Sprite*> sprite;  // none draws nothing
    Paint paint;
    PictureSetting<bool> flipX{*this, false};
};
