/*
 * Carries a unit from cell to cell, whether it walks, swaps or jumps, and settles what it does on
 * arrival. The order methods test NumberOfMoves and canAction, look for a path and hand it to
 * Walk, which starts the MoveCharacter routine. For each step that routine pays the cost, claims
 * the cell through StepOnto, glides the figure there, then lets AfterStep and TriggerMine act on
 * the cell. JumpToHere does the same for a single leap. Both end in FinishMove, which applies mine
 * damage, gives canAction back and picks what follows.
 */
#include "board/map_generator.h"
#include "units/arc.h"

namespace {
constexpr float kGlideSeconds = 0.2f, kJumpSeconds = 0.5f;
}  // namespace

// A burrowed unit that finds no way below ground takes a surface route, and stays below.
std::optional<HexPath> UnitCharacter::FindPathTo(HexPoint goal) const {
    const Access& access = generator.access;
    if (IsSubAPC() && isUnderground) {
        std::optional<HexPath> tunnel =
            FindPath(generator.grid, myPoint, goal, access.TestFor(*this), access.CostFor(*this));
        // A path begins with the unit's own cell, so a tunnel of size 1 holds no step and the
        // surface search below is tried instead.
        if (tunnel && tunnel->size() > 1) return tunnel;
    }
    return FindPath(generator.grid, myPoint, goal, access.SurfaceTestFor(*this), access.CostFor(*this));
}

UnitCharacter::Order UnitCharacter::Walk(HexPath path, bool isSwap) {
    // Moving means only that the routine was started. The steps, and the release or attack after
    // them, come later from the routine itself.
    object.StartRoutine(MoveCharacter(std::move(path), isSwap));
    return Order::Moving;
}

UnitCharacter::Order UnitCharacter::MoveTo(HexPoint thisPoint) {
    generator.actionMenu.Hide();
    if (NumberOfMoves <= 0 || !canAction) return Release();
    std::optional<HexPath> path = FindPathTo(thisPoint);
    return path ? Walk(std::move(*path)) : Release();
}

UnitCharacter::Order UnitCharacter::MoveNPCTo(HexPoint thisPoint) {
    if (NumberOfMoves <= 0 || !canAction) return Release();
    std::optional<HexPath> path = FindPathTo(thisPoint);
    // A ground unit whose path has no step is sent to a cell beside the goal, as is any unit
    // without a path. An air unit may walk a path of one cell: it takes no step but still reaches
    // FinishMove.
    return path && (path->size() > 1 || IsAirUnit()) ? Walk(std::move(*path)) : MoveNextTo(thisPoint);
}

UnitCharacter::Order UnitCharacter::MoveNextTo(HexPoint goal) {
    const AccessTest canEnter = generator.access.SurfaceTestFor(*this);
    Reachability reach(generator.grid, myPoint, canEnter);
    PointList candidates;
    for (const HexPoint next : generator.grid.Neighbours(goal)) {
        if (canEnter(next) && reach.Reaches(next)) candidates.push_back(next);
    }
    if (candidates.empty()) {
        if (IsCurrentPlayers()) return Release();
        // AttackAnyTarget is called for air units too, but their answer is Refused either way.
        return AttackAnyTarget() && !IsAirUnit() ? Order::Attacking : Order::Refused;
    }
    // Random order first, so that the grid's fixed order of neighbours does not settle a tie
    // between equally near cells.
    generator.dice.Shuffle(candidates);
    const HexPoint nearest = CpuQueries::ReturnPointWithLessDistance(myPoint, candidates);
    if (nearest == myPoint) return Release();
    // The result is used without a test because nearest passed Reaches, which was built from the
    // same start and the same canEnter. Keep the two searches on one test.
    return Walk(*FindPath(generator.grid, myPoint, nearest, canEnter, generator.access.CostFor(*this)));
}

UnitCharacter::Order UnitCharacter::SwapTo(HexPoint thisPoint) {
    generator.actionMenu.ActionCancel();
    if (NumberOfMoves <= 0 || !canAction) return Order::Refused;
    std::optional<HexPath> path = generator.access.FindSwapPath(*this, thisPoint);
    // The true flag makes MoveCharacter skip its IsTakenFor test, which would otherwise end the
    // walk at a cell taken by another unit.
    return path ? Walk(std::move(*path), true) : Order::Refused;
}

// The path is taken by value so that it lives in the routine's own frame; a reference would dangle
// once the caller has returned.
FrameRoutine UnitCharacter::MoveCharacter(HexPath path, bool isSwap) {
    if (generator.players.IsViewingSide(belongToPlayer)) ShowCharacter();
    bool hasHitMine = false;
    // Stays false until FinishMove, so MoveTo, MoveNPCTo and SwapTo turn down orders given during
    // the walk.
    canAction = false;
    SetMovingAnimation(true);

    const StepCost costOf = generator.access.CostFor(*this);
    for (size_t counter = 1; counter < path.size() && !hasHitMine; ++counter) {
        const HexPoint from = myPoint, to = path[counter];
        const int cost = costOf(from, to);
        // With 3 moves and step costs of 1, 2 and 1, the unit goes 3 to 2 to 0 and stops before
        // the third step. It stays on the last cell entered, and FinishMove still runs.
        if (NumberOfMoves < cost) break;
        if (!isSwap && generator.access.IsTakenFor(*this, to)) break;  // another walker got there first

        NumberOfMoves -= cost;
        // The new cell is marked before Glide suspends the routine, so whatever runs meanwhile
        // already finds the unit there.
        const Vec2 position = StepOnto(to);
        RefreshActionPointsUI();
        generator.sight.UpdateAfterMove(*this);
        FaceAlong(from, to);
        MovePossibleUnitsBeingTransported();
        // Cell() is by now the first cell entered, so its forest chooses the sound. Later steps do
        // not start it again.
        if (counter == 1) SetMovingSounds(Cell().hasForest);
        co_await Glide(position);
        AfterStep();
        hasHitMine = TriggerMine();
    }
    co_await NextFrame();
    SetMovingAnimation(false);
    FinishMove(hasHitMine);
}

