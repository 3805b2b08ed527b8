// Pixels in memory, in rows from the top without gaps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/page_packer.h"

struct Bitmap {
    // A PNG or JPEG as RGBA with straight alpha. A failure is logged, or told in `error` when one is given.
    // Any thread may load.
    static std::optional<Bitmap> Load(const std::string& path, std::string* error = nullptr);
    [[nodiscard]] bool SavePng(const std::string& path) const;  // of an RGBA bitmap

    std::uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }

    void Premultiply();
    Bitmap FirstChannel() const;
    Bitmap Extruded(PixelSize larger, int margin) const;  // set in by the margin, its edge pixels repeated all round
    // The next mipmap: each pixel the mean of two by two, half as wide and high, rounded down but at least one, as
    // the GL sizes them. An odd last row or column is left out.
    Bitmap HalfSize() const;

    PixelSize size;
    int channels = 4;
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(Offset(0, size.height));

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * size.width + x) * channels; }
};
