#include "platform/render/gl/batcher.h"

#include <algorithm>

namespace {

constexpr size_t kMostHeldTexts = 256;
constexpr float kLargestSnappedText = 64;
constexpr float kLargestGlyph = 256;
constexpr float kSmallestSilhouette = 900;  // pixels
constexpr size_t kMostPlainRuns = 16;
constexpr float kSmallestPlainRun = 20'000;  // pixels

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
    MergeBatches();
}

// A pixel costs nearly twice as much when the mask is read too. So the largest runs of sprites without one stay draw
// calls of their own, and all others join their neighbours.
void Batcher::MergeBatches() {
    std::array<float, kMostPlainRuns> largest;
    largest.fill(kSmallestPlainRun);
    for (const Batch& batch : batches_) {
        float& least = *std::ranges::min_element(largest);
        if (!batch.masked) least = std::max(least, batch.pixels);
    }
    const float limit = std::ranges::min(largest);
    const auto staysPlain = [&](const Batch& batch) { return !batch.masked && batch.pixels > limit; };

    size_t kept = 0;
    for (const Batch& batch : batches_) {
        Batch* last = kept > 0 ? &batches_[kept - 1] : nullptr;
        if (last && last->CanTake(batch) && !staysPlain(*last) && !staysPlain(batch)) {
            last->quads += batch.quads;
            last->masked |= batch.masked;
        } else {
            batches_[kept++] = batch;
        }
    }
    batches_.resize(kept);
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
    const float pixels = Length(item.frame.xAxis) * Length(item.frame.yAxis);
    if (pixels > kSmallestSilhouette && !placement.silhouette.empty() && item.part == Rect{{0, 0}, {1, 1}}) {
        AddSilhouette(item, placement);
    } else {
        AddQuad(item, *placement.page, item.frame,
                {whole.min + whole.Size() * item.part.min, whole.min + whole.Size() * item.part.max});
    }
    batches_.back().pixels += pixels;
}

void Batcher::AddSilhouette(const Item& item, const SpriteTextures::Placement& placement) {
    const std::vector<Vec2>& corners = placement.silhouette;
    const Rect& whole = placement.coordinates;
    for (size_t low = 0, high = corners.size() - 1; low + 1 < high; ++low, --high) {
        OpenQuad(item, *placement.page);
        for (const Vec2 corner : {corners[low], corners[low + 1], corners[high - 1], corners[high]})
            vertices_.push_back({item.frame.Point(corner), whole.min + whole.Size() * corner, item.color, item.team});
    }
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

// Counts a quad, whose four vertices come next, into the batch that it belongs to.
void Batcher::OpenQuad(const Item& item, const TexturePage& page) {
    const Batch quad{&page, item.inWorld, item.clip, vertices_.size() / 4, 1, item.sprite && item.sprite->hasMask};
    if (batches_.empty() || !batches_.back().CanTake(quad) || batches_.back().masked != quad.masked) {
        return batches_.push_back(quad);
    }
    ++batches_.back().quads;
}

void Batcher::AddQuad(const Item& item, const TexturePage& page, const Affine& frame, const Rect& coordinates) {
    OpenQuad(item, page);
    const Vec2 right = frame.origin + frame.xAxis;
    vertices_.insert(vertices_.end(),
                     {{frame.origin, coordinates.min, item.color, item.team},
                      {right, {coordinates.max.x, coordinates.min.y}, item.color, item.team},
                      {right + frame.yAxis, coordinates.max, item.color, item.team},
                      {frame.origin + frame.yAxis, {coordinates.min.x, coordinates.max.y}, item.color, item.team}});
}
