/*
 * Allocates GL textures, clears them and fills them piece by piece, one mipmap level at a time.
 * Pixel rows count downwards while rectangles have their minimum at the bottom, and Coordinates is
 * where the two meet. The methods that change a texture bind it to the active unit and leave it
 * bound, so a caller must not count on an earlier binding there.
 */
#include "platform/render/gl/texture.h"

#include <SDL.h>

#include <algorithm>

bool Texture::CanMipmapAnySize() { return SDL_GL_ExtensionSupported("GL_OES_texture_npot"); }

Texture::Texture(PixelSize size, int channels, bool mipmapped)
    : size_(size), channels_(channels), mipmapped_(mipmapped) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // One mipmap is read per pixel, not a blend of two: that is sharper, and half the work in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    for (int level = 0; level < Levels(); ++level) {
        const PixelSize side = LevelSize(level);
        // Without data the contents are undefined, so the strips below have to reach every row.
        glTexImage2D(GL_TEXTURE_2D, level, Format(), side.width, side.height, 0, Format(), GL_UNSIGNED_BYTE, nullptr);
        // Cleared in strips, so that no copy of a whole atlas is ever held.
        const Bitmap strip{{side.width, std::min(side.height, 64)}, channels};
        for (int y = 0; y < side.height; y += strip.size.height) {
            // The last strip is moved up to fit, overlapping the one before: at 100 rows the
            // strips start at 0 and 36.
            Write({0, std::min(y, side.height - strip.size.height)}, strip, level);
        }
    }
}

void Texture::Write(PixelPoint corner, const Bitmap& bitmap, int level) {
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are tightly packed. GL's default alignment of 4 would misread a one-channel bitmap 3
    // pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.size.width, bitmap.size.height, Format(),
                    GL_UNSIGNED_BYTE, bitmap.bytes.data());
}

void Texture::UpdateMipmaps() {
    glBindTexture(GL_TEXTURE_2D, id_);
    if (mipmapped_) glGenerateMipmap(GL_TEXTURE_2D);
}

// The longer side decides: 1024x512 has 11 levels, the shorter side staying at 1 for the last.
int Texture::Levels() const {
    int levels = 1;
    while (mipmapped_ && LevelSize(levels - 1) != PixelSize{1, 1}) ++levels;
    return levels;
}

size_t Texture::Bytes() const {
    const size_t bytes = static_cast<size_t>(size_.width) * size_.height * channels_;
    // Each level has a quarter of the pixels of the one before, and 1 + 1/4 + 1/16 and so on tends
    // to 4/3.
    return mipmapped_ ? bytes * 4 / 3 : bytes;
}

Rect Texture::Coordinates(PixelPoint corner, PixelSize size) const {
    const auto at = [&](int x, int y) {
        return Vec2{static_cast<float>(x) / size_.width, static_cast<float>(y) / size_.height};
    };
    // The lower edge is the larger row: 8x8 pixels at the corner of a 1024x1024 texture give min
    // (0, 0.0078) and max (0.0078, 0).
    return {at(corner.x, corner.y + size.height), at(corner.x + size.width, corner.y)};
}

// Both luminance formats repeat their first byte in red, green and blue, so a mask can be read
// from red.
GLenum Texture::Format() const { return channels_ == 1 ? GL_LUMINANCE : channels_ == 2 ? GL_LUMINANCE_ALPHA : GL_RGBA; }

Bitmap TexturePage::WriteWhitePatch(PixelPoint corner, int channels, int levels) {
    Bitmap patch{kWhitePatch, channels};
    std::ranges::fill(patch.bytes, 255);
    colour.Write(corner, patch);
    for (int level = 1; level < levels; ++level) {
        patch = patch.HalfSize();
        // The corner has to divide evenly at each level written; for three levels it must be a
        // multiple of 4.
        colour.Write({corner.x >> level, corner.y >> level}, patch, level);
    }
    // The centre is four pixels from each edge, so filtering there takes in nothing but white.
    white = colour.Coordinates(corner, kWhitePatch).Centre();
    return patch;
}
