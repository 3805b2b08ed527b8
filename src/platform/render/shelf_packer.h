// Finds room for rectangles on a page, side by side on shelves. It packs tightest when the tallest come first.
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

class ShelfPacker {
public:
    explicit ShelfPacker(PixelSize page) : page_(page) {}

    std::optional<PixelPoint> Place(PixelSize size);  // nothing when there is no room
    int UsedHeight() const { return usedHeight_; }

private:
    struct Shelf {
        PixelPoint free;
        int height;
    };

    PixelSize page_;
    int usedHeight_ = 0;
    std::vector<Shelf> shelves_;
};

struct PackedPage {
    PixelSize size;
    int usedHeight = 0;
    std::vector<std::optional<PixelPoint>> places;  // for each of the sizes; nothing for one that was left over
};

// The smallest page with sides of a power of two that holds them all, or else the largest with as many as fit.
PackedPage PackPage(const std::vector<PixelSize>& sizes, int maxSide);
