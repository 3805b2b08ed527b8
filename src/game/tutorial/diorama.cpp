/*
 * Paints a small board scene inside an interface element: three staggered rows of grassland, then
 * the props in the order given. Draw fits a fixed stage of board units into the element and puts
 * each placement through that one transform. A prop whose name is found among the looks is drawn
 * as a tree of sprites, any other as a single sprite.
 */
#include "game/tutorial/diorama.h"

#include "board/board_metrics.h"
#include "common/layers.h"
#include "platform/platform.h"
#include "platform/render/look_node.h"
#include "platform/ui/canvas.h"

namespace {

constexpr Vec2 kStage{540, 360};  // the board units that the element shows

Affine PlaceOf(float column, float row, float size = 1) {
    // Rows lie three quarters of a cell apart. A size of -1 gives the scale {-1, 1}, which mirrors
    // sideways without turning the picture upside down.
    return Affine::From({column * kCellSize.x, row * 0.75f * kCellSize.y}, 0, {size, std::abs(size)});
}

// The figure at rest, without its flashes and dust.
void DrawFigure(DrawList& list, const LookNode& node, const Affine& parent, const Paint& paint) {
    const Affine place = parent * Affine::From(node.position, node.rotation, node.scale);
    // A node that fails this test still passes its placement on to its children.
    if (node.picture && node.picture->sprite && node.picture->sorting.layer == kUnitsLayer) {
        list.AddSprite(ui::kOnCanvas, *node.picture->sprite, place, paint);
    }
    for (const LookNode& child : node.children) {
        if (child.active) DrawFigure(list, child, place, paint);
    }
}

}  // namespace

void Diorama::Draw(DrawList& list, float alpha) {
    Content& content = object.scene.platform.content;
    const Rect area = PlacedRect();
    // The smaller ratio keeps the whole stage visible and undistorted: an area of 540 by 255 gives
    // min(1, 0.71) = 0.71.
    const float scale = std::min(area.Size().x / kStage.x, area.Size().y / kStage.y);
    const Affine stage = object.World() * Affine::From(area.Centre(), 0, {scale, scale});
    const auto add = [&](std::string_view name, const Affine& place, Color color) {
        const Sprite* sprite = content.sprites.Get(name);
        if (!sprite) return;
        // A masked sprite keeps its own colours and gets the colour as the paint's second value;
        // an unmasked one is tinted with it.
        const Color tint = sprite->hasMask ? kWhite : color;
        list.AddSprite(ui::kOnCanvas, *sprite, stage * place, {tint.Faded(alpha), color});
    };

    int variant = 0;
    for (const float row : {1.f, 0.f, -1.f}) {
        // Four cells in the middle row, from -1.5 to 1.5, and three in the others.
        const float last = row == 0 ? 1.5f : 1;
        for (float column = -last; column <= last; ++column) {
            add("ground/side_grassland", PlaceOf(column, row), kWhite);
            add("ground/grassland_" + std::to_string(variant++ % 3), PlaceOf(column, row), kWhite);
        }
    }
    for (const Prop& prop : props_) {
        const Affine place = PlaceOf(prop.column, prop.row, prop.size);
        if (const auto look = content.looks.All().find(prop.name); look != content.looks.All().end()) {
            DrawFigure(list, *look->second, stage * place, {kWhite.Faded(alpha), prop.color});
        } else {
            add(prop.name, place, prop.color);
        }
    }
}
