/*
 * Plays the faction abilities as timed routines that also act on the match. Owner and target have
 * to be set before the object is switched on, because OnEnable starts the routine at once. The
 * routine moves and fades the parts of its look and, at chosen moments, spawns units or sets off
 * the explosion, so changing a delay here also changes when the rules take effect.
 */
#include "units/effects/ability_sequences.h"

#include "board/map_generator.h"
#include "platform/render/animator.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr UnitId kSwarm[] = {UnitId::bugInfantry, UnitId::bugInfantry, UnitId::bugInfantry, UnitId::bugInfantry};
constexpr UnitId kMultiPurposeSwarm[] = {UnitId::bugSpiker, UnitId::bugAntiInfantry, UnitId::bugInfector};
constexpr int kDropTrooperLevel = 3;

// The object must already stand on its landing point, which is read before it is lifted. The fall
// ends 40 above that point: from 500 it covers 460.
void Fall(SceneObject& object, float fromHeight, float seconds, Ease ease) {
    const Vec2 ground = object.Position();
    object.SetPosition(ground + Vec2{0, fromHeight});
    TweenMove(object, ground + Vec2{0, 40}, seconds, {.ease = ease});
}

}  // namespace

void AbilitySequence::Aim(int belongTo, HexPoint target) {
    unit_belongTo = belongTo;
    thisTarget = target;
    object.ForEach<SpriteRenderer>(
        [&](SpriteRenderer& sprite) { sprite.paint.team = generator.players.ColorOf(belongTo); });
}

// A look without the named part is left as it is.
void AbilitySequence::Switch(std::string_view part, bool on) const {
    if (SceneObject* found = object.Find(part)) found->SetActive(on);
}

void DropodScript::SetUnitToCarry(int unitBelongTo, UnitId unit_id_toCarry, HexPoint newTarget) {
    Aim(unitBelongTo, newTarget);
    unit_id_toSpawn = unit_id_toCarry;
}

FrameRoutine DropodScript::StartDescending() {
    // Undoes the fade that ends this routine, in case the object is switched on again.
    object.SetAlpha(1);
    Fall(object, 500, 2.5f, Ease::OutCirc);
    Switch("Landed", false);
    Switch("Impact", false);
    Switch("Falling", true);
    co_await RealSeconds(0.3f);

    generator.sounds.Play(Sound::dropod_sound);
    Switch("Impact", true);
    // The impact shows 0.3 seconds into a fall of 2.5, so the rest of the fall is waited out
    // before the pod opens.
    co_await Until([&] { return !IsTweening(object); });
    co_await RealSeconds(0.5f);

    Switch("Falling", false);
    Switch("Landed", true);
    // The trooper is in play before the pod starts to fade, so the fade holds nothing up.
    generator.unitPool.SpawnUnitReadyAlternate(unit_id_toSpawn, thisTarget, unit_belongTo, kDropTrooperLevel);
    TweenAlpha(object, 0, 3, {.delay = 1});
    co_await Until([&] { return !IsTweening(object); });
    object.SetActive(false);
}

FrameRoutine HighExplosiveOrbitScript::StartDescending() {
    Fall(object, 600, 0.9f, Ease::Linear);
    co_await Until([&] { return !IsTweening(object); });
    // The explosion waits for the fall to end, so that damage and picture agree.
    generator.abilities.OrbitalExplosiveRoundExplodeHere(unit_belongTo, thisTarget);
    object.SetActive(false);
}

void BugTransportAbilitiesScript::SetInfo(HexPoint newPoint, PointList newListOfPoints, Delivery deliveryType,
                                          int belongTo) {
    Aim(belongTo, newPoint);
    listOfPoints = std::move(newListOfPoints);
    typeOfDelivery = deliveryType;
}

FrameRoutine BugTransportAbilitiesScript::StartAscendingAndDescending() {
    // Zero seconds hides the transport at once, before the first dirt flies.
    MoveTransport("bugSubAPC_stand", 0, 0);
    Dig();
    co_await Seconds(0.5f);

    MoveTransport("bugSubAPC_goUp", 1, 0.5f);
    generator.effects.PlayEffect(thisTarget, Effect::UndergroundEffectAfter);
    co_await Seconds(0.5f);

    std::span<const UnitId> cargo = kSwarm;
    if (typeOfDelivery == Delivery::MultiPurposeSwarm) cargo = kMultiPurposeSwarm;
    // The shorter list decides: four bugs with two free points give two units, and no points give
    // none. All appear on thisTarget and walk on to a point of their own, an eighth of a second
    // apart.
    for (size_t i = 0; i < std::min(cargo.size(), listOfPoints.size()); ++i) {
        generator.unitPool.SpawnUnitReadyAlternateAndMoveTo(cargo[i], thisTarget, unit_belongTo, 0, listOfPoints[i]);
        co_await Seconds(0.125f);
    }
    co_await Seconds(0.25f);

    MoveTransport("bugSubAPC_goDown", 0, 0.7f);
    Dig();
    // Longer than the 0.7 seconds of the fade, which would otherwise be cut off.
    co_await Seconds(2);
    object.SetActive(false);
}

void BugTransportAbilitiesScript::Dig() const {
    // Switching it off first makes the dirt start afresh on the second dig, when it is still on
    // from the first.
    Switch("Dirt", false);
    Switch("Dirt", true);
    generator.sounds.Play(Sound::bug_subAPC_tunnel_sound);
}

void BugTransportAbilitiesScript::MoveTransport(std::string_view state, float alpha, float seconds) const {
    SceneObject* transport = object.Find("Transport");
    if (!transport) return;
    if (auto* animator = transport->Get<Animator>()) animator->Play(state);
    if (seconds == 0) return transport->SetAlpha(alpha);
    TweenAlpha(*transport, alpha, seconds);
}

FrameRoutine AcidEruptionScript::AcidAttack() {
    co_await Seconds(0.1f);
    // Unlike the other routines, this one does not switch its object off.
    generator.abilities.AcidEruptionExplodeHere(unit_belongTo, thisTarget);
}
