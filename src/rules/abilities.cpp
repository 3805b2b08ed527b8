/*
 * Carries out the commander's abilities and the promotion. A click reaches UseArmedMode, which
 * checks the cell, then the room for a swarm, then the money, and charges the player only after
 * the promotion or the launch. Deliver picks the setter for the ability; each setter ends in
 * Launch, either directly or through a timed routine that the scene root runs. The damage of
 * shells and acid is not part of that path: it comes with the two ExplodeHere methods, which look
 * up the unit on the cell at the moment they are called.
 */
#include "rules/abilities.h"

#include "board/map_generator.h"
#include "units/effects/ability_sequences.h"

namespace {

// Indexed by the numeric value of Ability, so the order must follow the enum: Swarm is 3 and gets
// 3, MultiPurposeSwarm is 4 and gets 5. Reordering the enum would silently shift these values.
constexpr std::array<int, kAbilityCount> kCooldowns{3, 4, 5, 3, 5, 5};
constexpr int kShells = 9;

// Free neighbours that a swarm needs round its cell; the other abilities need none.
int RoomNeededBy(Ability ability) {
    if (ability == Ability::Swarm) return 4;
    // Zero also tells UseArmedMode to skip the search for exits.
    return ability == Ability::MultiPurposeSwarm ? 3 : 0;
}

// The script is filled in before SetActive, so it already has its data when the object goes live.
// Script must be a component that the effect's object carries, because the result of Get is
// dereferenced at once.
template <class Script, class Prepare>
void Launch(MapGenerator& generator, Effect effect, HexPoint point, Prepare prepare) {
    SceneObject& object = generator.effects.ReturnOrCreateEffect(point, effect);
    prepare(*object.Get<Script>());
    object.SetActive(true);
}

// Both swarms use the same effect and differ only in the delivery. The list is this function's own
// copy, and the shuffle frees the landing cells from the fixed order of the grid's neighbours.
void LaunchSwarm(MapGenerator& generator, Delivery delivery, HexPoint point, PointList exits, int owner) {
    generator.dice.Shuffle(exits);
    Launch<BugTransportAbilitiesScript>(generator, Effect::BugSubAPCAbility, point,
                                        [&](auto& swarm) { swarm.SetInfo(point, exits, delivery, owner); });
}

}  // namespace

// The prices lie in two tables of three, split at index 3: OrbitalBombing is 2 and reads
// terranAbilitiesCost[2], Swarm is 3 and reads bugAbilitiesCost[0].
int Abilities::PriceOf(Ability ability) const {
    const auto index = static_cast<size_t>(ability);
    return index < 3 ? generator.prices.terranAbilitiesCost[index] : generator.prices.bugAbilitiesCost[index - 3];
}

// IsAreaArmed reads armed, so the highlighted points must be hidden before the reset; afterwards
// the test would fail and they would stay on the board.
void Abilities::CancelPromoteCommanderMode() {
    if (IsAreaArmed()) generator.ranges.HidePossiblePointsOfTarget();
    isPromoteCommanderMode = false;
    armed.reset();
}

// True means that the click is used up, even if nothing was launched. A refused cell or too little
// money keeps the mode armed for another try; a lack of room disarms it without a charge.
bool Abilities::UseArmedMode(HexPoint point) {
    if (!isPromoteCommanderMode && !armed) return false;
    UnitCharacter* own = nullptr;
    // A promotion needs one of the player's units, handed back in own; a drop or a swarm needs a
    // cell without a ground unit; the two area abilities take any cell.
    const bool isRefusedCell = isPromoteCommanderMode ? !generator.units.HasAnyPlayerUnitHere(point, own)
                                                      : !IsAreaArmed() && generator.units.HasGroundUnitHere(point);
    if (isRefusedCell) return true;

    // A swarm with nowhere to land is called off for nothing, before the money is asked for.
    PointList exits;
    // The mode is tested first because armed may be empty during a promotion and must not be
    // dereferenced then.
    const int room = isPromoteCommanderMode ? 0 : RoomNeededBy(*armed);
    const bool hasRoom = room == 0 || HasAtLeastThisNumberEmptyPointsAround(room, point, exits);

    PlayerInfo& player = *generator.players.Current();
    const int price = isPromoteCommanderMode ? generator.prices.promoteCommanderCost : PriceOf(*armed);
    if (hasRoom && player.SpendableCredits() < price) {  // spent since the mode was armed: it waits for the money
        generator.sounds.Play(Sound::notAvailableSound);
        return true;
    }
    if (isPromoteCommanderMode) {
        own->SetCommander();
        player.currentCredits -= price;
    } else if (hasRoom) {
        // The exits are moved away here and must not be read afterwards. The cooldown below still
        // needs armed, which is why disarming waits until the end.
        Deliver(*armed, point, std::move(exits));
        player.currentCredits -= price;
        player.Cooldown(*armed) = kCooldowns[static_cast<size_t>(*armed)];
    }
    CancelPromoteCommanderMode();
    generator.host.RefreshTopPanel();
    return true;
}

// The owner is read once, at launch, and passed on by value, so a strike that is still running
// keeps its player when the turn changes.
void Abilities::Deliver(Ability ability, HexPoint point, PointList exits) {
    const int player = generator.currentHumanPlayerIndexTurn;
    switch (ability) {
        case Ability::DropMarine: return SetDropod(player, UnitId::marine, point);
        case Ability::DropATMarine: return SetDropod(player, UnitId::marineAT, point);
        case Ability::OrbitalBombing: return SetOrbitalBombingAt(player, point);
        case Ability::AcidEruption: return SetAcidEruption(player, point);
        case Ability::Swarm: return SetSwarmDelivery(point, std::move(exits), player);
        case Ability::MultiPurposeSwarm: return SetMultiPurposeSwarmDelivery(point, std::move(exits), player);
    }
}

