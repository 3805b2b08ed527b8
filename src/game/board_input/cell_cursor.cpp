/*
 * Builds the marker once, as a hidden object with three sprites on it, and dresses it anew
 * whenever it is shown. ShowOn reads the selection, the editor setting and the armed ability
 * through the cell's own generator, so a later change there shows only after the next call.
 */
#include "game/board_input/cell_cursor.h"

#include "board/map_generator.h"
#include "common/layers.h"
#include "platform/platform.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr Color kBarredColor{1, 0, 0, 1};

// By Ability.
constexpr std::array<std::string_view, kAbilityCount> kArmedLooks{
    "badges/cursor_drop",  "badges/cursor_drop",  "badges/cursor_strike",
    "badges/cursor_swarm", "badges/cursor_swarm", "badges/cursor_acid",
};

SpriteRenderer& AddSprite(SceneObject& parent, std::string_view sprite, int order) {
    return parent.AddChild().Add<SpriteRenderer>(parent.scene.platform.content.sprites.Get(sprite),
                                                 Sorting{kMenuLayer, order});
}

// Promoting wins over an armed ability. The ability's value is the index into kArmedLooks, so that
// table must keep the order of the enum. With neither, the null sprite replaces whatever sign the
// last call left.
const Sprite* ArmedLookOf(const Abilities& abilities, SpriteLibrary& sprites) {
    if (abilities.isPromoteCommanderMode) return sprites.Get("badges/cursor_promote");
    return abilities.armed ? sprites.Get(kArmedLooks[static_cast<size_t>(*abilities.armed)]) : nullptr;
}

}  // namespace

Vec2 SurfaceOf(const WalkableCell& cell) { return cell.Position() + kTopFace + (cell.hasHill ? kHillLift : Vec2{}); }

CellCursor::CellCursor(SceneObject& parent)
    : object(parent.AddChild("hexSelection", false)),
      frame(AddSprite(object, "badges/cursor", -3)),
      noEntry(AddSprite(object, "badges/no_entry", -2)),
      armedLook(AddSprite(object, "badges/cursor_promote", -1)) {}

void CellCursor::ShowOn(const WalkableCell& cell) {
    const MapGenerator& generator = cell.generator;
    const UnitCharacter* selected = generator.selection.selectedUnit;
    // A mountain is barred to a selected ground unit, but not in the editor or with nothing
    // selected.
    const bool barred = !generator.settings.IsEditor() && selected && selected->IsGroundUnit() && cell.isMountain;
    frame.paint.color = barred ? kBarredColor : kWhite;
    noEntry.object.SetActive(barred);
    armedLook.sprite = ArmedLookOf(generator.abilities, object.scene.platform.content.sprites);
    object.SetPosition(SurfaceOf(cell));
    object.SetActive(true);
}
