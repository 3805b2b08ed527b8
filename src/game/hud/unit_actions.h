// What the unit panel's buttons do to the selected unit. Out of turn, or with no selection, they do nothing.
#pragma once

#include "game/hud/hud_part.h"
#include "platform/hex/hex_point.h"
#include "platform/scene/frame_routine.h"

enum class UnitAction { Capture = 0, Mine = 2, Smoke = 3, Road = 5, GuidedMissile = 6, Underground = 7, Jump = 8 };

class UnitActions : HudPart {
public:
    using HudPart::HudPart;

    void PressUnitAction(UnitAction value);
    void PressUnitOnTransport(int unitIndex);  // arms the unloading of that passenger, or disarms it
    void ReloadFuel();
    void ReloadAmmo();
    void PressDeselectUnit();
    void PressAircraftCarrier();

private:
    UnitCharacter* Actor() const { return CanAct() ? Selected() : nullptr; }
    bool IsAllowed(UnitAction action, const UnitCharacter& unit) const;
    void Perform(UnitAction action, UnitCharacter& unit);
    void BuildRoad(UnitCharacter& unit);
    void LaunchMissile(UnitCharacter& unit);
    void AfterRefill();
    FrameRoutine SetCruiseMissileUnit(HexPoint spawnPoint, int currentPlayer);
};
