#include "game/camera/backdrop.h"

#include "board/board_metrics.h"
#include "common/layers.h"
#include "platform/hex/hex_point.h"
#include "platform/render/draw_list.h"

namespace {

constexpr Color kTableColor{0.05f, 0.08f, 0.125f};
constexpr Color kCrossColor{0.12f, 0.19f, 0.28f};
constexpr Sorting kUnderTheGround{kGroundLayer, -10000};
constexpr float kArm = 6;
constexpr float kWidestWithCrosses = 1600;  // beyond it they are thousands of specks

}  // namespace

Backdrop::Backdrop(SceneObject& object) : Drawable(object, kUnderTheGround) {
    object.scene.camera.background = kTableColor;
}

void Backdrop::Draw(DrawList& list) {
    if (object.scene.camera.orthographicSize > kWidestWithCrosses) return;
    constexpr HexMap map{kCellSize};
    const Rect& view = list.View();
    const float half = std::max(0.75f, 0.5f / object.scene.camera.PixelsPerUnit());  // never thinner than a pixel
    for (int y = map.PointAt(view.min).y - 1; map[{0, y}].y < view.max.y + kArm; ++y) {
        const int first = map.PointAt({view.min.x, map[{0, y}].y}).x;
        for (HexPoint point{first, y}; map[point].x < view.max.x + kArm; ++point.x) {
            const Affine at{.origin = map[point] + kTopFace};
            list.AddFill(sorting, at, {{-kArm, -half}, {kArm, half}}, kCrossColor);
            list.AddFill(sorting, at, {{-half, -kArm}, {half, kArm}}, kCrossColor);
        }
    }
}
