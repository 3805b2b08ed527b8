/*
 * Checks how a bitmap is halved: the averaging, the odd sizes and the smallest size.
 */
#include "platform/render/bitmap.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(Bitmap, HalfSizeAveragesTwoByTwoAndSizesAsTheGlDoes) {
    Bitmap grey{{5, 3}, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) *grey.At(x, y) = static_cast<std::uint8_t>(10 * x + 100 * y);
    }
    const Bitmap half = grey.HalfSize();
    EXPECT_EQ(half.size, (PixelSize{2, 1}));
    // The fifth column and third row are dropped; the second pixel is (20 + 30 + 120 + 130) / 4 =
    // 75.
    EXPECT_THAT(half.bytes, ElementsAre(55, 75));  // (0 + 10 + 100 + 110) / 4, rounded

    Bitmap pixel{{1, 1}};
    pixel.bytes = {1, 2, 3, 255};
    EXPECT_EQ(pixel.HalfSize().bytes, pixel.bytes);
    EXPECT_EQ(Bitmap({2, 9}).HalfSize().size, (PixelSize{1, 4}));
}

}  // namespace
