#include "platform/render/font_face.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/sdl_owner.h"

namespace {

// SDL_ttf answers in whole pixels, so measuring is done at a size where those are fine enough.
constexpr float kMeasuringSize = 1000;
constexpr int kPhases = GlyphImage::kPhases;

int FloorDivide(int value, int divisor) { return (value - (value < 0 ? divisor - 1 : 0)) / divisor; }

}  // namespace

FontFace::FontFace(const std::string& path, int indexInFile) {
    TTF_Init();
    font_ = TTF_OpenFontIndex(path.c_str(), 12, indexInFile);
    if (!font_) LogError("Cannot open " + path + ": " + TTF_GetError());
}

FontFace::~FontFace() {
    TTF_CloseFont(font_);
    TTF_Quit();
}

// Point sizes are whole numbers too; at 18 dots an inch a point is a quarter of a pixel.
void FontFace::Resize(float pixelSize, int stretch, int hinting) {
    if (pixelSize == pixelSize_) return;
    pixelSize_ = pixelSize;
    TTF_SetFontHinting(font_, hinting);
    TTF_SetFontSizeDPI(font_, std::max(4, static_cast<int>(std::lround(pixelSize * 4))), 18 * stretch, 18);
}

const FontFace::Metrics& FontFace::Measure(char32_t character) {
    const auto [entry, isNew] = metrics_.try_emplace(character);
    if (isNew && font_) {
        Resize(kMeasuringSize, 1, TTF_HINTING_NONE);
        int top = 0, advance = 0;
        TTF_GlyphMetrics32(font_, character, nullptr, nullptr, nullptr, &top, &advance);
        entry->second = {TTF_GlyphIsProvided32(font_, character) != 0, advance / kMeasuringSize, top / kMeasuringSize};
    }
    return entry->second;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew && font_) {
        Resize(kMeasuringSize, 1, TTF_HINTING_NONE);
        entry->second = TTF_GetFontKerningSizeGlyphs32(font_, left, right) / kMeasuringSize;
    }
    return entry->second;
}

// The glyph is drawn kPhases times too wide and averaged down, shifted by its phase. That spaces small text evenly,
// while light hinting keeps its horizontal strokes on whole pixels.
GlyphImage FontFace::Rasterize(char32_t character, float pixelSize, int phase) {
    if (!font_) return {};
    Resize(pixelSize, kPhases, TTF_HINTING_LIGHT);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font_, character, &left, &right, &bottom, &top, nullptr);
    if (right <= left || top <= bottom) return {};
    const SdlOwner<SDL_Surface, SDL_FreeSurface> wide(
        TTF_RenderGlyph32_Shaded(font_, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!wide) return {};
    const int penColumn = std::max(0, -left), topRow = std::max(0, TTF_FontAscent(font_) - top);

    GlyphImage image{.left = FloorDivide(left + phase, kPhases), .top = top, .height = top - bottom};
    image.width = FloorDivide(right - 1 + phase, kPhases) + 1 - image.left;
    image.coverage.resize(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < std::min(image.height, wide->h - topRow); ++y) {
        const std::uint8_t* row = static_cast<const std::uint8_t*>(wide->pixels) + (topRow + y) * wide->pitch;
        for (int x = 0; x < image.width; ++x) {
            const int first = penColumn + (image.left + x) * kPhases - phase;
            int sum = 0;
            for (int column = std::max(first, 0); column < std::min(first + kPhases, wide->w); ++column)
                sum += row[column];
            image.coverage[y * image.width + x] = static_cast<std::uint8_t>(sum / kPhases);
        }
    }
    return image;
}
