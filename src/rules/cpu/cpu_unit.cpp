// How a CPU player's unit picks its task and carries it out. The order of the tests is also the order of the dice.
#include "board/map_generator.h"
#include "platform/log.h"

namespace {

// A target that is itself occupied counts as reached from a free neighbour.
bool HasRoute(const HexGrid& grid, HexPoint from, HexPoint target, const AccessTest& canEnter) {
    // One search from the start serves both tests. The neighbour must itself be enterable as well
    // as reached.
    Reachability reach(grid, from, canEnter);
    return reach.Reaches(target) || std::ranges::any_of(grid.Neighbours(target), [&](HexPoint next) {
               return canEnter(next) && reach.Reaches(next);
           });
}

// The unit's owner must still be in the game.
Difficulty DifficultyOf(const UnitCharacter& unit) {
    return unit.generator.players.Find(unit.belongToPlayer)->cpuDifficlty;
}

// Changes nothing but the state of the dice. The first test that fits decides, so moving one
// changes both the choice and the rolls that follow.
UnitCharacter::Task ChooseTask(const UnitCharacter& unit) {
    using enum UnitCharacter::Task;
    const CpuQueries& cpu = unit.generator.cpu;
    Dice& dice = unit.generator.dice;
    const UnitList& seen = unit.listOfEnemyUnitsOnSight;
    // Also keeps the list from being empty at the draw further down.
    if (seen.empty()) return Raid;
    // A raid in spite of enemies in sight. The roll is made for aircraft as well, since they are
    // ruled out after it.
    if (cpu.HasAtLeast1OwnedBaseAt(unit, unit.LineOfSight) && dice.Range(0, 4) == 0 && !unit.IsAirUnit()) return Raid;
    if (unit.IsAirTransport() || unit.IsSuperCarrier()) return Raid;
    // At 3 health or less, a unit with an owned base far enough away falls back on a roll of up to
    // 3.
    if (unit.currentHealth <= 3 && cpu.HasAtLeast1OwnedBaseAt(unit, unit.LineOfSight + 1) && dice.Range(0, 5) <= 3 &&
        !unit.IsAirUnit())
        return FallBack;
    if (DifficultyOf(unit) == Difficulty::Hard) return dice.Range(0, 5) == 0 ? Defend : Attack;
    // With one enemy in sight the random item is that enemy, so this asks whether the sole enemy
    // is an aircraft that the unit cannot hit. The draw is made before the size is tested, and so
    // happens with more enemies too.
    const bool isHelpless = dice.RandomItem(seen)->IsAirUnit() && unit.attackVsAircraft <= 0 && seen.size() == 1;
    return isHelpless ? Defend : Attack;
}

}  // namespace

void UnitCharacter::AssignTasks() { currentTask = ChooseTask(*this); }

void UnitCharacter::ExecuteTask() {
    // PlayCpuTurn waits for this flag to be raised, so every way out of this method has to release
    // the unit or start something that will.
    canPassToTheNextUnit = false;
    Location* ground = generator.locations.GetLocationWithPoint(myPoint);
    // Comes before the early returns, so a unit that spends its turn on supplies still captures.
    if (isCapturingLocation && ground) ground->GetCaptured(*this);
    // The exchange clears the mark, so a new unit sits out one turn. Resupply is not tried on that
    // turn.
    if (std::exchange(justSpawned, false) || Resupply()) {
        Release();
        return;
    }
    if (IsAirUnit() && generator.transports.HasAircraftCarrierSameTeamHere(*this)) RestoreHealth(4);
    if (isBeingTransported) return LeaveTransportNearTarget();
    // Overrides what ChooseTask picked: transports ferry or raid even with enemies in sight.
    if (IsHovercraftTransport() || IsAirTransport()) currentTask = Task::Raid;

    ResetActionPoints();
    if (currentHealth <= 0) {
        Release();
        return;
    }
    // Relies on the order in which Task declares its values: all up to and including Defend send
    // the unit home.
    if (currentTask <= Task::Defend) {
        Location* home = generator.cpu.GetNearestOwnedBaseToDefend(*this);
        home ? HeadFor(*home) : MoveOrRelease(myPoint);
    }
    // Finding no target releases the turn, so the next unit starts while this one is still on its raid.
    const bool isTutorial = generator.settings.IsTutorial();
    if ((currentTask == Task::Attack || isTutorial) && !AttackAnyTarget()) {
        if (isTutorial) return;
        currentTask = Task::Raid;
    }
    // Placed after the attack and before the raid, so a unit in defence mode can strike but does
    // not set out on a raid.
    if (isDefenseMode) {
        Release();
        return;
    }
    if (currentTask != Task::Raid) return;
    IsAirTransport() ? FerryInfantry() : RaidOverLand();
    if (IsCruiser() || IsBugBoat()) RaidBySea();
    if (isBeingTransported) LeaveTransportNearTarget();  // it has just boarded
}

