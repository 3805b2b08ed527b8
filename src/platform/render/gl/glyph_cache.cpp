/*
 * Rasterises a glyph when it is first asked for and remembers where it lies on one shared page. A
 * glyph that finds no room raises a flag that stays up until Wipe. Page, packer and entries are
 * replaced together, so references and coordinates from Get must not outlive a Wipe or Enlarge.
 */
#include "platform/render/gl/glyph_cache.h"

#include <algorithm>

namespace {

constexpr int kChannels = 2;  // premultiplied white
constexpr int kLargestSide = 2048;

}  // namespace

GlyphCache::GlyphCache(Fonts& fonts) : fonts_(fonts) { Wipe(); }

const GlyphCache::Entry& GlyphCache::Get(const TextLayout::Glyph& glyph, float pixelSize, int phase) {
    const auto quarters = static_cast<std::uint64_t>(pixelSize * 4);
    // Face and phase have four bits each, so both must stay below 16. A size of 12.25 enters as
    // 49.
    const std::uint64_t key = quarters << 40 | std::uint64_t{glyph.character} << 8 | glyph.face << 4 | phase;
    const auto [entry, isNew] = entries_.try_emplace(key);
    // After an overflow, new glyphs get empty entries, which stay empty until Wipe.
    if (isNew && !overflowed_) entry->second = Store(fonts_.Rasterize(glyph.face, glyph.character, pixelSize, phase));
    return entry->second;
}

void GlyphCache::Wipe() {
    page_.emplace(size_, kChannels);
    packer_ = PagePacker(size_);
    page_->WriteWhitePatch(*packer_.Place(TexturePage::kWhitePatch), kChannels);
    entries_.clear();
    overflowed_ = false;
}

bool GlyphCache::Enlarge() {
    // Width doubles before height, 1024x1024 to 2048x1024 to 2048x2048, so height is the last to
    // reach the limit.
    if (size_.height == kLargestSide) return false;
    (size_.width > size_.height ? size_.height : size_.width) *= 2;
    Wipe();
    return true;
}

// A clear pixel all round is part of the glyph, so that its edges fade out when it is filtered.
GlyphCache::Entry GlyphCache::Store(const GlyphImage& image) {
    if (image.coverage.empty()) return {};
    Bitmap bitmap{{image.width + 2, image.height + 2}, kChannels};
    // The height becomes the next multiple of 4 above it: 11 gives 12, 12 gives 16.
    const std::optional<PixelPoint> corner = packer_.Place({bitmap.size.width + 1, (bitmap.size.height + 4) / 4 * 4});
    overflowed_ = !corner;
    if (!corner) return {};

    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::fill_n(bitmap.At(x + 1, y + 1), kChannels, image.coverage[y * image.width + x]);
        }
    }
    page_->colour.Write(*corner, bitmap);
    const Vec2 min{image.left - 1.f, image.top - image.height - 1.f};
    return {{min, min + Vec2{image.width + 2.f, image.height + 2.f}}, page_->colour.Coordinates(*corner, bitmap.size)};
}
