/*
 * Turns UTF-8 text into placed glyphs in three steps. Layout sets each paragraph in one endless
 * row, choosing faces and adding kerning; BreakParagraph divides the row into lines; PlaceLines
 * moves each line to its left edge and baseline. Placing waits until all paragraphs are broken,
 * because alignment needs the widest line. The face number stored in a glyph is the one that
 * Rasterize expects back.
 */
#include "platform/render/fonts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "platform/render/font_face.h"
#include "platform/render/line_breaking.h"
#include "platform/store/assets.h"

namespace {

using Glyph = TextLayout::Glyph;

// Each regular face is followed by its bold.
constexpr int kLatin = 0, kJapanese = 2, kChinese = 4;
// The order must match the constants above, since a face is picked as base plus bold: bold Chinese
// is 4 + 1.
constexpr struct {
    const char* path;
    int indexInFile;
} kFaceFiles[] = {
    {"fonts/Play-Regular.ttf", 0},     {"fonts/Play-Bold.ttf", 0},           {"fonts/NotoSansCJK-Regular.ttc", 0},
    {"fonts/NotoSansCJK-Bold.ttc", 0}, {"fonts/NotoSansCJK-Regular.ttc", 2}, {"fonts/NotoSansCJK-Bold.ttc", 2},
};

// So that a text given exactly its own width does not wrap over a rounding error.
constexpr float kWrapTolerance = 0.05f;

// Holds indices, not pointers, because the glyphs may be reallocated while later paragraphs are
// added.
struct Line {
    size_t first, count;
    float width;
};

float WidthOf(std::span<const Glyph> glyphs) {
    return glyphs.empty() ? 0 : glyphs.back().pen.x + glyphs.back().advance - glyphs.front().pen.x;
}

std::span<const Glyph> WithoutTrailingBlanks(std::span<const Glyph> glyphs) {
    while (!glyphs.empty() && IsBlank(glyphs.back().character)) glyphs = glyphs.first(glyphs.size() - 1);
    return glyphs;
}

// How many of the glyphs, which stand in one endless row, go on the next line. At least one does.
size_t CountFitting(std::span<const Glyph> glyphs, float width) {
    size_t lastBreak = 0;
    // Starting at 1 accepts the first glyph however narrow the width, so BreakParagraph's loop
    // always advances.
    for (size_t i = 1; i < glyphs.size(); ++i) {
        if (MayBreakBetween(glyphs[i - 1].character, glyphs[i].character)) lastBreak = i;
        // Blanks never overflow, so spaces at a line's end hang past the edge instead of starting
        // the next line.
        const bool overflows = !IsBlank(glyphs[i].character) && WidthOf(glyphs.first(i + 1)) > width + kWrapTolerance;
        if (overflows) return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

// The paragraph is the glyphs from first to the end.
void BreakParagraph(std::span<const Glyph> glyphs, size_t first, float wrapWidth, std::vector<Line>& lines) {
    if (wrapWidth <= 0) return lines.push_back({first, glyphs.size() - first, WidthOf(glyphs.subspan(first))});
    // The body runs once even for an empty paragraph, which gives a blank line its height.
    do {
        const size_t count = CountFitting(glyphs.subspan(first), wrapWidth);
        lines.push_back({first, count, WidthOf(WithoutTrailingBlanks(glyphs.subspan(first, count)))});
        first += count;
    } while (first < glyphs.size());
}

void PlaceLines(TextLayout& layout, const std::vector<Line>& lines, const TextStyle& style, float capHeight) {
    const float lineHeight = style.size * style.lineSpacing;
    const float slackBefore = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Centre ? 0.5f : 1;
    // There is always a line to take the maximum of: Layout ends with a BreakParagraph, which adds
    // at least one even for empty text.
    layout.size = {std::ranges::max(lines, {}, &Line::width).width, lineHeight * static_cast<float>(lines.size())};
    // With a line height of 35 and capitals of 20 the baseline is -27.5, leaving 7.5 above and
    // below the capitals.
    float baseline = -(lineHeight + capHeight) / 2;
    for (const Line& line : lines) {
        const std::span glyphs = std::span(layout.glyphs).subspan(line.first, line.count);
        const float shift = (layout.size.x - line.width) * slackBefore - (glyphs.empty() ? 0 : glyphs[0].pen.x);
        for (Glyph& glyph : glyphs) glyph.pen = {glyph.pen.x + shift, baseline};
        baseline -= lineHeight;
    }
}

}  // namespace

// A face is opened when it is first needed, which for most players the large CJK ones never are.
struct Fonts::Faces {
    FontFace& operator[](int face) {
        // A face whose file fails to open still fills its place, so it is not tried again.
        if (!open[face]) open[face].emplace(assets.FullPath(kFaceFiles[face].path), kFaceFiles[face].indexInFile);
        return *open[face];
    }

    Assets assets;
    std::array<std::optional<FontFace>, std::size(kFaceFiles)> open;
};

Fonts::Fonts(const Assets& assets) : faces_(new Faces{assets}) {}
// Defined here because unique_ptr needs the complete Faces to delete it.
Fonts::~Fonts() = default;

TextLayout Fonts::Layout(std::string_view text, const TextStyle& style, float wrapWidth) {
    Faces& faces = *faces_;
    const int latin = kLatin + style.bold;
    const int cjk = (cjkVariant == CjkVariant::Japanese ? kJapanese : kChinese) + style.bold;

    TextLayout layout{.fontSize = style.size};
    std::vector<Glyph>& glyphs = layout.glyphs;
    std::vector<Line> lines;
    size_t paragraph = 0;
    for (size_t next = 0; next < text.size();) {
        const size_t offset = next;
        char32_t character = NextCharacter(text, next);
        if (character == U'\n') {
            BreakParagraph(glyphs, paragraph, wrapWidth, lines);
            paragraph = glyphs.size();
        }
        if (character == U'\t') character = U' ';
        // Line breaks get no glyph, and a carriage return before one is dropped here too.
        if (character < U' ') continue;

        // A character that both faces lack falls to the CJK one and counts as missing.
        const int face = faces[latin].Measure(character).provided ? latin : cjk;
        const FontFace::Metrics& metrics = faces[face].Measure(character);
        layout.missingGlyphs += !metrics.provided;
        float x = 0;
        if (glyphs.size() > paragraph) {
            const Glyph& previous = glyphs.back();
            x = previous.pen.x + previous.advance;
            if (face == latin && previous.face == latin)
                x += faces[face].Kerning(previous.character, character) * style.size;
        }
        glyphs.push_back({character, face, {x, 0}, metrics.advance * style.size, offset});
    }
    BreakParagraph(glyphs, paragraph, wrapWidth, lines);
    PlaceLines(layout, lines, style, faces[latin].Measure(U'H').top * style.size);
    return layout;
}

GlyphImage Fonts::Rasterize(int face, char32_t character, float pixelSize, int phase) {
    return (*faces_)[face].Rasterize(character, pixelSize, phase);
}
