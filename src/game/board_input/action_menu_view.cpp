/*
 * Draws the action menu from the state of the rules' ActionMenu, which it reads anew in every
 * LateUpdate instead of being told of changes. Start makes one plate per MenuEntry; each frame
 * ArrangeEntries activates those on offer and lays them out, and FindRoom looks for a spot for the
 * group. Clicks go the other way: a plate passes its entry to ActionMenu::Choose. Plates are laid
 * out in units of their own, which one zoom factor turns into world units.
 */
#include "game/board_input/action_menu_view.h"

#include <algorithm>

#include "board/map_generator.h"
#include "common/layers.h"
#include "common/theme/style.h"
#include "game/board_input/board_input.h"
#include "game/game_manager.h"
#include "game/hud/hud_pictures.h"
#include "game/tooltips.h"
#include "platform/input/hit_area.h"
#include "platform/platform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"

namespace {

// How an entry looks and what its tooltip says. Rows of the table below are matched to MenuEntry
// by position alone, so a new entry needs its row at the same place; a missing row at the end
// would still compile, as a blank one with a null name.
struct EntryLook {
    const char* name;
    std::string_view plate, icon;
    LineTip tip;
};

constexpr std::string_view kPlate = "badges/menu_plate", kAttackPlate = "badges/menu_plate_attack";

// By MenuEntry.
constexpr std::array<EntryLook, static_cast<size_t>(MenuEntry::Count)> kEntryLooks{{
    {"Unit_Action_AttackGroundUnit", kAttackPlate, "icons/attack_ground", LineTip::attack},
    {"Unit_Action_AttackAirUnit", kAttackPlate, "icons/attack_air", LineTip::attackAir},
    {"Unit_Action_RepairUnit", kPlate, "icons/repair", LineTip::repairVehicle},
    {"Unit_Action_MoveToPlace", kPlate, "icons/move", LineTip::moveTo},
    {"Unit_Action_EnterGroundUnit", kPlate, "icons/enter_ground", LineTip::enterAPC},
    {"Unit_Action_EnterAirUnit", kPlate, "icons/enter_air", LineTip::enterAirAPC},
    {"Unit_Action_EnterNavalUnit", kPlate, "icons/enter_naval", LineTip::enterNaval},
    {"Unit_Action_SwapPosition", kPlate, "icons/swap", LineTip::swapPos},
    {"Unit_Action_SelectGroundUnit", kPlate, "icons/class_infantry", LineTip::selectGroundUnit},
    {"Unit_Action_SelectAirUnit", kPlate, "icons/class_aircraft", LineTip::selectAirUnit},
    {"Unit_Action_SelectNavalUnit", kPlate, "icons/class_naval", LineTip::selectNavalUnit},
    {"Unit_Action_SelectBase", kPlate, "icons/hq", LineTip::selectHQ},
    {"Unit_Action_CancelAction", "badges/menu_plate_cancel", "icons/close", LineTip::cancelAction},
}};

// In the plates' own units.
constexpr HexMap kHoneycomb{{60, 68}};
// Half of 60 by 68, so 30 by 34.
constexpr Vec2 kHalfPlate = kHoneycomb.cellSize / 2;
constexpr float kIconWidth = 34;
constexpr float kCellClearance = 6;

// A plate 60 units wide takes 60 * 1.9 = 114 canvas units, whatever the camera's zoom.
constexpr float kCanvasUnitsPerPlateUnit = 1.9f;
constexpr float kHoverScale = 1.08f;
constexpr Sorting kUnderTheUnits{kFeaturesLayer, 10000};
// Bounds the search in FindRoom: with shifts of 0 to 12 it tries at most 91 * 4 = 364 places.
constexpr int kFarthestShift = 12;  // in plates

const EntryLook& LookOf(MenuEntry entry) { return kEntryLooks[static_cast<size_t>(entry)]; }

const Sprite* SpriteOf(const SceneObject& object, std::string_view name) {
    return object.scene.platform.content.sprites.Get(name);
}

// Unlike std::clamp it allows for a screen that is too small.
float Confine(float value, float low, float high) { return std::max(low, std::min(value, high)); }

}  // namespace

