/*
 * Moves the selection forwards or backwards through the current player's units that have moves
 * left and are not aboard a transport. Both buttons end in Step, which rebuilds the candidate list
 * on each press, so spent units drop out without any bookkeeping. Only currentIndexSelected
 * survives between presses. Update greys the buttons out when the player can't act.
 */
#include "game/hud/unit_cycler.h"

#include "board/map_generator.h"
#include "common/theme.h"
#include "game/game_manager.h"

namespace {

constexpr ui::Layout kButtonLayout{.width = 156, .height = theme::kButtonHeight};

}  // namespace

UnitCycler::UnitCycler(GameManager& manager, ui::Element& parent)
    : HudPart(manager),
      ButtonCycleUnits(ui::Row(parent, {.gap = theme::kTight}, "ButtonCycleUnits")),
      previous_(theme::IconButton(
          ButtonCycleUnits, "PressPreviousAvailableUnit", "icons/previous_unit",
          [this] { PressPreviousAvailableUnit(); }, kButtonLayout)),
      next_(theme::IconButton(
          ButtonCycleUnits, "PressNextAvailableUnit", "icons/next_unit", [this] { PressNextAvailableUnit(); },
          kButtonLayout)) {
    manager.tooltips.Explain(previous_, LineTip::nextAvailableChar);
    manager.tooltips.Explain(next_, LineTip::nextAvailableChar);
}

void UnitCycler::Update() {
    previous_.SetInteractable(CanAct());
    next_.SetInteractable(CanAct());
}

void UnitCycler::Step(int direction) {
    if (!CanAct()) return;
    UnitList candidates;
    for (UnitCharacter* unit : generator.listOfUnitsCharacters) {
        if (!unit->isUnitGroupActive || !unit->IsCurrentPlayers() || unit->NumberOfMoves <= 0) continue;
        if (unit->isBeingTransported) continue;
        // The index follows the selected unit when it is a candidate; otherwise the one from the
        // last press stands.
        if (unit == Selected()) currentIndexSelected = static_cast<int>(candidates.size());
        candidates.push_back(unit);
    }
    if (candidates.empty()) {
        generator.actionMenu.ActionCancel();
        return generator.selection.DeselectPreviousSelectedCharacter();
    }

    const int count = static_cast<int>(candidates.size());
    currentIndexSelected += direction;
    // Wraps round: with three candidates, next from 2 gives 3 and so 0, previous from 0 gives -1
    // and so 2. It also catches an old index beyond a list that has shrunk.
    if (currentIndexSelected < 0 || currentIndexSelected >= count) currentIndexSelected = direction > 0 ? 0 : count - 1;

    UnitCharacter& unit = *candidates[currentIndexSelected];
    generator.selection.isDeployingFromTransport = false;
    generator.selection.SelectThisUnit(unit);
    generator.actionMenu.Hide();
    manager.tooltips.HideOneLine();
    manager.MoveCameraTarget(unit.object.Position() + kCameraLift);
}
