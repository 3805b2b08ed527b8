/*
 * Checks that the polygon found for a sprite leaves out nothing that shows, yet leaves out more
 * than a tenth of the picture.
 */
#include "platform/render/silhouette.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace {

// Works for a convex polygon whose corners run counter-clockwise: a point is out once it lies to
// the right of an edge, and a point on an edge counts as in.
bool Encloses(const std::vector<Vec2>& corners, Vec2 point) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i], toPoint = point - corners[i];
        if (edge.x * toPoint.y < edge.y * toPoint.x) return false;
    }
    return true;
}

TEST(Silhouette, HoldsAllThatShowsAndSparesMuchOfTheRest) {
    for (const std::string name : {"ground/water_0", "ground/road_1", "features/mountain_0", "terran/tank_A_stand"}) {
        const Bitmap picture = Bitmap::Load(TestContent().assets.FullPath("sprites/" + name + ".png")).value();
        const auto [width, height] = picture.size;
        const std::vector<Vec2> corners = FindSilhouette(picture);
        int spared = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Takes the pixel's centre as a fraction of the picture and flips y, so that row 0
                // lands near 1.
                if (Encloses(corners, {(x + 0.5f) / width, 1 - (y + 0.5f) / height})) continue;
                ASSERT_LE(picture.At(x, y)[3], 2) << name << " at " << x << " " << y;
                ++spared;
            }
        }
        EXPECT_EQ(corners.size() % 2, 0u) << name;
        EXPECT_GT(spared, width * height / 10) << name;
    }
}

}  // namespace
