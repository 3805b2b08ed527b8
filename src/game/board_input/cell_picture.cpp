/*
 * Scales a stack of board sprites to fit the element, drawing later pieces over earlier ones.
 */
#include "game/board_input/cell_picture.h"

#include "platform/render/draw_list.h"
#include "platform/ui/canvas.h"

namespace {

constexpr Rect kFrame{{-78, -68}, {78, 88}};  // around the top face, with room for peaks and towers

}  // namespace

void CellPicture::Draw(DrawList& list, float alpha) {
    const Rect rect = PlacedRect();
    // The smaller ratio fits both sides: the frame is 156 by 156, so a 132 square gives about
    // 0.85.
    const float zoom = std::min(rect.Size().x / kFrame.Size().x, rect.Size().y / kFrame.Size().y);
    for (const auto& [sprite, offset] : pieces) {
        if (!sprite) continue;
        const Affine place = Affine::From(rect.Centre() + (offset - kFrame.Centre()) * zoom, 0, {zoom, zoom});
        list.AddSprite(ui::kOnCanvas, *sprite, object.World() * place, {kWhite.Faded(alpha)});
    }
}
