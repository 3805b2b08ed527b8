/*
 * Trims a picture's rectangle to a convex polygon around the pixels that show. The ends of each
 * row become points, and each direction gives a line beyond which none of them lies.
 * FindSilhouette clips the outline by one such line at a time, then orders the corners for drawing
 * and scales them to the picture.
 */
#include "platform/render/silhouette.h"

#include <algorithm>

namespace {

using Polygon = std::vector<Vec2>;

constexpr int kDirections = 48;
constexpr size_t kMostCorners = 8;
constexpr float kSmallestCut = 0.03f;  // of the rectangle: edges have their cost too
constexpr int kUnseenAlpha = 2;
constexpr float kMargin = 1.5f;  // pixels, for the filter's blur

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float Area(const Polygon& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - from.y * to.x;
    }
    return twice / 2;
}

// The middles of the first and the last pixel that shows in each row.
std::vector<Vec2> EndsOfRows(const Bitmap& rgba) {
    std::vector<Vec2> ends;
    for (int y = 0; y < rgba.size.height; ++y) {
        int first = 0, last = rgba.size.width - 1;
        while (first <= last && rgba.At(first, y)[3] <= kUnseenAlpha) ++first;
        while (first < last && rgba.At(last, y)[3] <= kUnseenAlpha) --last;
        if (first > last) continue;
        // What lies between the two ends is inside any convex outline that holds both. Rows count
        // from the top but the outline from the bottom: in a picture 10 high, row 0 has its middle
        // at 9.5.
        for (const int x : {first, last}) ends.push_back({x + 0.5f, rgba.size.height - y - 0.5f});
    }
    return ends;
}

struct Cut {
    Vec2 outward;
    float reach;

    Polygon Apply(const Polygon& polygon) const {
        Polygon kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
            const float fromBeyond = Dot(from, outward) - reach, toBeyond = Dot(to, outward) - reach;
            if (fromBeyond <= 0) kept.push_back(from);
            // Only an edge with its ends on opposite sides gets a new corner. From 1 inside to 3
            // beyond, that is -1 / (-1 - 3), a quarter of the way along. An end right on the line
            // gives a product of 0 and is not added twice.
            if (fromBeyond * toBeyond < 0) kept.push_back(Lerp(from, to, fromBeyond / (fromBeyond - toBeyond)));
        }
        return kept;
    }
};

std::vector<Cut> CutsAround(const std::vector<Vec2>& points) {
    std::vector<Cut> cuts;
    // A wholly clear picture has no farthest point to ask for, so it gets no cuts and ends up
    // without an outline.
    for (int i = 0; i < kDirections && !points.empty(); ++i) {
        const float angle = Radians(360.f * i / kDirections);
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        const auto along = [&](Vec2 point) { return Dot(point, outward); };
        cuts.push_back({outward, along(std::ranges::max(points, {}, along)) + kMargin});
    }
    return cuts;
}

// Counts the diagonal of each quad and the rungs between quads; the first and last rungs are edges
// of the outline itself. Six corners give the diagonals 0-4 and 1-3 and the rung 1-4.
float LengthOfInnerEdges(const Polygon& ladder) {
    float length = 0;
    for (size_t low = 0, high = ladder.size() - 1; low + 1 < high; ++low, --high) {
        length += Length(ladder[low] - ladder[high - 1]) + (low > 0 ? Length(ladder[low] - ladder[high]) : 0);
    }
    return length;
}

// The pixels along an inner edge are shaded for the triangles on both sides.
Polygon CheapestLadder(Polygon outline) {
    // Rungs need corners in pairs. Doubling one adds only a triangle without area.
    if (outline.size() % 2 == 1) outline.push_back(outline.back());
    Polygon best = outline;
    for (size_t turn = 1; turn < outline.size(); ++turn) {
        std::ranges::rotate(outline, outline.begin() + 1);
        if (LengthOfInnerEdges(outline) < LengthOfInnerEdges(best)) best = outline;
    }
    return best;
}

}  // namespace

// Takes the cut that spares most, again and again.
std::vector<Vec2> FindSilhouette(const Bitmap& rgba) {
    const Vec2 size{static_cast<float>(rgba.size.width), static_cast<float>(rgba.size.height)};
    const std::vector<Cut> cuts = CutsAround(EndsOfRows(rgba));
    const Polygon rectangle{{0, 0}, {size.x, 0}, size, {0, size.y}};
    Polygon outline = rectangle;
    for (;;) {
        Polygon best = outline;
        for (const Cut& cut : cuts) {
            Polygon smaller = cut.Apply(outline);
            if (smaller.size() <= kMostCorners && Area(smaller) < Area(best)) best = std::move(smaller);
        }
        // On a picture of 100 by 100, a cut must spare about 300 square pixels to be taken.
        if (Area(outline) - Area(best) < kSmallestCut * Area(rectangle)) break;
        outline = std::move(best);
    }
    if (outline == rectangle) return {};
    outline = CheapestLadder(outline);
    for (Vec2& corner : outline) corner = {corner.x / size.x, corner.y / size.y};
    return outline;
}
