#include "board/map_generator.h"

void UnitCharacter::EnterThisGroundTransport(HexPoint thisPoint) {
    if (UnitCharacter* transport = generator.units.GetUnitGroundWithPointNotUnderground(thisPoint)) Board(*transport);
}

void UnitCharacter::EnterThisAirTransport(HexPoint thisPoint) {
    if (UnitCharacter* transport = generator.units.GetUnitAirWithPoint(thisPoint)) Board(*transport);
}

void UnitCharacter::Board(UnitCharacter& transport) {
    isBeingTransported = true;
    myTransport_ID_INTERNAL = transport.UNIT_ID_INTERNAL;
    transport.RefreshActionPointsUI();
    object.StartRoutine(MoveCharacterToEnter(transport.myPoint));
}

void UnitCharacter::Disembark() {
    isBeingTransported = false;
    myTransport_ID_INTERNAL.clear();
}

FrameRoutine UnitCharacter::MoveCharacterToEnter(HexPoint thisPoint) {
    canAction = false;
    NumberOfMoves = 0;
    SetMovingAnimation(true);
    const HexPoint from = myPoint;
    const Vec2 position = StepOnto(thisPoint);
    generator.sight.UpdateAfterMove(*this);
    FaceAlong(from, thisPoint);
    co_await Glide(position);

    if (IsCurrentPlayers()) generator.ranges.HidePossiblePointsOfMove();
    co_await NextFrame();

    canAction = true;
    SetMovingAnimation(false);
    if (isBeingTransported) HideCharacter();  // a CPU unit may get off again at once
    RefreshActionPointsUI();
    generator.selection.DeselectPreviousSelectedCharacter();
    Release();
}

void UnitCharacter::DeployUnitFromTransport(HexPoint thisPoint) {
    const UnitList passengers = generator.transports.GetUnitsOnTransport(*this);
    const auto index = static_cast<size_t>(generator.selection.indexOfUnitInTransportToDeploy);
    if (index >= passengers.size()) return;  // a choice left over from a fuller transport
    UnitCharacter& passenger = *passengers[index];
    ShowCharacter();
    if (IsAirTransport()) {
        passenger.MoveOutToDeployFromAirTransport(thisPoint);
    } else if (passenger.canAction && generator.access.IsCellGroundUnitAccessible(thisPoint) &&
               passenger.NumberOfMoves >= generator.access.CostFor(passenger)(myPoint, thisPoint)) {
        // Only one that can take the step gets off; any other would end up on the transport's own cell.
        passenger.Disembark();
        passenger.MoveTo(thisPoint);
    }
    RefreshActionPointsUI();
    generator.host.RefreshUnitsInfoPanel();
}

// One that is refused stays aboard, rather than hidden on the transport's cell.
UnitCharacter::Order UnitCharacter::MoveOutToDeployFromAirTransport(HexPoint thisPoint) {
    generator.actionMenu.Hide();
    if (NumberOfMoves <= 0 || !canAction || !IsGroundUnit() || !generator.access.IsCellGroundUnitAccessible(thisPoint))
        return Release();
    Disembark();
    object.StartRoutine(MoveCharacterToExit(thisPoint));
    return Order::Moving;
}

FrameRoutine UnitCharacter::MoveCharacterToExit(HexPoint thisPoint) {
    ShowCharacter();
    canAction = false;
    NumberOfMoves = std::max(0, NumberOfMoves - 1);
    const HexPoint from = myPoint;
    const Vec2 position = StepOnto(thisPoint);
    RefreshActionPointsUI();
    if (generator.settings.hasFogOfwar) generator.sight.UpdateAfterMove(*this);
    FaceAlong(from, thisPoint);
    MovePossibleUnitsBeingTransported();
    co_await Glide(position);

    if (!IsCurrentPlayers() && IsGroundUnit()) CaptureInPassing();
    canAction = true;
    if (IsCurrentPlayers()) {
        Release();
    } else {
        AttackAnyTarget();
    }
}

// A passenger's own passengers come too, so that no unit aboard is recorded on a cell its carrier has left.
void UnitCharacter::MovePossibleUnitsBeingTransported() {
    for (UnitCharacter* passenger : generator.transports.GetUnitsOnTransport(*this)) {
        if (passenger->myPoint == myPoint) continue;
        passenger->PlaceOn(Cell());
        passenger->MovePossibleUnitsBeingTransported();
    }
}

// The test of health keeps two units that a damaged map has put inside each other from killing each other for ever.
void UnitCharacter::KillAllUnitsBeingTransported() {
    for (UnitCharacter* passenger : generator.transports.GetUnitsOnTransport(*this)) {
        if (passenger->currentHealth <= 0) continue;
        passenger->currentHealth = 0;
        passenger->RefreshAfterBattle();
    }
}

void UnitCharacter::EnterUndergroundMode() {
    isUnderground = true;
    if (--NumberOfMoves < 0) EndTurn();
    object.StartRoutine(Tunnel("bugSubAPC_goDown", 0.9f));
}

void UnitCharacter::ExitUndergroundMode() {
    isUnderground = false;
    NumberOfMoves = NumberOfMoves == 1 ? 0 : 1;
    object.StartRoutine(Tunnel("bugSubAPC_goUp", 1));
}

FrameRoutine UnitCharacter::Tunnel(std::string_view state, float seconds) {
    hasFinishedAttackAnimations = false;
    if (IsSelected()) RefreshMoveMarkers();
    rig.Play(state);
    rig.Trigger("Tunnel");
    generator.sounds.Play(Sound::bug_subAPC_tunnel_sound);
    RefreshActionPointsUI();
    co_await Seconds(seconds);

    generator.effects.PlayEffect(myPoint, Effect::UndergroundEffectAfter);
    rig.SetBurrowed(isUnderground);
}