// Takes the whole turn.
bool UnitCharacter::Resupply() {
    // Ammunition comes first, and one call does one of the two, so a unit out of both must wait
    // for a later turn to refuel. Infantry does not refuel, and a unit whose maxAmmo is 0 does not
    // reload.
    if (!generator.settings.unlimitedAmmunition && currentAmmo <= 0 && maxAmmo > 0) {
        ReloadAmmo();
    } else if (!generator.settings.unlimitedFuel && currentFuel <= 0 && !IsInfantry()) {
        RefillFuel();
    } else {
        return false;
    }
    return true;
}

// Also used for the way home, so LocationToRaid may hold one of the player's own bases.
void UnitCharacter::HeadFor(Location& location) {
    LocationToRaid = &location;
    MoveNPCTo(location.myPoint);
}

// Queries that find no cell answer the unit's own, so an equal point means that there is nowhere
// to go and the turn is handed on.
void UnitCharacter::MoveOrRelease(HexPoint point) { point == myPoint ? Release() : MoveNPCTo(point); }

void UnitCharacter::StepAside() {
    couldNotFindAGoodAction = true;
    MoveOrRelease(generator.cpu.GetEmptyOfGroundUnitsNeighbourPoint(myPoint));
}

void UnitCharacter::RaidOverLand() {
    Location* target = generator.cpu.GetNearestBaseToRaid(*this);
    if (!target) return StepAside();
    // Aircraft need no path. A naval unit never has a route here and goes on to RaidWithoutRoute.
    const bool hasRoute = IsAirUnit() || (IsGroundUnit() && CanGetToTheDestination(target->myPoint));
    UnitCharacter* lift =
        IsInfantry() && listOfEnemyUnitsOnSight.empty() ? generator.transports.HasNearbyAirTransport(*this) : nullptr;
    // With a route, infantry walks to a target 4 cells away and boards for one at 5. Without a
    // route it boards at any distance.
    if (lift && (!hasRoute || HexDistance(myPoint, target->myPoint) >= 5)) return Board(*lift);
    if (!hasRoute) return RaidWithoutRoute(*target);
    HeadFor(*target);
    couldNotFindAGoodAction = false;
}

void UnitCharacter::RaidWithoutRoute(const Location& target) {
    UnitCharacter* ferry = generator.transports.HasNearbyHovercraftTransport(*this);
    // The search may answer the asking hovercraft itself, which must not board itself.
    if (ferry && ferry != this && listOfEnemyUnitsOnSight.empty()) return Board(*ferry);
    couldNotFindAGoodAction = true;
    HexPoint goal = generator.cpu.GetBestPointToEnterHovercraftTransport(*this);
    // No boarding point was found. A ship's goal is then the target itself, so it steps aside
    // below; a ground unit does so when even the terrain allows no way, and otherwise joins the
    // queue.
    if (goal == myPoint) {
        goal = IsNavalUnit() ? target.myPoint : GetBestPointUpForTheDestination(target.myPoint);
        if (goal == target.myPoint) return StepAside();
    }
    MoveNPCTo(goal);
}

// It comes after the raid over land; when that has started a move, this order only releases the turn.
void UnitCharacter::RaidBySea() {
    const CpuQueries& cpu = generator.cpu;
    Location* harbour = cpu.GetNearestBaseToRaidForNaval(*this);
    if (harbour && CanGetToTheNavalDestination(harbour->myPoint)) return HeadFor(*harbour);
    // Without a harbour this is the unit's own cell, and the next line then looks for a free cell
    // beside it.
    const HexPoint offshore = harbour ? cpu.GetEmptyOfNavalUnitsNeighbourPoint(harbour->myPoint) : myPoint;
    MoveOrRelease(offshore != myPoint ? offshore : cpu.GetEmptyOfNavalUnitsNeighbourPoint(myPoint));
}

void UnitCharacter::FerryInfantry() {
    const CpuQueries& cpu = generator.cpu;
    Dice& dice = generator.dice;
    const auto passengers = std::ssize(generator.transports.GetUnitsOnTransport(*this));
    // An empty transport goes back to collecting.
    if (passengers == 0) isTransportingToAttack = false;

    // The flag keeps a transport on its attack after some passengers have left: one that set out
    // with 4 goes on with 2, and turns back once it has none.
    if (passengers >= transportWillTransportHowMany || isTransportingToAttack) {
        const bool goesNear = DifficultyOf(*this) == Difficulty::Easy || dice.Range(0, 4) != 0;
        Location* target = goesNear ? cpu.GetNearestBaseToRaid(*this) : cpu.GetRandomBaseToRaid(*this);
        if (!target) return MoveOrRelease(myPoint);
        const PointList landing = cpu.GetBestEmptyPointForAirTransportToUnloadGroundUnits(target->myPoint);
        LocationToRaid = target;
        isTransportingToAttack = true;
        // With no free landing cell it flies to the target's own cell.
        MoveNPCTo(landing.empty() ? target->myPoint : dice.RandomItem(landing));
    } else if (Location* hq = cpu.GetNearestOwnedHeadquarters(*this)) {
        // Already beside the HQ, so it waits there for passengers.
        if (HexDistance(myPoint, hq->myPoint) == 1) return MoveOrRelease(myPoint);
        LocationToRaid = hq;
        MoveNPCTo(cpu.GetEmptyOfAirUnitsNeighbourPoint(hq->myPoint));
    } else {
        // When no infantry is waiting, the inner query answers the transport's own cell, and it
        // shifts to a neighbour of that.
        MoveNPCTo(cpu.GetEmptyOfAirUnitsNeighbourPoint(cpu.GetNearestPointWithInfantryUnitWhoWantsToEmbark(*this)));
    }
}