UnitAuxOpen::UnitAuxOpen(SceneObject& object, GameManager& manager, MenuEntry entry)
    : Component(object),
      entry(entry),
      icon(object.AddChild().Add<SpriteRenderer>(SpriteOf(object, LookOf(entry).icon), Sorting{kMenuLayer, 1})),
      manager_(manager) {
    object.Add<SpriteRenderer>(SpriteOf(object, LookOf(entry).plate), Sorting{kMenuLayer, 0});
    // A point hits if it falls in the honeycomb's cell at the origin, which is the plate's own
    // hexagon. With a rectangle, the corners of neighbouring plates in the zigzag would overlap.
    object.Add<HitArea>(Sorting{kMenuLayer}, [](Vec2 point) { return kHoneycomb.PointAt(point) == HexPoint{}; });
    manager.tooltips.Explain(object, LookOf(entry).tip);
    // Scales the icon to a width of 34 with its proportions kept: a sprite 68 wide gets 0.5.
    // Without a sprite there is no width to divide by.
    if (icon.sprite) icon.object.SetScale(Vec2{1, 1} * (kIconWidth / icon.sprite->bounds.Size().x));
    Light(false);
}

void UnitAuxOpen::OnPointer(const PointerEvent& event) {
    using enum PointerEvent::Type;
    if (event.type == Enter || event.type == Exit) Light(event.type == Enter);
    // The hover light works at any time, but a click counts only with the pointer free, the mouse
    // set to main actions and the end-turn button on show.
    if (event.type == Click && manager_.boardInput.IsPointerFree() && manager_.IsMouseMainActions() &&
        manager_.hud.IsEndTurnShown())
        manager_.generator.actionMenu.Choose(entry);
}

void UnitAuxOpen::Light(bool lit) {
    object.SetScale(Vec2{1, 1} * (lit ? kHoverScale : 1));
    icon.paint.color = lit ? theme::kAccent : kWhite;
}

ActionMenuView::ActionMenuView(SceneObject& object, GameManager& manager)
    : Component(object),
      hexTileSelectionForAction(object.AddChild("hexTileSelectionForAction", false)),
      Unit_Action_Options(object.AddChild("Unit_Action_Options", false)),
      manager_(manager) {
    hexTileSelectionForAction.Add<SpriteRenderer>(SpriteOf(object, "badges/action_cell"), kUnderTheUnits);
    SetUpdating(!manager.settings.IsEditor());  // the editor uses the highlight for its own selection
}

// The entries need the tooltips, which are made after the view.
void ActionMenuView::Start() {
    // Made in table order, which is also the order from top to bottom in the menu. The index
    // doubles as the MenuEntry value.
    for (size_t i = 0; i < kEntryLooks.size(); ++i) {
        entries_.push_back(
            &Unit_Action_Options.AddChild(kEntryLooks[i].name).Add<UnitAuxOpen>(manager_, static_cast<MenuEntry>(i)));
    }
}

void ActionMenuView::LateUpdate() {
    const MapGenerator& generator = manager_.generator;
    const bool shown = generator.actionMenu.IsShown();
    // Both objects follow the rules' state, so no other code has to open or close them.
    Unit_Action_Options.SetActive(shown);
    hexTileSelectionForAction.SetActive(shown);
    if (!shown) return;

    const Vec2 cell = SurfaceOf(generator.Cell(generator.actionMenu.Point()));
    // Canvas units times the scale factor are pixels, and dividing by pixels per world unit gives
    // world units. With a scale factor of 1 and 100 pixels per unit the zoom is 0.019: a plate is
    // 1.14 world units wide, or 114 pixels. At 200 pixels per unit the zoom halves and the plate
    // keeps its 114 pixels.
    const float zoom = kCanvasUnitsPerPlateUnit * manager_.canvas.ScaleFactor() / object.scene.camera.PixelsPerUnit();
    hexTileSelectionForAction.SetPosition(cell);
    Unit_Action_Options.SetScale({zoom, zoom});
    Unit_Action_Options.SetPosition(FindRoom(cell, ArrangeEntries(), zoom));
}

