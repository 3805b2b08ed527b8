/*
 * Loads, saves and reshapes pixel buffers, using SDL only to read and write image files. Load
 * brings an image to four bytes per pixel without gaps between rows, the layout that the other
 * methods index directly. Premultiply works in place, while FirstChannel, Extruded and HalfSize
 * return new bitmaps and leave this one as it was.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/log.h"
#include "platform/sdl_owner.h"

using Surface = SdlOwner<SDL_Surface, SDL_FreeSurface>;

std::optional<Bitmap> Bitmap::Load(const std::string& path, std::string* error) {
    // Once, before threads decode side by side: the library would set itself up on each of them.
    static const int formats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    static_cast<void>(formats);
    Surface surface(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion reads the old surface before reset frees it. If it fails, the surface
        // becomes null and the error path below reports it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        std::string why = "Cannot read " + path + ": " + SDL_GetError();
        if (!error) LogError(why);
        if (error) *error = std::move(why);
        return std::nullopt;
    }
    Bitmap bitmap{{surface->w, surface->h}};
    for (int y = 0; y < surface->h; ++y) {
        // Row by row, since a surface's pitch may exceed its width times 4.
        std::memcpy(bitmap.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch, surface->w * 4);
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
    // The surface borrows the bytes without copying or freeing them; the cast only satisfies SDL's
    // signature.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes.data()), size.width,
                                                             size.height, 32, size.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    LogError("Cannot write " + path + ": " + SDL_GetError());
    return false;
}

void Bitmap::Premultiply() {
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const int alpha = bytes[pixel + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 101 at alpha 128 becomes 51, where plain division
        // would give 50.
        for (size_t i = pixel; i < pixel + 3; ++i) bytes[i] = static_cast<std::uint8_t>((bytes[i] * alpha + 127) / 255);
    }
}

Bitmap Bitmap::FirstChannel() const {
    Bitmap channel{size, 1};
    for (size_t i = 0; i < channel.bytes.size(); ++i) channel.bytes[i] = bytes[i * channels];
    return channel;
}

// The larger size must hold the margin plus this bitmap's width, or the row copy would run past
// its row. Whatever remains on the right and below is filled, so it need not equal the margin.
Bitmap Bitmap::Extruded(PixelSize larger, int margin) const {
    Bitmap result{larger, channels};
    for (int y = 0; y < larger.height; ++y) {
        // With a margin of 2 and a height of 4, rows 0 to 2 read row 0, and rows from 5 on read
        // row 3.
        const int row = std::clamp(y - margin, 0, size.height - 1);
        for (int x = 0; x < margin; ++x) std::memcpy(result.At(x, y), At(0, row), channels);
        std::memcpy(result.At(margin, y), At(0, row), static_cast<size_t>(size.width) * channels);
        for (int x = margin + size.width; x < larger.width; ++x) {
            std::memcpy(result.At(x, y), At(size.width - 1, row), channels);
        }
    }
    return result;
}

Bitmap Bitmap::HalfSize() const {
    Bitmap half{{std::max(1, size.width / 2), std::max(1, size.height / 2)}, channels};
    for (int y = 0; y < half.size.height; ++y) {
        // The clamps matter when a side is a single pixel: it is then read twice instead of
        // reading past the edge.
        const std::uint8_t* top = At(0, std::min(2 * y, size.height - 1));
        const std::uint8_t* bottom = At(0, std::min(2 * y + 1, size.height - 1));
        std::uint8_t* out = half.At(0, y);
        for (int x = 0; x < half.size.width; ++x) {
            const int left = std::min(2 * x, size.width - 1) * channels;
            const int right = std::min(2 * x + 1, size.width - 1) * channels;
            for (int c = 0; c < channels; ++c) {
                // Adding 2 before the division rounds to the nearest: 10, 10, 11 and 11 give 11.
                const int sum = top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}
