// The glyphs in use, rasterised on one page. When the page is full it is wiped and the frame is put together again,
// so zooming and scaling texts cannot make it grow; only a single frame that needs more does.
#pragma once

#include <unordered_map>

#include "platform/render/fonts.h"
#include "platform/render/gl/texture.h"

class GlyphCache {
public:
    struct Entry {
        Rect bounds;  // pixels from the pen; empty for a glyph without ink or without room
        Rect coordinates;
    };

    explicit GlyphCache(Fonts& fonts);

    // The size is a multiple of a quarter pixel.
    const Entry& Get(const TextLayout::Glyph& glyph, float pixelSize, int phase);

    bool HasOverflowed() const { return overflowed_; }
    void Wipe();
    bool Enlarge();  // also wipes; false when the page is as large as it gets

    const TexturePage& Page() const { return *page_; }

private:
    Entry Store(const GlyphImage& image);

    Fonts& fonts_;
    PixelSize size_{1024, 1024};
    std::optional<TexturePage> page_;
    PagePacker packer_{size_};
    std::unordered_map<std::uint64_t, Entry> entries_;
    bool overflowed_ = false;
};
