#include "platform/render/gl/texture.h"

#include <SDL.h>

#include <algorithm>
#include <bit>

Texture::Texture(PixelSize size, int channels) : size_(size), channels_(channels) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, Format(), size.width, size.height, 0, Format(), GL_UNSIGNED_BYTE, nullptr);

    // Cleared in strips, so that no copy of a whole atlas is ever held.
    const Bitmap strip{{size.width, std::min(size.height, 64)}, channels};
    for (int y = 0; y < size.height; y += strip.size.height) {
        Write({0, std::min(y, size.height - strip.size.height)}, strip);
    }
}

void Texture::Write(PixelPoint corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.width, bitmap.size.height, Format(),
                    GL_UNSIGNED_BYTE, bitmap.bytes.data());
}

// One level is read per pixel, not a blend of two: that is sharper, and half the work in software.
void Texture::MakeMipmaps() {
    const bool powerOfTwo = std::has_single_bit(static_cast<unsigned>(size_.width * size_.height));
    if (!powerOfTwo && !SDL_GL_ExtensionSupported("GL_OES_texture_npot")) return;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
    mipmapped_ = true;
}

size_t Texture::Bytes() const {
    const size_t bytes = static_cast<size_t>(size_.width) * size_.height * channels_;
    return mipmapped_ ? bytes * 4 / 3 : bytes;
}

Rect Texture::Coordinates(PixelPoint corner, PixelSize size) const {
    const auto at = [&](int x, int y) {
        return Vec2{static_cast<float>(x) / size_.width, static_cast<float>(y) / size_.height};
    };
    return {at(corner.x, corner.y + size.height), at(corner.x + size.width, corner.y)};
}

GLenum Texture::Format() const { return channels_ == 1 ? GL_LUMINANCE : channels_ == 2 ? GL_LUMINANCE_ALPHA : GL_RGBA; }

void TexturePage::WriteWhitePatch(PixelPoint corner, int channels) {
    Bitmap patch{kWhitePatch, channels};
    std::ranges::fill(patch.bytes, 255);
    colour.Write(corner, patch);
    white = colour.Coordinates(corner, kWhitePatch).Centre();
}
