/*
 * Lays out and rasterises text with the delivered fonts. Most checks go through Layout, and
 * Wrapped turns its glyph positions back into lines of text. Widths are measured from sample
 * strings, so the wrapping checks hold no pixel widths.
 */
#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace {

using Lines = std::vector<std::string>;

// A width of 0 sets no limit, so only newlines break the text.
TextLayout Layout(std::string_view text, float width = 0, TextAlign align = TextAlign::Left) {
    return TestContent().fonts.Layout(text, {.size = 20, .align = align}, width);
}

// Wrapped at the width of the sample.
Lines Wrapped(std::string_view text, std::string_view sample) {
    const TextLayout layout = Layout(text, Layout(sample).size.x);
    Lines lines;
    size_t start = 0;
    for (size_t i = 1; i < layout.glyphs.size(); ++i) {
        // A change of pen height marks a new line, which starts at that glyph's byte. Spaces and
        // newlines at a break therefore stay with the line before.
        if (layout.glyphs[i].pen.y == layout.glyphs[i - 1].pen.y) continue;
        lines.emplace_back(text.substr(start, layout.glyphs[i].byteOffset - start));
        start = layout.glyphs[i].byteOffset;
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

TEST(Fonts, WrapWhereEachScriptAllows) {
    EXPECT_EQ(Wrapped("one two  three", "one two"), (Lines{"one two  ", "three"}));
    EXPECT_EQ(Wrapped("one\ntwo", "one two"), (Lines{"one\n", "two"}));
    EXPECT_EQ(Wrapped("a mmmmm", "mmm"), (Lines{"a ", "mmm", "mm"}));
    EXPECT_EQ(Wrapped("mm", "i"), (Lines{"m", "m"}));
    EXPECT_EQ(Wrapped("虫族进攻基地", "虫族进攻"), (Lines{"虫族进攻", "基地"}));
    // A full stop may not begin a line, so the character before it moves down too.
    EXPECT_EQ(Wrapped("虫族进攻。基地", "虫族进攻"), (Lines{"虫族进", "攻。基地"}));
    EXPECT_EQ(Wrapped("これは「基地」", "これは「"), (Lines{"これは", "「基地」"}));
    EXPECT_EQ(Wrapped("虫族进1000", "虫族进攻"), (Lines{"虫族进", "1000"}));
}

TEST(Fonts, AlignLinesWithinTheWidestAndCountEmptyOnes) {
    const TextLayout right = Layout("a long line\n\nend", 0, TextAlign::Right);
    // Three lines of 25 make 75, the empty one included.
    EXPECT_EQ(right.size, (Vec2{Layout("a long line").size.x, 75}));
    EXPECT_NEAR(right.glyphs.back().pen.x + right.glyphs.back().advance, right.size.x, 0.01);
    const TextLayout centred = Layout("x wwwwwwww", Layout("wwwwwwww").size.x, TextAlign::Centre);
    EXPECT_NEAR(centred.glyphs[0].pen.x + centred.glyphs[0].advance / 2, centred.size.x / 2, 0.01);
    EXPECT_EQ(Layout("", 100).size, (Vec2{0, 25}));
}

TEST(Fonts, CoverAllFiveLanguagesAndSurviveAnyBytes) {
    EXPECT_EQ(Layout("¿Añil? ação 简体 ひらがな…").missingGlyphs, 0);
    EXPECT_EQ(Layout("\U000F0000").missingGlyphs, 1);
    const TextLayout broken = Layout("a\xFF\xE8\x99z\xF7\xBF\xBF\xBF\xE8", 30);
    // One glyph each for a, FF, the cut-off E8 99, z, the four bytes from F7, and the last E8.
    ASSERT_EQ(broken.glyphs.size(), 6u);
    EXPECT_EQ(broken.glyphs[3].character, U'z');
    EXPECT_EQ(broken.glyphs[3].byteOffset, 4u);
}

TEST(Fonts, DrawSharedCharactersTheWayOfTheLanguage) {
    // A separate instance, so that changing the variant leaves the shared fonts as they are.
    Fonts fonts(TestContent().assets);
    const auto ink = [&](CjkVariant variant) {
        fonts.cjkVariant = variant;
        const TextLayout::Glyph glyph = fonts.Layout("直", {}).glyphs.at(0);
        return fonts.Rasterize(glyph.face, glyph.character, 32, 0).coverage;
    };
    EXPECT_NE(ink(CjkVariant::Japanese), ink(CjkVariant::SimplifiedChinese));
}

}  // namespace
