/*
 * Turns pointer events on the board into a press, which shows the cursor and tile info, and a
 * release, which acts on the cell. OnPointer finds the cell through CellAt and hands it to Press
 * or Release, and both ask the game's settings whether the editor or a match is running. Whatever
 * ends a press goes through EndPress.
 */
#include "game/board_input/board_input.h"

#include "board/map_generator.h"
#include "common/layers.h"
#include "game/board_input/action_menu_view.h"
#include "game/camera/camera_rts.h"
#include "game/game_manager.h"
#include "platform/input/hit_area.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

constexpr int kAbilityAreaRange = 1;

}  // namespace

// The members are given the parameter because manager_ is declared last and isn't set when they
// are made.
BoardInput::BoardInput(SceneObject& object, GameManager& manager)
    : Component(object),
      hexSelection(object),
      tileInfo(manager),
      actionMenu(object.AddChild("ActionMenu").Add<ActionMenuView>(manager)),
      manager_(manager) {
    object.Add<HitArea>(Sorting{kGroundLayer}, [this](Vec2 point) { return CellAt(point) != nullptr; });
    SetUpdating(true);
}

// The plates of the action menu ask this too, so a click on the HUD reaches neither them nor the
// cells.
bool BoardInput::IsPointerFree() const {
    const ui::EventSystem& events = manager_.canvas.events;
    return !events.IsPointerOverInterface() && !events.Focused() && !manager_.camera.isSwipping &&
           !IsPointerOverUIObject();
}

bool BoardInput::IsPointerOverUIObject() const {
    return manager_.canvas.events.Raycast(object.scene.platform.input.PointerPosition()) != nullptr;
}

void BoardInput::EndPress() {
    hexSelection.Hide();
    tileInfo.Hide();
}

// A second finger sends no pointer event.
void BoardInput::Update(float) {
    if (object.scene.platform.input.IsPinching()) EndPress();
}

void BoardInput::OnPointer(const PointerEvent& event) {
    using enum PointerEvent::Type;
    // Done before the cell is looked up, so the cursor also goes when the pointer is let go off
    // the board.
    if (event.type == Up || event.type == BeginDrag) EndPress();
    const WalkableCell* cell = CellAt(object.scene.camera.ScreenToWorld(event.position));
    if (!cell) return;
    if (event.type == Down && IsPointerFree()) {
        // Tells the tile info which half of the screen is pressed, before Press fills it: on a
        // screen 1080 high, y = 700 gives true.
        tileInfo.KeepClearOf(event.position.y > object.scene.camera.ScreenSize().y / 2);
        Press(*cell);
    }
    if (event.type == Click && IsPointerFree()) Release(*cell);
}

// A board that is still being built has no cells to offer.
const WalkableCell* BoardInput::CellAt(Vec2 worldPoint) const {
    const MapGenerator& generator = manager_.generator;
    // Cells are picked by their top face, so its offset is taken off before the lookup.
    const HexPoint point = generator.map.PointAt(worldPoint - kTopFace);
    return generator.canChangeMap && generator.grid.Contains(point) ? &generator.Cell(point) : nullptr;
}

void BoardInput::Press(const WalkableCell& cell) {
    MapGenerator& generator = manager_.generator;
    const bool inGame = !manager_.settings.IsEditor();
    // The editor goes on, since there holes can be pressed too.
    if (inGame && !cell.IsPartOfMap) return;
    hexSelection.ShowOn(cell);
    // While an area ability is armed, each press moves its targets to the pressed cell, so the
    // area is set before the click.
    if (generator.abilities.IsAreaArmed())
        generator.ranges.SetPossibleAbilityTargetsFrom(cell.myPoint, kAbilityAreaRange);
    const bool covered = manager_.scenarios.IsShown() || manager_.BlackFader.IsShown();
    if (inGame && !covered) tileInfo.SetTileInfo(cell);
}

// In a game a hole takes no click, as it takes no press: a drop pod would land off the board. And the map on show
// during the set-up has no players yet, so it takes none either.
void BoardInput::Release(const WalkableCell& cell) {
    MapGenerator& generator = manager_.generator;
    // While the menu is open its plates take the choice, and clicks on cells do nothing.
    if (generator.actionMenu.IsShown()) return;
    if (manager_.settings.IsEditor()) {
        // The callback may be unset, and calling an empty std::function throws.
        if (onEditorClick) onEditorClick(cell.myPoint);
    } else if (cell.IsPartOfMap && manager_.settings.hasStartedTheGame && generator.turns.canDoAnyPlayerAction) {
        generator.selection.SetClickAction(cell.myPoint);
    }
}
