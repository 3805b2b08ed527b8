// The promotion of a commander and the six abilities that he unlocks. The HUD arms one; the next click on the board
// uses it, and only then is it paid for.
#pragma once

#include <optional>

#include "board/concern.h"
#include "platform/scene/frame_routine.h"
#include "rules/ability.h"
#include "units/unit_type.h"

class Abilities : Concern {
public:
    using Concern::Concern;

    int PriceOf(Ability ability) const;
    bool HasAnyAbilitySelected() const { return armed.has_value(); }
    bool IsAreaArmed() const { return armed == Ability::OrbitalBombing || armed == Ability::AcidEruption; }
    void CancelPromoteCommanderMode();  // disarms the abilities too

    // False when nothing is armed, so that the click means something else.
    bool UseArmedMode(HexPoint point);

    void SetDropod(int unitBelongTo, UnitId unitID, HexPoint thisTarget);
    void SetOrbitalBombingAt(int fromPlayer, HexPoint thisTarget);
    void SetSwarmDelivery(HexPoint fromPoint, PointList listOfPoints, int belongTo);
    void SetMultiPurposeSwarmDelivery(HexPoint fromPoint, PointList listOfPoints, int belongTo);
    void SetAcidEruption(int fromPlayer, HexPoint thisTarget);
    bool HasAtLeastThisNumberEmptyPointsAround(int numberOfEmptyPointsNeeded, HexPoint thisPoint,
                                               PointList& listOfPoints) const;

    // Both hit the surface unit on the cell, whoever owns it.
    void OrbitalExplosiveRoundExplodeHere(int belongTo, HexPoint thisPoint);
    void AcidEruptionExplodeHere(int belongTo, HexPoint thisPoint);

    bool isPromoteCommanderMode = false;
    std::optional<Ability> armed;

private:
    void Deliver(Ability ability, HexPoint point, PointList exits);  // exits: where a swarm lands
    FrameRoutine StartOrbitalStrike(int fromPlayer, HexPoint thisTarget);
    FrameRoutine StartAcidEruption(int fromPlayer, HexPoint thisTarget);
};
