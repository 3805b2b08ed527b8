// One frame's picture, queued without touching GL. What is out of view is dropped as it comes.
// Transforms lead into the world, or on kInterfaceLayer into screen pixels.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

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

    const Rect& View() const { return view_; }        // in the world
    const Camera* Source() const { return source_; }  // whose frame this is: another camera means another scene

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

    // Whether a picture with these bounds (under the transform that it is queued with) would be kept, so that a
    // crowd of drawables can spare working out the rest of what lies out of view.
    bool IsInView(Sorting sorting, const Rect& bounds) const {
        return bounds.Overlaps(sorting.layer == kInterfaceLayer ? shown_ : view_);
    }

    // Holds, in screen pixels, for what is queued on the interface layer from now on.
    void SetClip(std::optional<Rect> clip);

    // The rest is for the renderer. All of it is in screen pixels.

    using Rgba = std::array<std::uint8_t, 4>;  // premultiplied; additive is colour without alpha

    struct Item {
        Affine frame;          // of a picture or fill: where the unit square goes; of a text: where its layout goes
        Rect part;             // of a picture: what of the sprite shows; of a text: its bounds on the screen
        const Sprite* sprite;  // null for a fill or a text
        Rgba color, team;
        bool inWorld;
        std::int16_t clip;  // in Clips, or -1
        std::uint32_t firstGlyph = 0, glyphCount = 0;
        float fontSize = 0;
    };

    template <class Visit>
    void ForEachBackToFront(Visit visit) {
        Sort();
        for (const std::uint64_t key : keys_) visit(items_[key & kIndexMask]);
    }

    size_t Size() const { return items_.size(); }
    const std::vector<Item>& Items() const { return items_; }  // as they came
    const std::vector<TextLayout::Glyph>& Glyphs() const { return glyphs_; }
    const std::vector<Rect>& Clips() const { return clips_; }
    Vec2 ScreenSize() const { return screen_.max; }
    Color Background() const { return background_; }
    float GrayScale() const { return grayScale_; }

private:
    static constexpr std::uint64_t kIndexMask = 0xFFFFFF;

    Affine ToScreen(Sorting sorting, const Affine& transform) const;
    void AddQuad(Sorting sorting, const Sprite* sprite, const Affine& transform, const Rect& rect, const Paint& paint,
                 const Rect& part);
    Item& Queue(Sorting sorting, const Affine& frame, const Paint& paint);
    void Sort();

    const Camera* source_ = nullptr;
    Rect view_, screen_;
    Rect shown_;  // of the screen, under the clip
    Affine worldToScreen_;
    Color background_;
    float grayScale_ = 0;
    std::int16_t clip_ = -1;
    std::vector<Item> items_;
    std::vector<std::uint64_t> keys_;        // layer, order and place in items_, from the high bits down
    std::vector<std::uint64_t> sortedKeys_;  // Sort's own, kept for its room
    std::vector<TextLayout::Glyph> glyphs_;
    std::vector<Rect> clips_;
};
