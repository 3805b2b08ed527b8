#include "platform/render/page_packer.h"

#include <algorithm>
#include <numeric>
#include <tuple>

std::optional<PixelPoint> PagePacker::Place(PixelSize size) {
    auto first = skyline_.end(), last = skyline_.end();  // the steps that it comes to lie on
    int top = page_.height - size.height + 1;
    for (auto from = skyline_.begin(); from != skyline_.end() && from->x + size.width <= page_.width; ++from) {
        auto to = from;
        int y = 0;
        for (; to != skyline_.end() && to->x < from->x + size.width && y < top; ++to) y = std::max(y, to->y);
        if (y < top) std::tie(first, last, top) = std::tuple(from, to, y);
    }
    if (first == skyline_.end()) return std::nullopt;

    const PixelPoint place{first->x, top};
    const PixelPoint beyond{place.x + size.width, std::prev(last)->y};
    const bool splitsAStep = beyond.x < (last != skyline_.end() ? last->x : page_.width);
    auto next = skyline_.erase(first, last);
    if (splitsAStep) next = skyline_.insert(next, beyond);
    skyline_.insert(next, {place.x, top + size.height});
    usedHeight_ = std::max(usedHeight_, top + size.height);
    return place;
}

PackedPage PackPage(const std::vector<PixelSize>& sizes, int maxSide, size_t leading) {
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(),
                             [&](size_t i) { return std::pair(i < leading, sizes[i].height); });

    PackedPage page{{64, 64}, 0, {sizes.size(), std::nullopt}};
    for (;;) {
        PagePacker packer(page.size);
        for (const size_t i : tallestFirst) page.places[i] = packer.Place(sizes[i]);
        page.usedHeight = packer.UsedHeight();
        const bool holdsAll =
            std::ranges::find(page.places, false, &std::optional<PixelPoint>::has_value) == page.places.end();
        if (holdsAll || page.size.height >= maxSide) return page;
        (page.size.width > page.size.height ? page.size.height : page.size.width) *= 2;
    }
}
