#include "platform/render/gl/batcher.h"

#include <algorithm>

namespace {

constexpr size_t kMostHeldTexts = 256;
constexpr float kLargestSnappedText = 64;
constexpr float kLargestGlyph = 256;

// Text that moves freely is drawn from the next larger of a few sizes, four to each doubling.
float SizeForScaling(float pixelSize) {
    const float rung = std::ceil(std::log2(std::clamp(pixelSize * 1.15f, 8.f, kLargestGlyph)) * 4);
    return std::round(std::exp2(rung / 4));
}

}  // namespace

void Batcher::Build(DrawList& list) {
    BuildOnce(list);
    if (!glyphs_.HasOverflowed()) return;
    glyphs_.Wipe();
    do {
        BuildOnce(list);
    } while (glyphs_.HasOverflowed() && glyphs_.Enlarge());
}

// Texts are on a page of their own, and panels and labels take turns in the list. So a text is held back until
// something is drawn over it: the picture is the same, in a fraction of the draw calls.
void Batcher::BuildOnce(DrawList& list) {
    vertices_.clear();
    batches_.clear();
    list.ForEachBackToFront([&](const Item& item) {
        if (item.glyphCount > 0) return heldTexts_.push_back(&item);
        if (!heldTexts_.empty() && CoversHeldText(item)) ReleaseHeldTexts(list);
        item.sprite ? AddSprite(item) : AddFill(item);
    });
    ReleaseHeldTexts(list);
}

bool Batcher::CoversHeldText(const Item& item) const {
    if (heldTexts_.size() > kMostHeldTexts || heldTexts_.front()->inWorld != item.inWorld) return true;
    const Rect bounds = item.frame.Bounds({{0, 0}, {1, 1}});
    return std::ranges::any_of(heldTexts_, [&](const Item* text) { return text->part.Overlaps(bounds); });
}

void Batcher::ReleaseHeldTexts(const DrawList& list) {
    for (const Item* text : heldTexts_) AddText(*text, list);
    heldTexts_.clear();
}

void Batcher::AddSprite(const Item& item) {
    const SpriteTextures::Placement& placement = sprites_.Get(*item.sprite);
    if (!placement.page) return;
    const Rect& whole = placement.coordinates;
    AddQuad(item, *placement.page, item.frame,
            {whole.min + whole.Size() * item.part.min, whole.min + whole.Size() * item.part.max});
    if (item.sprite->hasMask && placement.page->mask) batches_.back().masked = true;
}

void Batcher::AddFill(const Item& item) {
    const TexturePage& page = !batches_.empty() && batches_.back().page->white ? *batches_.back().page : glyphs_.Page();
    AddQuad(item, page, item.frame, {*page.white, *page.white});
}

// Upright interface text is rasterised at the very size it is seen, and laid on the screen's pixels.
void Batcher::AddText(const Item& item, const DrawList& list) {
    const Affine& frame = item.frame;
    const float pixelSize = item.fontSize * std::max(Length(frame.xAxis), Length(frame.yAxis));
    if (!(pixelSize >= 1)) return;
    const bool upright = frame.xAxis.y == 0 && frame.xAxis.x > 0 && frame.yAxis == Vec2{0, frame.xAxis.x};
    const bool snaps = upright && !item.inWorld && pixelSize <= kLargestSnappedText;
    const float rasterSize = snaps ? std::round(pixelSize * 2) / 2 : SizeForScaling(pixelSize);
    const float unitsPerTexel = item.fontSize / rasterSize;
    const Rect screen{{-2 * pixelSize, -2 * pixelSize}, list.ScreenSize() + Vec2{2 * pixelSize, 2 * pixelSize}};

    for (size_t i = item.firstGlyph; i < item.firstGlyph + item.glyphCount; ++i) {
        const TextLayout::Glyph& glyph = list.Glyphs()[i];
        Affine pen{frame.xAxis * unitsPerTexel, frame.yAxis * unitsPerTexel, frame.Point(glyph.pen)};
        if (!screen.Contains(pen.origin)) continue;
        int phase = 0;
        if (snaps) {
            const float steps = std::round(pen.origin.x * GlyphImage::kPhases);
            pen = {.origin = {std::floor(steps / GlyphImage::kPhases), std::round(pen.origin.y)}};
            phase = static_cast<int>(steps - pen.origin.x * GlyphImage::kPhases);
        }
        const GlyphCache::Entry& entry = glyphs_.Get(glyph, rasterSize, phase);
        if (entry.bounds.Size().x > 0) AddQuad(item, glyphs_.Page(), pen.Frame(entry.bounds), entry.coordinates);
    }
}

void Batcher::AddQuad(const Item& item, const TexturePage& page, const Affine& frame, const Rect& coordinates) {
    const auto continues = [&](const Batch& batch) {
        return batch.page == &page && batch.inWorld == item.inWorld && batch.clip == item.clip &&
               batch.quads < Batch::kMostQuads;
    };
    if (batches_.empty() || !continues(batches_.back())) {
        batches_.push_back({&page, item.inWorld, item.clip, vertices_.size() / 4});
    }
    ++batches_.back().quads;

    const Vec2 right = frame.origin + frame.xAxis;
    vertices_.insert(vertices_.end(),
                     {{frame.origin, coordinates.min, item.color, item.team},
                      {right, {coordinates.max.x, coordinates.min.y}, item.color, item.team},
                      {right + frame.yAxis, coordinates.max, item.color, item.team},
                      {frame.origin + frame.yAxis, {coordinates.min.x, coordinates.max.y}, item.color, item.team}});
}