// Shows the entries on offer from the top down, around the menu's origin, and returns where they lie.
std::vector<Vec2> ActionMenuView::ArrangeEntries() {
    const ActionMenu& menu = manager_.generator.actionMenu;
    // Counted beforehand, since the height of the first row depends on the total.
    const auto count = std::ranges::count_if(entries_, [&](UnitAuxOpen* each) { return menu.Offers(each->entry); });
    const Vec2 step = kHoneycomb[{0, 1}];
    std::vector<Vec2> offsets;
    for (UnitAuxOpen* each : entries_) {
        each->object.SetActive(menu.Offers(each->entry));
        if (!menu.Offers(each->entry)) continue;
        // The picture follows the class of the unit on the cell. The scale set in the constructor
        // stays, so the class icons need the same width as the one it was measured from.
        if (each->entry == MenuEntry::SelectGroundUnit)
            each->icon.sprite = SpriteOf(object, ClassIconOf(menu.GroundUnitClass()));
        // offsets.size() is this entry's index, as its own offset isn't added yet. Three entries
        // get rows 1, 0 and -1, four get 1.5, 0.5, -0.5 and -1.5, so the group is centred on the
        // origin; even indexes go left, odd ones right.
        const float row = static_cast<float>(count - 1) / 2 - static_cast<float>(offsets.size());
        offsets.push_back(step * Vec2{offsets.size() % 2 == 0 ? -0.5f : 0.5f, row});
        each->object.SetLocalPosition(offsets.back());
    }
    return offsets;
}

// Beside the cell, rather on the side away from the selected unit, and as near as the HUD allows.
Vec2 ActionMenuView::FindRoom(Vec2 cell, const std::vector<Vec2>& offsets, float zoom) const {
    if (offsets.empty()) return cell;
    const Camera& camera = object.scene.camera;
    const Rect view = camera.View();
    // The first entry lies at the top left, so mirroring its x gives the group's reach to the
    // right and upwards. That holds for a single entry too.
    const Vec2 half = (kHalfPlate + Vec2{-offsets.front().x, offsets.front().y}) * zoom;
    const float aside = kCellSize.x / 2 + half.x + kCellClearance * zoom;
    const UnitCharacter* selected = manager_.generator.selection.selectedUnit;
    // With no unit selected, or one in the same column, the menu goes to the right.
    const float side = selected && selected->Cell().Position().x > cell.x ? -1 : 1;

    // If the group is wider than the view, the lower bound wins: with a view from 0 to 3 and a
    // half width of 2 the centre is put at 2, so the left edge is in view and the right one sticks
    // out.
    const auto onScreen = [&](Vec2 at) {
        return Vec2{Confine(at.x, view.min.x + half.x, view.max.x - half.x),
                    Confine(at.y, view.min.y + half.y, view.max.y - half.y)};
    };
    const auto isFree = [&](Vec2 at) {
        // Needed because onScreen may have pushed the group back over the cell.
        if (Rect{at - half, at + half}.Overlaps({cell - kCellSize / 2, cell + kCellSize / 2})) return false;
        return std::ranges::none_of(offsets, [&](Vec2 offset) {
            return std::ranges::any_of(kHexDirections, [&](HexPoint side) {
                // Half the way to a neighbouring cell is the middle of the shared edge, so each
                // plate is probed at its six edges for interface elements.
                const Vec2 edge = at + (offset + kHoneycomb[side] / 2) * zoom;
                return manager_.canvas.events.Raycast(camera.WorldToScreen(edge)) != nullptr;
            });
        });
    };

    // Widens the search one plate at a time. A shift of 2 tries 0 out and 2 up, then 1 and 1, then
    // 2 and 0, each mirrored to both sides and both up and down, with the preferred side first.
    // The first free place is taken, so the order of the loops decides which one wins.
    for (int shift = 0; shift <= kFarthestShift; ++shift) {
        for (int out = 0; out <= shift; ++out) {
            const Vec2 plates{static_cast<float>(out), static_cast<float>(shift - out)};
            const Vec2 away = Vec2{aside, 0} + plates * kHoneycomb.cellSize * zoom;
            for (const Vec2 mirror : {Vec2{side, 1}, {-side, 1}, {side, -1}, {-side, -1}}) {
                if (const Vec2 at = onScreen(cell + away * mirror); isFree(at)) return at;
            }
        }
    }
    // With no free place found, the menu still appears beside the cell and within the view, even
    // if that covers something.
    return onScreen(cell + Vec2{side * aside, 0});
}