void UnitCharacter::LeaveTransportNearTarget() {
    const TransportQueries& transports = generator.transports;
    const Location* target = generator.cpu.GetNearestBaseToRaid(*this);
    PointList exits;
    // By air, passengers get off within 2 cells of the target; at 3 they stay aboard.
    if (target && HexDistance(myPoint, target->myPoint) <= 2 &&
        transports.IsMyTransportAirTransport(myTransport_ID_INTERNAL)) {
        exits = generator.cpu.GetListOfPointsToPossibleExitAirTransport(myPoint);
    } else if (target && transports.IsMyTransportGroundTransport(myTransport_ID_INTERNAL)) {
        // Tried in an order drawn afresh, not the one in which they came.
        exits = generator.cpu.GetListOfPointsToPossibleExitAirTransport(myPoint);
        generator.dice.Shuffle(exits);
        if (std::ranges::none_of(exits,
                                 [&](HexPoint exit) { return CanGetToTheDestinationFrom(exit, target->myPoint); }))
            exits.clear();
    }
    if (exits.empty()) return MoveOrRelease(myPoint);
    Disembark();
    object.StartRoutine(MoveCharacterToExit(generator.dice.RandomItem(exits)));
}

// Starts from a given cell, so a passenger can test an exit before it leaves the transport.
bool UnitCharacter::CanGetToTheDestinationFrom(HexPoint from, HexPoint target) const {
    return HasRoute(generator.grid, from, target, generator.access.Test(&Access::IsCellGroundUnitAccessible));
}

bool UnitCharacter::CanGetToTheNavalDestination(HexPoint target) const {
    return HasRoute(generator.grid, myPoint, target, generator.access.Test(&Access::IsCellNavalUnitAccessible));
}

// The end of the queue on the way that the terrain alone would allow; the target itself when there is no such way.
HexPoint UnitCharacter::GetBestPointUpForTheDestination(HexPoint target) const {
    const Access& access = generator.access;
    const std::optional<HexPath> path =
        FindPath(generator.grid, myPoint, target, access.Test(&Access::IsCellGroundUnitAccessibleButCanBeOccupied),
                 access.GroundCostFor(*this));
    if (!path) return target;
    // The search skips the first cell, where the unit itself stands and which would count as
    // occupied.
    const auto blocked =
        std::find_if_not(path->begin() + 1, path->end(), access.Test(&Access::IsCellGroundUnitAccessible));
    Log(std::to_string(blocked - path->begin()));  // how many cells of the way are free: the log tells a stuck raid
    // On a way A, B, C, D with C occupied this is B. If the first step is blocked it is the unit's
    // own cell, and if nothing is blocked it is the target.
    return *std::prev(blocked);
}

void UnitCharacter::RecruitAirUnitFromAircraftCarrier() {
    static constexpr UnitId kTerranWing[] = {engineer,    engineer,    engineer,    engineer,   airTransport,
                                             attackPlane, attackPlane, attackPlane, jetFighter, jetFighter};
    static constexpr UnitId kBugWing[] = {bugArtillery, bugArtillery, bugArtillery, bugArtillery,
                                          bugBigTank,   bugFlyier,    bugFlyier,    bugFlyier};
    PlayerInfo* owner = generator.players.Find(belongToPlayer);
    // The cell above the carrier must be free, as the new aircraft appears there.
    if (!owner || generator.units.HasAirUnitHere(myPoint)) return;
    Dice& dice = generator.dice;
    const UnitId id = owner->faction == Faction::Bug ? dice.RandomItem(kBugWing) : dice.RandomItem(kTerranWing);
    const int price = generator.prices.GetPrice(id);
    // Unlike at an HQ, a normal player may run into debt here as well, on a roll of 0, and the
    // price is charged in the campaign too.
    if (owner->currentCredits < price && (owner->cpuDifficlty == Difficulty::Easy || dice.Range(0, 3) != 0)) return;
    owner->currentCredits -= price;
    generator.unitPool.RecruitUnitFromAircraftCarrier(id, myPoint, belongToPlayer);
}
