/*
 * Works out where a unit may move, jump or unload and what it may act on, keeping the cells in
 * lists and setting a marker in the look of the cells. The lists are also what removes the markers
 * again, so a list must not be emptied before it has been passed to Unmark. Setting a move range
 * goes on to the targets, and so does hiding one, if the selected unit is the current player's and
 * not being transported. Jump mode lives among the targets: hiding those ends it.
 */
#include "rules/ranges.h"

#include "board/map_generator.h"

namespace {

constexpr float kMarkerAlpha = 50 / 255.f;
constexpr Color kMoveColor{1, 1, 1, kMarkerAlpha};
constexpr Color kJumpColor{1, 0.7014861f, 0, kMarkerAlpha};
constexpr Color kUnloadColor{1, 0.827451f, 0, kMarkerAlpha};
constexpr int kJumpRange = 3;

// The member pointer picks which marker of the look is written, so one function serves targets,
// repairs and radar. It adds to the list, which the callers have emptied beforehand.
template <class Mark>
void MarkUnits(const UnitList& units, PointList& list, Mark CellLook::*marker, Mark value) {
    for (const UnitCharacter* unit : units) {
        list.push_back(unit->myPoint);
        unit->Cell().look.*marker = value;
    }
}

template <class Mark>
void Unmark(const MapGenerator& generator, const PointList& list, Mark CellLook::*marker) {
    // Mark{} is the empty value of the marker's type, false for a bool, so unmarking a cell twice
    // does no harm.
    for (const HexPoint point : list) generator.Cell(point).look.*marker = Mark{};
}

}  // namespace

void Ranges::MarkRange(PointList points, Color color) {
    pointsOfPossibleMove = std::move(points);
    // Starting at 1 skips the unit's own cell, and with an empty list the loop does not run at
    // all.
    for (size_t i = 1; i < pointsOfPossibleMove.size(); ++i)
        generator.Cell(pointsOfPossibleMove[i]).SetPossibleHexMove(color);
}

void Ranges::SetPossibleMovePointsFrom(UnitCharacter& thisUnit) {
    // Read before the clearing, which can itself reach CheckOutOfMoves for this unit; the range is
    // the one it had on entry.
    const int range = thisUnit.NumberOfMoves;
    ClearPossiblePointsOfMove();
    // Infantry walks without fuel. For anything else an empty tank leaves the move list empty, but
    // targets are still looked for below.
    if (thisUnit.currentFuel > 0 || thisUnit.IsInfantry()) {
        const Access& access = generator.access;
        MarkRange(FindPointsInRange(generator.grid, thisUnit.myPoint, range, access.TestFor(thisUnit),
                                    access.CostFor(thisUnit)),
                  kMoveColor);
    }
    SetPossibleTargetPointsFrom(thisUnit);
}

void Ranges::SetPossibleTargetPointsFrom(UnitCharacter& thisUnit) {
    const Targets& targets = generator.targets;
    HidePossiblePointsOfTarget();
    HidePossiblePointsOfRepair();
    HidePossiblePointsOfRadarDetection();

    // Without an attack left, neither targets nor repairs are marked. An APC gets both infantry to
    // heal and enemies, while a unit that can repair all ground units gets no enemies.
    if (thisUnit.NumberOfAttacks > 0) {
        UnitList wounded;
        if (thisUnit.IsTerranAPC()) wounded = targets.ReturnPossibleInfantryToHeal(thisUnit);
        if (thisUnit.CanRepairAllGround()) {
            wounded = targets.ReturnPossibleUnitsToRepair(thisUnit);
        } else {
            MarkUnits(targets.ReturnEnemiesInReach(thisUnit), pointsOfPossibleTargets,
                      &CellLook::hexPossibleTargetPoint, CellLook::TargetMark::Unit);
        }
        MarkUnits(wounded, pointsOfPossibleRepair, &CellLook::hexPossibleRepairPoint, true);
    }
    // Detection needs no attack left, but it has a purpose only under fog. The sound plays only
    // when something was found.
    if (thisUnit.isRadar && generator.settings.hasFogOfwar) {
        MarkUnits(targets.ReturnPossibleUnitsOnRadarDetection(thisUnit), pointsOfPossibleRadarDetection,
                  &CellLook::hexPossibleRadarDetection, true);
        if (!pointsOfPossibleRadarDetection.empty()) generator.sounds.Play(Sound::radarDetectionSound);
    }
    // One marked cell of any of the three kinds is enough to keep the unit from being checked
    // here.
    if (pointsOfPossibleTargets.empty() && pointsOfPossibleRepair.empty() && pointsOfPossibleRadarDetection.empty())
        thisUnit.CheckOutOfMoves();
}

