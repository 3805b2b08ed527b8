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

namespace {

// Packs a whole set, keeping every free rectangle, so that the room under an overhang is not lost as on a skyline. Each
// size goes where its bottom is highest, and of those where it fits most snugly.
class FreeRectangles {
public:
    explicit FreeRectangles(PixelSize page) : free_{{0, 0, page.width, page.height}} {}

    std::optional<PixelPoint> Place(PixelSize size) {
        const Room* best = nullptr;
        std::pair<int, int> bestFit{};
        for (const Room& room : free_) {
            if (room.width < size.width || room.height < size.height) continue;
            const std::pair fit(room.y + size.height, std::min(room.width - size.width, room.height - size.height));
            if (!best || fit < bestFit) std::tie(best, bestFit) = std::tuple(&room, fit);
        }
        if (!best) return std::nullopt;
        const Room taken{best->x, best->y, size.width, size.height};
        Split(taken);
        usedHeight_ = std::max(usedHeight_, taken.y + taken.height);
        return PixelPoint{taken.x, taken.y};
    }
    int UsedHeight() const { return usedHeight_; }

private:
    struct Room {
        int x, y, width, height;

        bool Overlaps(const Room& other) const {
            return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
                   other.y < y + height;
        }
        bool Holds(const Room& other) const {
            return x <= other.x && y <= other.y && other.x + other.width <= x + width &&
                   other.y + other.height <= y + height;
        }
    };

    // What is left of each free rectangle that the taken one overlaps, as up to four that may overlap each other. None
    // lies within another: a piece may only lie within another piece or a rectangle that it did not touch.
    void Split(const Room& taken) {
        std::vector<Room> pieces;
        std::erase_if(free_, [&](const Room& room) {
            if (!room.Overlaps(taken)) return false;
            if (taken.x > room.x) pieces.push_back({room.x, room.y, taken.x - room.x, room.height});
            const int right = taken.x + taken.width, bottom = taken.y + taken.height;
            if (right < room.x + room.width)
                pieces.push_back({right, room.y, room.x + room.width - right, room.height});
            if (taken.y > room.y) pieces.push_back({room.x, room.y, room.width, taken.y - room.y});
            if (bottom < room.y + room.height)
                pieces.push_back({room.x, bottom, room.width, room.y + room.height - bottom});
            return true;
        });
        const size_t untouched = free_.size();
        for (size_t i = 0; i < pieces.size(); ++i) {
            const auto holds = [&](const Room& other) { return other.Holds(pieces[i]); };
            const bool inLaterPiece = std::any_of(pieces.begin() + i + 1, pieces.end(), holds);
            if (!inLaterPiece && std::none_of(free_.begin(), free_.begin() + untouched, holds) &&
                std::none_of(free_.begin() + untouched, free_.end(), holds))
                free_.push_back(pieces[i]);
        }
    }

    std::vector<Room> free_;
    int usedHeight_ = 0;
};

// Orders to try the sizes in: none packs every mix of shapes best.
constexpr int (*kOrders[])(PixelSize) = {
    [](PixelSize size) { return size.height; },
    [](PixelSize size) { return size.width; },
    [](PixelSize size) { return std::max(size.width, size.height); },
    [](PixelSize size) { return size.width * size.height; },
};

PackedPage PackInOrder(const std::vector<PixelSize>& sizes, PixelSize pageSize, size_t leading,
                       int (*order)(PixelSize)) {
    std::vector<size_t> largestFirst(sizes.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    std::ranges::stable_sort(largestFirst, std::greater(),
                             [&](size_t i) { return std::pair(i < leading, order(sizes[i])); });
    PackedPage page{pageSize, 0, {sizes.size(), std::nullopt}};
    FreeRectangles packer(page.size);
    for (const size_t i : largestFirst) page.places[i] = packer.Place(sizes[i]);
    page.usedHeight = packer.UsedHeight();
    return page;
}

bool HoldsAll(const PackedPage& page) {
    return std::ranges::find(page.places, false, &std::optional<PixelPoint>::has_value) == page.places.end();
}

// The rows of the page and of the leading sizes' own page, which has a byte a pixel where the page has four.
int Rows(const PackedPage& page, const std::vector<PixelSize>& sizes, size_t leading) {
    int leadingHeight = 0;
    for (size_t i = 0; i < leading; ++i) {
        if (page.places[i]) leadingHeight = std::max(leadingHeight, page.places[i]->y + sizes[i].height);
    }
    return 4 * page.usedHeight + leadingHeight;
}

}  // namespace

PackedPage PackPage(const std::vector<PixelSize>& sizes, int maxSide, size_t leading) {
    const auto bytes = [&](const PackedPage& page) {
        return static_cast<long>(page.size.width) * Rows(page, sizes, leading);
    };
    long area = 0;
    for (const PixelSize size : sizes) area += static_cast<long>(size.width) * size.height;
    for (PixelSize size{64, 64};; (size.width > size.height ? size.height : size.width) *= 2) {
        std::optional<PackedPage> best;
        for (const PixelSize shape : {size, PixelSize{size.height, size.width}}) {
            const bool tooSmall = static_cast<long>(shape.width) * shape.height < area;
            if (shape.width > maxSide || tooSmall || (shape != size && shape.width == shape.height)) continue;
            for (const auto order : kOrders) {
                PackedPage page = PackInOrder(sizes, shape, leading, order);
                if (HoldsAll(page) && (!best || bytes(page) < bytes(*best))) best = std::move(page);
            }
        }
        if (best) return *best;
        if (size.height >= maxSide) return PackInOrder(sizes, size, leading, kOrders[0]);
    }
}
