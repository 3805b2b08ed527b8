// Lays out UTF-8 text in the game's type: Play, with Noto Sans CJK for what Play lacks. A layout is in units and
// does not depend on the screen; the renderer rasterises its glyphs at whatever size they are seen.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

class Assets;

enum class TextAlign { Left, Centre, Right };

// Chinese and Japanese draw some shared characters differently.
enum class CjkVariant { Japanese, SimplifiedChinese };

struct TextStyle {
    float size = 28;  // of the em
    bool bold = false;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.25f;  // times the size

    bool operator==(const TextStyle&) const = default;
};

// The block's top left corner is the origin, so its lines lie below zero.
struct TextLayout {
    struct Glyph {
        char32_t character;
        int face;  // which of the fonts draws it
        Vec2 pen;  // on the baseline
        float advance;
        size_t byteOffset;  // in the text, for carets
    };

    std::vector<Glyph> glyphs;  // blanks included, line breaks not
    Vec2 size;                  // the widest line, and lines times their spacing; capitals are centred in a line
    float fontSize = 0;
    int missingGlyphs = 0;
};

// How much of each pixel a glyph covers, in rows from the top.
struct GlyphImage {
    static constexpr int kPhases = 3;  // the pen can stand at so many places across a pixel

    int left = 0, top = 0;  // of the image's corner, from the pen
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
};

class Fonts {
public:
    explicit Fonts(const Assets& assets);
    ~Fonts();

    // Lines break at "\n" and, given a width, between words, between Chinese or Japanese characters (never before
    // closing punctuation), and inside a word that is too long by itself.
    TextLayout Layout(std::string_view text, const TextStyle& style, float wrapWidth = 0);

    GlyphImage Rasterize(int face, char32_t character, float pixelSize, int phase);

    CjkVariant cjkVariant = CjkVariant::SimplifiedChinese;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};
