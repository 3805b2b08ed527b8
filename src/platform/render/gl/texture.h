// A GL texture of one, two or four bytes a pixel, and the page that the batcher draws from.
#pragma once

#include <GLES2/gl2.h>

#include <algorithm>

#include "platform/geometry.h"
#include "platform/render/bitmap.h"

class Texture {
public:
    // GLES 2 promises mipmaps only where both sides are powers of two. Nearly every device can do better.
    static bool CanMipmapAnySize();

    Texture(PixelSize size, int channels, bool mipmapped = false);  // all zeros, every mipmap too
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() { glDeleteTextures(1, &id_); }

    // The mipmaps are the caller's: each level half the size of the one before, rounded down but at least one.
    void Write(PixelPoint corner, const Bitmap& bitmap, int level = 0);
    void UpdateMipmaps();  // all from the first level, after its last Write; the GL does it best for a whole picture
    bool IsMipmapped() const { return mipmapped_; }
    int Levels() const;  // one, or down to one by one
    PixelSize LevelSize(int level) const {
        return {std::max(1, size_.width >> level), std::max(1, size_.height >> level)};
    }

    GLuint Id() const { return id_; }
    PixelSize Size() const { return size_; }
    size_t Bytes() const;

    // Texture coordinates of a rectangle of pixels; min is its bottom left corner, as everywhere.
    Rect Coordinates(PixelPoint corner, PixelSize size) const;

private:
    GLenum Format() const;

    GLuint id_ = 0;
    PixelSize size_;
    int channels_;
    bool mipmapped_;
};

struct TexturePage {
    TexturePage(PixelSize size, int channels, bool mipmapped = false) : colour(size, channels, mipmapped) {}

    // Fills are drawn from a white patch of whatever page is in use, so that they never break a batch.
    static constexpr PixelSize kWhitePatch{8, 8};
    // With as many mipmaps; gives the last.
    Bitmap WriteWhitePatch(PixelPoint corner, int channels, int levels = 1);

    size_t Bytes() const { return colour.Bytes() + (mask ? mask->Bytes() : 0); }

    Texture colour;               // premultiplied
    std::optional<Texture> mask;  // laid out like the colours, but it may end higher up
    std::optional<Vec2> white;
};
