/*
 * Carries out what the unit panel's buttons ask of the selected unit. The presses that act on a
 * unit first fetch it from Actor and do nothing without one. PressUnitAction then asks IsAllowed,
 * performs or refuses the action, and refreshes the panel. A missile outlasts its press: its price
 * goes on hold at once, and a routine spawns it and takes the credits a moment later.
 */
#include "game/hud/unit_actions.h"

#include "board/map_generator.h"
#include "game/game_manager.h"

namespace {

// The time between the launch animation's trigger and the missile's appearance on the board.
constexpr float kLaunchSeconds = 0.4f;

}  // namespace

void UnitActions::PressUnitAction(UnitAction value) {
    UnitCharacter* unit = Actor();
    if (!unit) return;
    IsAllowed(value, *unit) ? Perform(value, *unit) : Refuse();
    // Runs after a refusal too, so the panel shows the unit's state either way.
    manager.RefreshUnitsInfoPanel();
}

void UnitActions::PressUnitOnTransport(int unitIndex) {
    UnitCharacter* transport = Actor();
    if (!transport) return;
    Selection& selection = generator.selection;
    // A second press on the same passenger calls the deployment off and brings back the
    // transport's own moves. A press on another passenger skips this and, if allowed, replaces the
    // index.
    if (selection.isDeployingFromTransport && selection.indexOfUnitInTransportToDeploy == unitIndex) {
        selection.isDeployingFromTransport = false;
        generator.ranges.HidePossiblePointsOfMove();
        generator.ranges.SetPossibleMovePointsFrom(*transport);
        return manager.RefreshUnitsInfoPanel();
    }

    const UnitList passengers = generator.transports.GetUnitsOnTransport(*transport);
    // The bounds check must come first, since the next test reads that entry: with two passengers,
    // index 2 is refused here. A passenger without moves cannot get out, nor can one whose
    // transport is underground.
    if (unitIndex >= std::ssize(passengers) || passengers[unitIndex]->NumberOfMoves <= 0 || transport->isUnderground)
        return Refuse();
    selection.isDeployingFromTransport = true;
    selection.indexOfUnitInTransportToDeploy = unitIndex;
    generator.ranges.SetPossiblePointsToDeployFromTransport();
}

void UnitActions::ReloadFuel() {
    if (!Actor()) return;
    manager.sounds.Play(Sound::refuelSound);
    Actor()->RefillFuel();
    AfterRefill();
}

void UnitActions::ReloadAmmo() {
    if (!Actor()) return;
    manager.sounds.Play(Sound::restockAmmoSound);
    Actor()->ReloadAmmo();
    AfterRefill();
}

void UnitActions::PressDeselectUnit() {
    PlayClick();
    generator.actionMenu.Hide();
    generator.selection.DeselectPreviousSelectedCharacter();
}

void UnitActions::PressAircraftCarrier() {
    if (!Actor()) return;
    PlayClick();
    manager.hud.recruitPanel.OpenRecruitUnitsFromAircraftCarrierPanel();
}

bool UnitActions::IsAllowed(UnitAction action, const UnitCharacter& unit) const {
    const bool isReady = unit.canAction && unit.NumberOfMoves > 0;
    switch (action) {
        case UnitAction::Mine: return isReady && !unit.Cell().hasMine;
        case UnitAction::Smoke: return isReady && !unit.Cell().hasSmokescreen;
        case UnitAction::Road:
        case UnitAction::Jump: return isReady;
        case UnitAction::GuidedMissile: return CanAfford(generator.prices.guidedMissileCost);
        case UnitAction::Underground:
            // Going down takes just a ready unit. Coming up also needs a cell that ground units
            // can enter.
            return isReady && (!unit.isUnderground || generator.access.IsCellGroundUnitAccessible(unit.myPoint));
        // Not refused here; the action bar shows the button just where there is something to
        // capture.
        case UnitAction::Capture: break;
    }
    return true;
}

void UnitActions::Perform(UnitAction action, UnitCharacter& unit) {
    switch (action) {
        case UnitAction::Capture: unit.SetToCaptureLocation(); return unit.CheckOutOfMoves();
        case UnitAction::Mine: return unit.SetMine();
        case UnitAction::Smoke: return unit.SetSmoke();
        case UnitAction::Road: return BuildRoad(unit);
        case UnitAction::GuidedMissile: return LaunchMissile(unit);
        case UnitAction::Underground:
            return unit.isUnderground ? unit.ExitUndergroundMode() : unit.EnterUndergroundMode();
        // Shows the cells to jump to; the jump itself waits for the player's choice.
        case UnitAction::Jump: PlayClick(); return generator.ranges.SetPointsOfPossiblePointsToJumpFrom(unit);
    }
}

void UnitActions::BuildRoad(UnitCharacter& unit) {
    PlayClick();
    // The cell is reset before it gets its road, so that the reset cannot undo it, and the tiles
    // are set once the cell is a road.
    unit.Cell().ResetValues();
    unit.Cell().SetRoad();
    generator.roads.SetRoadTiles();
    unit.BuildRoad();
    manager.RefreshTopPanel();
    manager.tooltips.HideTitleAndDesc();
}

void UnitActions::LaunchMissile(UnitCharacter& unit) {
    manager.sounds.Play(Sound::CruiseMissileLaunchSound);
    unit.rig.Trigger("Launch");
    unit.abilityCooldown = 1;
    // At a cost of 300, the hold rises by 300 now. After the wait, both the hold and the credits
    // fall by 300.
    Player()->creditsOnHold += generator.prices.guidedMissileCost;
    // The routine gets copies of the cell and the player number, so it does not depend on the unit
    // or on whose turn it is by then.
    generator.root->StartRoutine(SetCruiseMissileUnit(unit.myPoint, generator.currentHumanPlayerIndexTurn));
}

// The shared end of both refills: the tooltip goes, and the panel shows the new supply.
void UnitActions::AfterRefill() {
    manager.tooltips.HideTitleAndDesc();
    manager.RefreshUnitsInfoPanel();
}

FrameRoutine UnitActions::SetCruiseMissileUnit(HexPoint spawnPoint, int currentPlayer) {
    co_await Seconds(kLaunchSeconds);
    // Looked up after the wait and not before, as the player may be gone by then; in that case
    // nothing is spawned or charged.
    PlayerInfo* payer = generator.players.Find(currentPlayer);
    if (!payer) co_return;
    generator.unitPool.SpawnUnitReadyAlternate(UnitId::guidedMissile, spawnPoint, currentPlayer, 0);
    payer->creditsOnHold -= generator.prices.guidedMissileCost;
    payer->currentCredits -= generator.prices.guidedMissileCost;
    manager.RefreshTopPanel();
}
