// For the platform's own sources only: one font file, measured in ems and rasterised at any size.
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "platform/render/fonts.h"

class FontFace {
public:
    // A file that does not open is logged, and the face then has no glyphs.
    FontFace(const std::string& path, int indexInFile);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    struct Metrics {
        bool provided = false;
        float advance = 0;
        float top = 0;
    };

    const Metrics& Measure(char32_t character);
    float Kerning(char32_t left, char32_t right);
    GlyphImage Rasterize(char32_t character, float pixelSize, int phase);

private:
    void Resize(float pixelSize, int stretch, int hinting);

    TTF_Font* font_ = nullptr;
    float pixelSize_ = 0;
    std::unordered_map<char32_t, Metrics> metrics_;
    std::unordered_map<std::uint64_t, float> kerning_;
};
