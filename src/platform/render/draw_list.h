// One frame's picture, queued without touching GL. What is out of view is dropped as it comes.
// Transforms lead into the world, or on kInterfaceLayer into screen pixels.
#pragma once

#include <optional>

#include "platform/render/camera.h"
#include "platform/render/fonts.h"
#include "platform/render/sorting.h"
#include "platform/render/sprite.h"

struct Paint {
    Color color = kWhite;
    Color team{0.8f, 0.8f, 0.8f};  // for sprites that have a mask
    bool additive = false;
};

class DrawList {
public:
    void Begin(const Camera& camera);

    const Rect& View() const { return view_; }  // in the world

    // The sprite at its own size, with its pivot at the origin.
    void AddSprite(Sorting sorting, const Sprite& sprite, const Affine& transform, const Paint& paint);

    // The part of the sprite (0 to 1 from its bottom left corner) stretched over the rectangle.
    void AddStretched(Sorting sorting, const Sprite& sprite, const Affine& transform, const Rect& rect,
                      const Paint& paint, const Rect& part = {{0, 0}, {1, 1}});

    // The sprite's border keeps its size, or shrinks when the rectangle is too small for it.
    void AddNineSlice(Sorting sorting, const Sprite& sprite, const Affine& transform, const Rect& rect,
                      const Paint& paint);

    void AddFill(Sorting sorting, const Affine& transform, const Rect& rect, Color color);
    void AddText(Sorting sorting, const TextLayout& text, const Affine& transform, Color color);

    // Holds, in screen pixels, for what is queued on the interface layer from now on.
    void SetClip(std::optional<Rect> clip);

private:
    Rect view_;
};
