/*
 * Tests how elements get their size and place from a Layout, and what LayoutFaults reports when a
 * text does not fit. Rectangles are in screen pixels with y pointing up. Sizes are read straight
 * after a change, with no frame run in between, so the layout has to be brought up to date when it
 * is asked for.
 */
#include <cmath>

#include "bare_canvas.h"
#include "platform/ui/text.h"

using namespace ui;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using LayoutTest = BareCanvas;

TEST_F(LayoutTest, AnchorsFollowTheScreen) {
    Element& corner = canvas.AddChild({}, {.anchor = Anchor::TopRight, .margin = 20, .width = 100, .height = 50});
    Element& below =
        corner.AddChild({}, {.anchor = Anchor::BottomRight, .pivot = Vec2{1, 1}, .width = 300, .height = 10});
    Element& bar = canvas.AddChild({}, {.anchor = Anchor::Bottom, .margin = {10, 0}, .width = kFill, .height = 40});
    EXPECT_EQ(corner.ScreenRect(), (Rect{{1800, 1010}, {1900, 1060}}));
    // Its pivot (1, 1) puts its own top right corner on the bottom right corner of its parent,
    // (1900, 1010), from where it reaches 300 left and 10 down.
    EXPECT_EQ(below.ScreenRect(), (Rect{{1600, 1000}, {1900, 1010}}));

    platform.display.size = {2400, 1080};
    // The screen is 480 wider, and the right edge stays 20 away from it at 2380.
    EXPECT_EQ(corner.ScreenRect(), (Rect{{2280, 1010}, {2380, 1060}}));
    EXPECT_EQ(bar.ScreenRect(), (Rect{{10, 0}, {2390, 40}}));
}

TEST_F(LayoutTest, RowsShareOutRoomAndSkipWhatIsHidden) {
    Element& row = Row(canvas, {.anchor = Anchor::BottomLeft, .width = 540, .padding = 10, .gap = 10});
    Element& fixed = row.AddChild({}, {.width = 200, .height = 100});
    Element& one = row.AddChild({}, {.height = 20, .grow = 1});
    Element& two = row.AddChild({}, {.height = kFill, .grow = 2});
    // Of 540, padding takes 20, two gaps 20 and the fixed element 200. The 300 left are shared 1
    // to 2, as 100 and 200. The row is 120 tall, so the element of 20 is centred at 50 to 70.
    EXPECT_EQ(one.ScreenRect(), (Rect{{220, 50}, {320, 70}}));
    EXPECT_EQ(two.ScreenRect(), (Rect{{330, 10}, {530, 110}}));

    fixed.SetActive(false);
    // The element that fills the height adds nothing to it, so the row is 20 plus the padding of
    // 20.
    EXPECT_EQ(row.Size().y, 40);
    // Without the hidden element one gap goes as well: 540 - 20 - 10 = 510, a third of which is
    // 170.
    EXPECT_EQ(one.ScreenRect(), (Rect{{10, 10}, {180, 30}}));
}

TEST_F(LayoutTest, GridRowsAreAsTallAsTheirTallestCell) {
    Element& grid = Grid(canvas, {.anchor = Anchor::BottomLeft, .width = 210, .columns = 2, .gap = 10});
    Element& first = grid.AddChild({}, {});
    grid.AddChild({}, {.height = 50});
    Element& third = grid.AddChild({}, {.height = 30});
    // Each column gets (210 - 10) / 2 = 100. The lower row is 30 tall, so the upper one starts at
    // 40, and its cell without a height is stretched to its neighbour's 50.
    EXPECT_EQ(first.ScreenRect(), (Rect{{0, 40}, {100, 90}}));
    EXPECT_EQ(third.ScreenRect(), (Rect{{0, 0}, {100, 30}}));
}

