/*
 * Places rectangles on shelves that span the page's width and are stacked from the top down.
 * PackPage lays out all sizes afresh on each page it tries.
 */
#include "platform/render/shelf_packer.h"

#include <algorithm>
#include <numeric>

std::optional<PixelPoint> ShelfPacker::Place(PixelSize size) {
    if (size.width > page_.width) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = size.height <= shelf.height && shelf.free.x + size.width <= page_.width;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A shelf over twice as tall as needed is passed over for a new one: a height of 10 accepts 20
    // but not 21. Once the page has no height left for that, the tall shelf serves after all.
    const bool wasteful = !best || best->height > 2 * size.height;
    if (wasteful && usedHeight_ + size.height <= page_.height) {
        best = &shelves_.emplace_back(Shelf{{0, usedHeight_}, size.height});
        usedHeight_ += size.height;
    }
    if (!best) return std::nullopt;
    const PixelPoint place = best->free;
    best->free.x += size.width;
    return place;
}

PackedPage PackPage(const std::vector<PixelSize>& sizes, int maxSide) {
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return sizes[i].height; });

    PackedPage page{{64, 64}, 0, {sizes.size(), std::nullopt}};
    for (;;) {
        ShelfPacker packer(page.size);
        for (const size_t i : tallestFirst) page.places[i] = packer.Place(sizes[i]);
        page.usedHeight = packer.UsedHeight();
        const bool holdsAll =
            std::ranges::find(page.places, false, &std::optional<PixelPoint>::has_value) == page.places.end();
        // The width doubles first (64x64, 128x64, 128x128), so the height is never the longer side
        // and is the last to reach the limit.
        if (holdsAll || page.size.height >= maxSide) return page;
        (page.size.width > page.size.height ? page.size.height : page.size.width) *= 2;
    }
}
