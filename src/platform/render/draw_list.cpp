/*
 * Turns each drawing request into an Item in screen pixels and a 64-bit key, then orders the keys
 * for the renderer. Begin opens a frame by taking the camera's view and emptying the lists.
 * Pictures are tested against the view in the space they were given in, then pass through ToScreen
 * into Queue, which appends an item and its key together. Sort rearranges the keys alone, so
 * items_ keeps arrival order and the low 24 bits of a key still find its item.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
// An alpha below half a step of a byte comes out of ToByte as 0.
constexpr float kFaintest = 0.5f / 255;

// With 0 as the first argument of max, a NaN also ends up as 0.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::min(std::max(0.f, value), 1.f) * 255 + 0.5f); }

DrawList::Rgba Premultiplied(Color color, bool additive) {
    const float alpha = std::min(color.a, 1.f);
    // Additive paint keeps its scaled colour but writes no alpha: white at half alpha gives 128 in
    // all four bytes normally, and 128, 128, 128, 0 when additive.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive ? 0 : alpha)};
}

Vec2 Rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }

// Where a nine-slice is cut along one axis: in the rectangle, and in the sprite from 0 to 1.
struct Cuts {
    Cuts(float from, float to, float before, float after, float spriteSize) {
        // Borders that do not fit shrink alike: 20 and 20 in a span from 0 to 30 give 0.75, so the
        // cuts are 0, 15, 15, 30 and the middle is empty. AddNineSlice has turned away empty
        // rectangles, so the divisor here is above zero.
        const float shrink = before + after > to - from ? (to - from) / (before + after) : 1;
        place = {from, from + before * shrink, to - after * shrink, to};
        part = {0, before / spriteSize, 1 - after / spriteSize, 1};
    }

    void SnapToPixels(float scale, float origin) {
        for (float& cut : place) cut = std::round(cut * scale + origin);
    }

    std::array<float, 4> place, part;
};

}  // namespace

void DrawList::Begin(const Camera& camera) {
    source_ = &camera;
    view_ = camera.View();
    shown_ = screen_ = {{}, camera.ScreenSize()};
    worldToScreen_ = Affine::From(camera.WorldToScreen({}), 0, Vec2{1, 1} * camera.PixelsPerUnit());
    background_ = camera.background;
    grayScale_ = std::clamp(camera.grayScale, 0.f, 1.f);
    // An index into clips_, so it must not outlive the clearing below.
    clip_ = -1;
    items_.clear();
    keys_.clear();
    glyphs_.clear();
    clips_.clear();
}

void DrawList::AddSprite(Sorting sorting, const Sprite& sprite, const Affine& transform, const Paint& paint) {
    AddQuad(sorting, &sprite, transform, sprite.bounds, paint, kWhole);
}

void DrawList::AddStretched(Sorting sorting, const Sprite& sprite, const Affine& transform, const Rect& rect,
                            const Paint& paint, const Rect& part) {
    AddQuad(sorting, &sprite, transform, rect, paint, part);
}

void DrawList::AddNineSlice(Sorting sorting, const Sprite& sprite, const Affine& transform, const Rect& rect,
                            const Paint& paint) {
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || !IsInView(sorting, transform.Bounds(rect))) return;
    Cuts across(rect.min.x, rect.max.x, sprite.border.left, sprite.border.right, sprite.bounds.Size().x);
    Cuts up(rect.min.y, rect.max.y, sprite.border.bottom, sprite.border.top, sprite.bounds.Size().y);

    // On whole pixels a panel's edges are crisp and its slices leave no seams.
    const bool snaps = sorting.layer == kInterfaceLayer && transform.xAxis.y == 0 && transform.yAxis.x == 0;
    if (snaps) {
        across.SnapToPixels(transform.xAxis.x, transform.origin.x);
        up.SnapToPixels(transform.yAxis.y, transform.origin.y);
    }
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const Rect slice{{across.place[x], up.place[y]}, {across.place[x + 1], up.place[y + 1]}};
            if (slice.Size().x == 0 || slice.Size().y == 0) continue;
            // Snapped cuts are already in screen pixels; the transform would move and scale them a
            // second time.
            AddQuad(sorting, &sprite, snaps ? Affine{} : transform, slice, paint,
                    {{across.part[x], up.part[y]}, {across.part[x + 1], up.part[y + 1]}});
        }
    }
}

void DrawList::AddFill(Sorting sorting, const Affine& transform, const Rect& rect, Color color) {
    AddQuad(sorting, nullptr, transform, rect, {color}, kWhole);
}

void DrawList::AddText(Sorting sorting, const TextLayout& text, const Affine& transform, Color color) {
    const float overhang = text.fontSize / 4;  // of accents and tails
    const Rect block{{-overhang, -text.size.y - overhang}, {text.size.x + overhang, overhang}};
    if (text.glyphs.empty() || color.a < kFaintest || !IsInView(sorting, transform.Bounds(block))) return;

    // The reference holds only until the next Queue, which may reallocate items_.
    Item& item = Queue(sorting, ToScreen(sorting, transform), {color});
    item.part = item.frame.Bounds(block);
    item.firstGlyph = static_cast<std::uint32_t>(glyphs_.size());
    item.glyphCount = static_cast<std::uint32_t>(text.glyphs.size());
    item.fontSize = text.fontSize;
    glyphs_.insert(glyphs_.end(), text.glyphs.begin(), text.glyphs.end());
}

void DrawList::SetClip(std::optional<Rect> clip) {
    if (!clip) {
        clip_ = -1;
        shown_ = screen_;
        return;
    }
    const auto within = [](Vec2 point, Vec2 min, Vec2 max) {
        return Rounded({std::min(std::max(min.x, point.x), max.x), std::min(std::max(min.y, point.y), max.y)});
    };
    shown_.min = within(clip->min, screen_.min, screen_.max);
    // Clamping against the new minimum keeps the clip from turning inside out: one that is
    // reversed or lies off the screen shrinks to no size.
    shown_.max = within(clip->max, shown_.min, screen_.max);
    const auto known = std::ranges::find(clips_, shown_);
    // For a new rectangle this is clips_.size(), the place that push_back then fills.
    clip_ = static_cast<std::int16_t>(known - clips_.begin());
    if (known == clips_.end()) clips_.push_back(shown_);
}

Affine DrawList::ToScreen(Sorting sorting, const Affine& transform) const {
    return sorting.layer == kInterfaceLayer ? transform : worldToScreen_ * transform;
}

void DrawList::AddQuad(Sorting sorting, const Sprite* sprite, const Affine& transform, const Rect& rect,
                       const Paint& paint, const Rect& part) {
    if (!IsInView(sorting, transform.Bounds(rect)) || paint.color.a < kFaintest) return;
    Item& item = Queue(sorting, ToScreen(sorting, transform.Frame(rect)), paint);
    item.sprite = sprite;
    item.part = part;
    // Full alpha keeps premultiplying from darkening the team colour; without a mask the bytes
    // stay zero.
    if (sprite && sprite->hasMask) item.team = Premultiplied(paint.team.WithAlpha(1), false);
}

DrawList::Item& DrawList::Queue(Sorting sorting, const Affine& frame, const Paint& paint) {
    const std::uint64_t order = static_cast<std::uint32_t>(sorting.order) ^ 0x80000000u;  // negative ones first
    // Made before the item is appended, so items_.size() is the new item's place.
    keys_.push_back(static_cast<std::uint64_t>(sorting.layer) << 56 | order << 24 | (items_.size() & kIndexMask));
    const bool inWorld = sorting.layer != kInterfaceLayer;
    return items_.emplace_back(Item{.frame = frame,
                                    .color = Premultiplied(paint.color, paint.additive),
                                    .inWorld = inWorld,
                                    .clip = inWorld ? std::int16_t{-1} : clip_});
}

// A key's place in items_ rises with arrival, so sorting by the rest of it alone, stably, gives the order of whole
// keys. A byte at a time, skipping the bytes in which all keys agree: a layer and its orders differ in few.
void DrawList::Sort() {
    constexpr int kFirstSortedBit = 24;
    std::array<std::array<std::uint32_t, 256>, (64 - kFirstSortedBit) / 8> counts{};
    for (const std::uint64_t key : keys_) {
        // Counts do not depend on the order of the keys, so one reading serves all five passes.
        for (size_t pass = 0; pass < counts.size(); ++pass) ++counts[pass][key >> (kFirstSortedBit + 8 * pass) & 0xFF];
    }
    sortedKeys_.resize(keys_.size());
    for (size_t pass = 0; pass < counts.size(); ++pass) {
        const int shift = kFirstSortedBit + 8 * static_cast<int>(pass);
        std::array<std::uint32_t, 256>& starts = counts[pass];
        // If one bucket holds every key, any key leads to it, so the first will do.
        if (keys_.empty() || starts[keys_.front() >> shift & 0xFF] == keys_.size()) continue;
        std::uint32_t start = 0;
        // Turns counts into starting places: 2, 0, 3 become 0, 2, 2.
        for (std::uint32_t& count : starts) start += std::exchange(count, start);
        // Reading forwards keeps keys with equal bytes in their order, which preserves the work of
        // earlier passes.
        for (const std::uint64_t key : keys_) sortedKeys_[starts[key >> shift & 0xFF]++] = key;
        keys_.swap(sortedKeys_);
    }
}
