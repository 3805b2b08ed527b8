// Finds room for rectangles on a page one at a time, each as near the top as it will go, for a page that fills up as
// it is used. It packs tightest when the tallest come first.
#pragma once

#include <optional>
#include <vector>

struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

// From the top left corner.
struct PixelPoint {
    int x = 0, y = 0;
};

class PagePacker {
public:
    explicit PagePacker(PixelSize page) : page_(page) {}

    std::optional<PixelPoint> Place(PixelSize size);  // nothing when there is no room
    int UsedHeight() const { return usedHeight_; }

private:
    PixelSize page_;
    int usedHeight_ = 0;
    std::vector<PixelPoint> skyline_{{0, 0}};  // where the free room begins, from each x up to the next
};

struct PackedPage {
    PixelSize size;
    int usedHeight = 0;
    std::vector<std::optional<PixelPoint>> places;  // for each of the sizes; nothing for one that was left over
};

// Of the pages with sides of a power of two that hold them all, the one whose used rows take the fewest bytes; or else
// the largest, with as many as fit. The first `leading` of them are kept together at the top, with a page of their own
// of a byte a pixel beside the page's four, which ends where they do.
PackedPage PackPage(const std::vector<PixelSize>& sizes, int maxSide, size_t leading = 0);