TEST_F(LayoutTest, AMovedElementKeepsItsOffsetThroughLaterLayouts) {
    Element& box = canvas.AddChild({}, {.anchor = Anchor::TopLeft, .width = 10, .height = 10});
    // Home is the place the layout gives the box; the 30 on top of it must survive the next
    // layout.
    box.object.SetLocalPosition(box.Home() + Vec2{30, 0});
    platform.display.size = {2400, 1080};
    EXPECT_EQ(box.ScreenRect().min.x, 30);
}

TEST_F(LayoutTest, NoScaleMakesTheCanvasTooSmallOrTheInterfaceVanish) {
    for (const Vec2 screen : {Vec2{1280, 720}, {1920, 1080}, {2400, 1080}, {2048, 1536}, {320, 200}}) {
        platform.display.size = screen;
        // NAN compares false with everything, so it would fail all three checks below if it were
        // taken over as it is.
        for (const float scale : {-3.f, 0.f, 1e-9f, 0.67f, 1.f, 50.f, NAN, INFINITY}) {
            canvas.SetScaleFactor(scale);
            // The canvas must stay at least 1900 x 1060 units; the missing 0.1 allows for
            // rounding.
            EXPECT_GE(canvas.Size().x, 1899.9f);
            EXPECT_GE(canvas.Size().y, 1059.9f);
            // On a small screen the largest scale that still leaves enough room can be below 0.5,
            // and then that is the lower limit instead.
            EXPECT_GE(canvas.ScaleFactor(), std::min(0.5f, canvas.LargestScale()));
        }
    }
}

TEST_F(LayoutTest, APanelGrowsWithItsTextAndWrapsItAtItsLimit) {
    Element& panel = Column(canvas, {.maxWidth = 400, .padding = 10});
    Text& text = panel.AddChild<Text>("text", {}, TextLook{}, "Short");
    const Vec2 small = panel.Size();
    EXPECT_LT(small.x, 200);

    text.SetText("A sentence that is a good deal longer than four hundred units of any font.");
    // The text wraps once the panel reaches its limit, so the width stops at exactly 400 and the
    // height grows.
    EXPECT_EQ(panel.Size().x, 400);
    EXPECT_GT(panel.Size().y, small.y + 30);
    EXPECT_THAT(LayoutFaults(canvas), IsEmpty());
}

TEST_F(LayoutTest, TextsThatDoNotFitAreReported) {
    // Kept as a number, because faultsOf destroys everything on the canvas before it adds its one
    // text.
    const float natural = canvas.AddChild<Text>({}, {}, TextLook{}, "Reinforcements").Size().x;
    const auto faultsOf = [&](const Layout& layout, const TextLook& look, std::string_view text) {
        canvas.DestroyChildren();
        canvas.AddChild<Text>("text", layout, look, text);
        return LayoutFaults(canvas);
    };
    // A OneLine text copes with 85 percent of its natural width but not with 60. Without OneLine,
    // 85 percent is already too little, as a single word has no place to break.
    EXPECT_THAT(faultsOf({.width = natural * 0.85f}, TextLook{}.OneLine(), "Reinforcements"), IsEmpty());
    EXPECT_THAT(faultsOf({.width = natural * 0.6f}, TextLook{}.OneLine(), "Reinforcements"),
                ElementsAre(HasSubstr("overflows")));
    EXPECT_THAT(faultsOf({.width = natural * 0.85f}, {}, "Reinforcements"), ElementsAre(HasSubstr("overflows")));
    EXPECT_THAT(faultsOf({.height = 40}, {}, "one\ntwo"), ElementsAre(HasSubstr("overflows")));
    EXPECT_THAT(faultsOf({}, {}, "\U0001F9FF"), ElementsAre(HasSubstr("lacks a glyph")));
    // A margin of -20 pushes the text out over the left edge of the screen.
    EXPECT_THAT(faultsOf({.anchor = Anchor::Left, .margin = -20}, {}, "Off"), ElementsAre(HasSubstr("the screen")));
}

}  // namespace
