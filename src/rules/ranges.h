// The markers on the board: where the selected unit may go, and what it may act on.
#pragma once

#include "board/concern.h"

class Ranges : Concern {
public:
    using Concern::Concern;

    void SetPossibleMovePointsFrom(UnitCharacter& thisUnit);    // and then its targets
    void SetPossibleTargetPointsFrom(UnitCharacter& thisUnit);  // ends its turn when it has nothing left to do
    void SetPointsOfPossiblePointsToJumpFrom(const UnitCharacter& thisUnit);
    void SetPossiblePointsToDeployFromTransport();  // the selected one
    void SetPossibleAbilityTargetsFrom(HexPoint fromPoint, int range);

    void HidePossiblePointsOfMove();    // keeps the list, and shows the selected unit's targets anew
    void ClearPossiblePointsOfMove();   // the same, but empties the list
    void HidePossiblePointsOfTarget();  // also ends jump mode
    void HidePossiblePointsOfRepair();
    void HidePossiblePointsOfRadarDetection();
    void HideAll();

    const PointList& GetPointsOfPossibleAction() const { return pointsOfPossibleMove; }
    const PointList& GetPointsOfPossibleTargets() const { return pointsOfPossibleTargets; }
    const PointList& GetPointsOfPossibleRepair() const { return pointsOfPossibleRepair; }
    const PointList& GetPointsOfPossibleRadarDetection() const { return pointsOfPossibleRadarDetection; }
    bool IsJumpingMode() const { return isJumping; }

    PointList pointsOfPossibleMove;  // a move or jump range starts with the unit's own cell, which has no marker
    PointList pointsOfPossibleTargets, pointsOfPossibleRepair, pointsOfPossibleRadarDetection;
    bool isJumping = false;

private:
    void MarkRange(PointList points, Color color);
};