// Takes one move whatever the distance. Neither the moves left nor the target cell is tested here,
// so the caller must have done it.
FrameRoutine UnitCharacter::JumpToHere(HexPoint thisPoint) {
    if (generator.players.IsViewingSide(belongToPlayer)) ShowCharacter();
    canAction = false;
    abilityCooldown = 2;
    --NumberOfMoves;

    const HexPoint from = myPoint;
    const Vec2 position = StepOnto(thisPoint);
    RefreshActionPointsUI();
    generator.sight.UpdateAfterMove(*this);
    FaceAlong(from, thisPoint);
    rig.Play("bugAntiInfantry_jump");
    co_await Seconds(0.1f);

    TweenAlong(object, Arc(object.Position(), position, 10), kJumpSeconds, false);
    MovePossibleUnitsBeingTransported();
    co_await Until([&] { return !IsTweening(object); });
    AfterStep();
    const bool hasHitMine = TriggerMine();
    co_await NextFrame();
    FinishMove(hasHitMine);
}

// To the rules the unit is on the new cell from now on. Returns where its figure has to go.
Vec2 UnitCharacter::StepOnto(HexPoint point) {
    AbandonCapture();
    // The order matters: Cell() follows the unit's point, so the old cell is freed before SetPoint
    // and the new one marked after it.
    Cell().IsOcupied = false;
    SetPoint(point);
    WalkableCell& cell = Cell();
    cell.IsOcupied = true;
    myLayerOrder = cell.myLayerOrder;
    SetLayerOrder();
    return cell.Position() + generator.characterVecCompensator + Vec2{0, cell.hasHill && IsGroundUnit() ? 10.f : 0};
}

void UnitCharacter::FaceAlong(HexPoint from, HexPoint to) {
    SetUnitToSide(IsMoveLeftOrRight(from, to) ? 180 : 0);
    SetUnitSprites(IsMoveTopOrBot(from, to));
}

// For show only: the facing that is saved stays as it is.
void UnitCharacter::TurnFigureTo(HexPoint point) {
    // Both comparisons below count equality as true, so without this return a unit told to face
    // its own cell would be mirrored.
    if (point == myPoint) return;
    rig.SetMirrored(IsMoveLeftOrRight(myPoint, point));
    rig.SetView(!IsMoveTopOrBot(myPoint, point));
}

FrameRoutine UnitCharacter::Glide(Vec2 position) {
    TweenMove(object, position, kGlideSeconds);
    co_await Until([&] { return !IsTweening(object); });
}

void UnitCharacter::AfterStep() {
    if (IsCurrentPlayers() && generator.players.belongsToHumanPlayer(*this)) {
        // Only a human's unit for which IsCurrentPlayers holds gets new markers. Other ground
        // units capture the location they cross, without being asked.
        RefreshMoveMarkers();
    } else if (!IsAirUnit()) {
        CaptureInPassing();
    }
}

bool UnitCharacter::TriggerMine() {
    WalkableCell& cell = Cell();
    if (!cell.hasMine || IsAirUnit() || MineIsSameTeam()) return false;
    // The damage is not dealt here. The returned true stops the walk and makes FinishMove deal it
    // once the figure has arrived.
    EndTurn();
    generator.effects.PlayEffect(myPoint, Effect::AT_Explosion, cell.hasHill ? 15 : 0);
    generator.sounds.Play(Sound::mineExplosionSound);
    cell.SetMineOut();
    AfterHitByMineCheckMoves();
    return true;
}

void UnitCharacter::CaptureInPassing() {
    if (generator.locations.HasLocationButNotBelongToPlayer(belongToPlayer, myPoint)) SetToCaptureLocation();
}

void UnitCharacter::FinishMove(bool hasHitMine) {
    if (hasHitMine) GetHitByValue(GetValueOfMineHitAccordingToType(), true, false);
    canAction = true;
    // A human's unit that is still walking when the device is handed over must not start to fight by itself.
    if (IsCurrentPlayers() || hasHitMine || generator.players.belongsToHumanPlayer(*this)) {
        Release();
        return;
    }
    if (currentTask == Task::FallBack || currentTask == Task::Defend) {
        Release();
    } else if (!AttackAnyTarget() && IsGroundUnit() && generator.cpu.GetNearestBaseToRaid(*this)) {
        UnitCharacter* ferry = generator.transports.HasNearbyHovercraftTransport(*this);
        if (ferry && listOfEnemyUnitsOnSight.empty()) Board(*ferry);
    }
    // The early return above keeps this from units that hit a mine and from human players' units.
    // Units that fall back or defend do get here.
    if (IsSuperCarrier() && generator.dice.Range(0, 3) == 0) RecruitAirUnitFromAircraftCarrier();
}

bool UnitCharacter::IsMoveLeftOrRight(HexPoint from, HexPoint to) const {
    // Equal x counts as true: a step from x 100 to x 100 gives 180 degrees in FaceAlong, and so a
    // mirrored figure.
    return generator.map[from].x >= generator.map[to].x;
}

bool UnitCharacter::IsMoveTopOrBot(HexPoint from, HexPoint to) const {
    return generator.map[from].y >= generator.map[to].y;
}

// Only the owner is safe: an ally's mine goes off.
bool UnitCharacter::MineIsSameTeam() const {
    return Cell().hasMine && Cell().WhoPutTheMine_BelongToPlayer == belongToPlayer;
}