void Ranges::SetPointsOfPossiblePointsToJumpFrom(const UnitCharacter& thisUnit) {
    ClearPossiblePointsOfMove();
    if (thisUnit.IsGroundUnit()) {
        const Access& access = generator.access;
        MarkRange(FindPointsInRange(generator.grid, thisUnit.myPoint, kJumpRange, access.SurfaceTestFor(thisUnit),
                                    access.CostFor(thisUnit)),
                  kJumpColor);
    }
    // Must come after the clearing, which can show the targets anew and so end jump mode.
    isJumping = true;
}

void Ranges::SetPossiblePointsToDeployFromTransport() {
    const UnitCharacter* transport = generator.selection.selectedUnit;
    if (!transport) return;
    ClearPossiblePointsOfMove();
    // Comes after the move range is cleared, because that can bring the selected unit's targets
    // back.
    HidePossiblePointsOfTarget();
    for (const HexPoint point : FindPointsInRange(generator.grid, transport->myPoint, 1)) {
        // An aircraft sets down below itself too, but not up a hill next to it.
        const bool inReach = point == transport->myPoint ? transport->IsAirUnit()
                                                         : !transport->IsAirUnit() || !generator.Cell(point).hasHill;
        if (!inReach || !generator.access.IsCellGroundUnitAccessible(point)) continue;
        // Here every listed cell gets a marker, even the one below an aircraft, so MarkRange with
        // its skipped first cell would not do.
        pointsOfPossibleMove.push_back(point);
        generator.Cell(point).SetPossibleHexMove(kUnloadColor);
    }
}

void Ranges::SetPossibleAbilityTargetsFrom(HexPoint fromPoint, int range) {
    HidePossiblePointsOfTarget();
    pointsOfPossibleTargets = FindPointsInRange(generator.grid, fromPoint, range);
    for (const HexPoint point : pointsOfPossibleTargets) {
        WalkableCell& cell = generator.Cell(point);
        // Points outside the map stay in the list but get no marker.
        if (cell.IsPartOfMap) cell.look.hexPossibleTargetPoint = CellLook::TargetMark::Area;
    }
}

void Ranges::HidePossiblePointsOfMove() {
    // The list survives so that a click can still be checked against it, as Unload does.
    Unmark(generator, pointsOfPossibleMove, &CellLook::hexPossiblePoint);
    UnitCharacter* selected = generator.selection.selectedUnit;
    if (selected && selected->IsCurrentPlayers() && !selected->isBeingTransported)
        SetPossibleTargetPointsFrom(*selected);
}

void Ranges::ClearPossiblePointsOfMove() {
    HidePossiblePointsOfMove();
    pointsOfPossibleMove.clear();
}

void Ranges::HidePossiblePointsOfTarget() {
    // The exchange empties the list while its old points are being unmarked, so list and markers
    // go together.
    Unmark(generator, std::exchange(pointsOfPossibleTargets, {}), &CellLook::hexPossibleTargetPoint);
    isJumping = false;
}

void Ranges::HidePossiblePointsOfRepair() {
    Unmark(generator, std::exchange(pointsOfPossibleRepair, {}), &CellLook::hexPossibleRepairPoint);
}

void Ranges::HidePossiblePointsOfRadarDetection() {
    Unmark(generator, std::exchange(pointsOfPossibleRadarDetection, {}), &CellLook::hexPossibleRadarDetection);
}

void Ranges::HideAll() {
    // Unmarked directly, since ClearPossiblePointsOfMove would mark the selected unit's targets
    // again.
    Unmark(generator, std::exchange(pointsOfPossibleMove, {}), &CellLook::hexPossiblePoint);
    HidePossiblePointsOfTarget();
    HidePossiblePointsOfRepair();
    HidePossiblePointsOfRadarDetection();
}
