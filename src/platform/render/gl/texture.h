// A GL texture of one, two or four bytes a pixel, and the page that the batcher draws from.
#pragma once

#include <GLES2/gl2.h>

#include "platform/geometry.h"
#include "platform/render/bitmap.h"

class Texture {
public:
    // GLES 2 promises mipmaps only where both sides are powers of two. Nearly every device can do better.
    static bool CanMipmapAnySize();

    Texture(PixelSize size, int channels, bool mipmapped = false);  // all zeros
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() { glDeleteTextures(1, &id_); }

    void Write(PixelPoint corner, const Bitmap& bitmap);
    void UpdateMipmaps();  // after the last Write
    bool IsMipmapped() const { return mipmapped_; }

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
    void WriteWhitePatch(PixelPoint corner, int channels);

    size_t Bytes() const { return colour.Bytes() + (mask ? mask->Bytes() : 0); }

    Texture colour;               // premultiplied
    std::optional<Texture> mask;  // laid out like the colours, but it may end higher up
    std::optional<Vec2> white;
};
