/*
 * Clears the screen to the table's colour and draws a cross at the hex points in view, row by row,
 * leaving out those with a live cell on them. The crosses are worked out anew from the view at
 * each draw, so nothing has to be updated when the camera moves.
 */
#include "game/camera/backdrop.h"

#include "board/map_generator.h"
#include "common/layers.h"
#include "platform/hex/hex_point.h"
#include "platform/render/draw_list.h"

namespace {

constexpr Color kTableColor{0.05f, 0.08f, 0.125f};
constexpr Color kCrossColor{0.12f, 0.19f, 0.28f};
constexpr Sorting kUnderTheGround{kGroundLayer, -10000};
constexpr float kArm = 6;

}  // namespace

Backdrop::Backdrop(SceneObject& object, const MapGenerator& board) : Drawable(object, kUnderTheGround), board_(board) {
    object.scene.camera.background = kTableColor;
}

void Backdrop::Draw(DrawList& list) {
    constexpr HexMap map{kCellSize};
    const Rect& view = list.View();
    // At half a pixel per unit this gives 1, so a bar is 2 units or one pixel wide. Closer in, it
    // stays 1.5 units wide.
    const float half = std::max(0.75f, 0.5f / object.scene.camera.PixelsPerUnit());  // never thinner than a pixel
    for (int y = map.PointAt(view.min).y - 1; map[{0, y}].y < view.max.y + kArm; ++y) {
        const int first = map.PointAt({view.min.x, map[{0, y}].y}).x;
        for (HexPoint point{first, y}; map[point].x < view.max.x + kArm; ++point.x) {
            if (IsUnderTheBoard(point)) continue;
            const Affine at{.origin = map[point] + kTopFace};
            list.AddFill(sorting, at, {{-kArm, -half}, {kArm, half}}, kCrossColor);
            list.AddFill(sorting, at, {{-half, -kArm}, {half, kArm}}, kCrossColor);
        }
    }
}

// There the cell's ground is opaque, and queuing the cross would only cost the time to hide it.
bool Backdrop::IsUnderTheBoard(HexPoint point) const {
    // The scan also visits points outside the grid, so Contains must come before the lookup.
    if (!board_.canChangeMap || !board_.grid.Contains(point)) return false;
    const WalkableCell& cell = board_.Cell(point);
    return cell.IsPartOfMap && cell.look.IsLive();
}