void Abilities::SetDropod(int unitBelongTo, UnitId unitID, HexPoint thisTarget) {
    Launch<DropodScript>(generator, Effect::Dropod, thisTarget,
                         [&](auto& pod) { pod.SetUnitToCarry(unitBelongTo, unitID, thisTarget); });
}

void Abilities::SetOrbitalBombingAt(int fromPlayer, HexPoint thisTarget) {
    generator.sounds.Play(Sound::orbital_bombing_sound);
    generator.root->StartRoutine(StartOrbitalStrike(fromPlayer, thisTarget));
}

// The parameters are taken by value because a coroutine outlives the call that started it;
// references could dangle after the first co_await. This object must outlive the routine as well.
FrameRoutine Abilities::StartOrbitalStrike(int fromPlayer, HexPoint thisTarget) {
    co_await Seconds(0.35f);
    const PointList area = FindPointsInRange(generator.grid, thisTarget, 1);
    // Each shell draws its cell anew, so one cell can be hit several times and another not at all.
    // The last shell is launched 0.35 + 8 × 0.23 = 2.19 seconds of waiting after the start.
    for (int i = 0; i < kShells; ++i) {
        const HexPoint point = generator.dice.RandomItem(area);
        Launch<HighExplosiveOrbitScript>(generator, Effect::OrbitalHighExpRound, point,
                                         [&](auto& shell) { shell.SetRoundInfo(fromPlayer, point); });
        co_await Seconds(0.23f);
    }
}

// The shell and the acid take the unit on the surface. A burrowed one that shares the cell must not shield it only
// because it stands earlier in the list of units.
void Abilities::OrbitalExplosiveRoundExplodeHere(int /*belongTo*/, HexPoint thisPoint) {
    // Sound, blast and crater come even on an empty cell; only the damage needs a unit.
    generator.sounds.Play(Sound::ExplosionsGenericSounds);
    generator.effects.PlayEffect(thisPoint, Effect::VehicleExplosion);
    generator.Cell(thisPoint).SetExplosionCrater();
    if (UnitCharacter* unit = generator.units.GetUnitGroundWithPointNotUnderground(thisPoint)) {
        unit->GetHitByValue(unit->GetValueOfOrbitalBombingHitAccordingToType(), true, false);
    }
}

// Collects every neighbour without a ground unit, not just the number asked for; terrain is not
// considered. With six neighbours and three of them occupied, three remain: enough for
// MultiPurposeSwarm, too few for Swarm. An empty list fails even when zero is asked for.
bool Abilities::HasAtLeastThisNumberEmptyPointsAround(int numberOfEmptyPointsNeeded, HexPoint thisPoint,
                                                      PointList& listOfPoints) const {
    listOfPoints.clear();
    for (const HexPoint point : generator.grid.Neighbours(thisPoint)) {
        if (!generator.units.HasGroundUnitHere(point)) listOfPoints.push_back(point);
    }
    return !listOfPoints.empty() && std::ssize(listOfPoints) >= numberOfEmptyPointsNeeded;
}

void Abilities::SetSwarmDelivery(HexPoint fromPoint, PointList listOfPoints, int belongTo) {
    LaunchSwarm(generator, Delivery::Swarm, fromPoint, std::move(listOfPoints), belongTo);
}

void Abilities::SetMultiPurposeSwarmDelivery(HexPoint fromPoint, PointList listOfPoints, int belongTo) {
    LaunchSwarm(generator, Delivery::MultiPurposeSwarm, fromPoint, std::move(listOfPoints), belongTo);
}

void Abilities::SetAcidEruption(int fromPlayer, HexPoint thisTarget) {
    generator.root->StartRoutine(StartAcidEruption(fromPlayer, thisTarget));
}

FrameRoutine Abilities::StartAcidEruption(int fromPlayer, HexPoint thisTarget) {
    const PointList area =
        FindPointsInRange(generator.grid, thisTarget, 1, generator.access.Test(&Access::IsCellPartOfMap));
    for (const HexPoint point : area) {
        generator.sounds.Play(Sound::acid_eruption_appearSounds);
        Launch<AcidEruptionScript>(generator, Effect::AcidEruption, point,
                                   [&](auto& acid) { acid.SetInfo(fromPlayer, point); });
        // The pause follows the target cell alone, so the cells that come after it in the list
        // erupt 0.2 seconds later, all together.
        if (point == thisTarget) co_await Seconds(0.2f);
    }
}

void Abilities::AcidEruptionExplodeHere(int belongTo, HexPoint thisPoint) {
    UnitCharacter* unit = generator.units.GetUnitGroundWithPointNotUnderground(thisPoint);
    if (!unit) return;
    unit->SetPlague(belongTo);
    // This is the last use of the unit. The effect and the sound go by the point and so do not
    // depend on what the hit did to it.
    unit->GetHitByValue(unit->GetValueOfAcidEruptionAccordingToType(), false, true);
    generator.effects.PlayEffect(thisPoint, Effect::InfectorHit);
    generator.sounds.Play(Sound::acid_eruption_hit_sounds);
}
