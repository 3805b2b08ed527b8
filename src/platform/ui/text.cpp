/*
 * Shapes a string into lines for the space its element has, reports its size to the layout, and
 * draws it. Measuring and placing both go through Shaped, which overwrites the one stored layout,
 * so lines_ holds whatever was asked for last. OnPlaced shapes for the final rectangle, and Lines
 * has the canvas lay out before it hands the result out.
 */
#include "platform/ui/text.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"

namespace ui {

namespace {

constexpr float kSlack = 0.5f;  // rounding must not wrap a text that was given just the width it asked for
constexpr float kShrinkStep = 0.05f;
constexpr int kShrinkSteps = 5;

bool IsLatinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x250); }

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // Neither cache has the text in its key, so both must be dropped here or the old lines would
    // stay.
    naturalWidth_.reset();
    shaping_.reset();
    Invalidate();
}

const TextLayout& Text::Lines() {
    canvas.LayOut();
    return lines_;
}

Rect Text::InkRect() {
    const Vec2 size = Lines().size;
    const Rect inner = Inner();
    const TextAlign align = look_.style.align;
    const Align justify = GetLayout().justify;
    // The share of the spare room that goes left of and below the lines. Y points up, so Start
    // puts all of it below, which moves the text to the top.
    const Vec2 lead{align == TextAlign::Left    ? 0
                    : align == TextAlign::Right ? 1
                                                : 0.5f,
                    justify == Align::End     ? 0
                    : justify == Align::Start ? 1
                                              : 0.5f};
    const Vec2 min = inner.min + (inner.Size() - size) * lead;
    return {min, min + size};
}

bool Text::Overflows() {
    const auto& glyphs = Lines().glyphs;
    // Two Latin letters in a row on different lines, with no space before the second, mean a word
    // was cut. The cast keeps UTF-8 bytes above 127 from comparing as negative.
    const auto breaksWord = [&](const TextLayout::Glyph& a, const TextLayout::Glyph& b) {
        return a.pen.y != b.pen.y && IsLatinLetter(a.character) && IsLatinLetter(b.character) &&
               static_cast<unsigned char>(text_[b.byteOffset - 1]) > ' ';
    };
    return !text_.empty() && (!Fits() || std::ranges::adjacent_find(glyphs, breaksWord) != glyphs.end());
}

float Text::ContentSize(Axis axis) {
    // An empty text still keeps the height of one line.
    if (axis == Axis::Y) return std::max(Shaped(WrapWidth(), 1).size.y, look_.style.size * look_.style.lineSpacing);
    if (!naturalWidth_) naturalWidth_ = Shaped(0, 1).size.x;
    return *naturalWidth_;
}

void Text::OnPlaced() {
    // This may itself shape the text unwrapped to learn its natural width, so it must come before
    // the shaping that is kept.
    const float wrapWidth = WrapWidth();
    Shaped(wrapWidth, 1);
    // Tries 95% down to 75% and stops at the first size that fits; if none does, the smallest
    // stays.
    for (int step = 1; look_.shrinks && step <= kShrinkSteps && !Fits(); ++step) {
        Shaped(wrapWidth, 1 - kShrinkStep * static_cast<float>(step));
    }
}

void Text::Draw(DrawList& list, float alpha) {
    const Rect ink = InkRect();
    const Affine corner = object.World() * Affine{.origin = {ink.min.x, ink.max.y}};
    if (look_.shadow) {
        list.AddText(kOnCanvas, lines_, corner * Affine{.origin = {0, -2}}, kBlack.Faded(0.8f * color.a * alpha));
    }
    list.AddText(kOnCanvas, lines_, corner, color.Faded(alpha));
}

Rect Text::Inner() const {
    const Rect rect = PlacedRect();
    const Insets& padding = GetLayout().padding;
    return {rect.min + Vec2{padding.left, padding.bottom}, rect.max - Vec2{padding.right, padding.top}};
}

const TextLayout& Text::Shaped(float wrapWidth, float sizeFactor) {
    Fonts& fonts = object.scene.platform.content.fonts;
    const Shaping shaping{wrapWidth, sizeFactor, fonts.cjkVariant};
    if (shaping_ != shaping) {
        TextStyle style = look_.style;
        style.size *= sizeFactor;
        lines_ = fonts.Layout(text_, style, wrapWidth);
        shaping_ = shaping;
    }
    return lines_;
}

float Text::WrapWidth() {
    const float width = std::max(0.f, Inner().Size().x) + kSlack;
    return look_.wraps && ContentSize(Axis::X) > width ? width : 0;
}

bool Text::Fits() const {
    const Vec2 room = Inner().Size();
    return lines_.size.x <= room.x + 2 * kSlack && lines_.size.y <= room.y + 2 * kSlack;
}

}  // namespace ui
