/*
 * Shows the board's effects from pools, so that an object that has finished its effect is placed
 * and used again instead of being built anew. A table gives each Effect its look, height, turn
 * and, where needed, the script that ends it. Objects stay in their pool while they play, and
 * being inactive is what marks one as free. A caller that takes an object without PlayEffect must
 * therefore activate it before asking for another of the same kind, or it may get the same one
 * twice. Hit and heal numbers have pools of their own but share one counter for their depth.
 */
#include "rules/effect_pools.h"

#include "board/map_generator.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "units/effects/ability_sequences.h"
#include "units/effects/fading_effects.h"
#include "units/effects/number_popups.h"
#include "units/effects/projectiles.h"

namespace {

// Depths run from 0 to 999 and then start again, so the popup after the one at 999 lies below it.
constexpr int kPopupDepths = 1000;

// Gives the table a plain function pointer for each script type.
template <class Script>
void Attach(SceneObject& object, MapGenerator& generator) {
    // Decided at compile time, so a script needs just the one constructor that its branch uses.
    if constexpr (std::is_base_of_v<AbilitySequence, Script>) {
        object.Add<Script>(generator);
    } else {
        object.Add<Script>();
    }
}

struct EffectKind {
    std::string_view look;
    float height;                                           // above the cell's position
    void (*attach)(SceneObject&, MapGenerator&) = nullptr;  // the script that ends it; without one its look does
    float turn = 0;  // degrees in the board's plane; the looks are drawn already leaning toward the camera
};

// In the order of Effect.
constexpr EffectKind kEffects[] = {
    {"MachineGun", 30},
    {"AT_Explosion", 30},
    {"RocketExplosions", 30},
    {"BomberExplosions", 30},
    {"ChopperExplosions", 30},
    {"A10Explosions", 30},
    {"VehicleExplosion", 30},
    {"AircraftExplosion", 60},
    {"Missile_AA", 50, Attach<MissileMoveScript>},
    {"Missile_Fighter", 50, Attach<MissileMoveScript>},
    {"CruiseMissile", 20, Attach<MissileMoveScript>, 90},  // it stands on its tail
    {"BloodPuddle", 25, Attach<EffectGroundFadeOut>},
    {"TerranArtilleryExplosion", 30},
    {"BugMelee", 30},
    {"BugBlood", 25, Attach<EffectGroundFadeOut>},
    {"BugArtilleryExplosions", 30},
    {"BugBoatWeapon", 40, Attach<MissileMoveScript>},
    {"BugBoatWeaponExplosion", 30},
    {"BugVehicleExplosion", 30},
    {"BugFlyExplosions", 30},
    {"BloodSpat", 40, Attach<BloodSpatScript>},
    {"SpikeProjectile", 40, Attach<SpikeProjectile>},
    {"InfectorHit", 40},
    {"MarineBloodExplosion", 60},
    {"MarineCorrosiveExplosion", 60},
    {"MechExplosion", 60},
    {"TankExplosion", 60},
    {"APCExplosion", 60},
    {"BomberExplosion", 80},
    {"HelicopterExplosion", 80},
    {"CommonBugsExplosion", 60},
    {"SubAPCExplosion", 60},
    {"BugArtilleryExplosion", 60},
    {"BugTankExplosion", 60},
    {"BugInfectorExplosion", 60},
    {"BugFlyierExplosion", 80},
    {"Dropod", 0, Attach<DropodScript>},
    {"OrbitalHighExpRound", 0, Attach<HighExplosiveOrbitScript>},
    {"BugSubAPCAbility", 0, Attach<BugTransportAbilitiesScript>},
    {"UndergroundEffectAfter", 20, Attach<EffectGroundFadeOut>},
    {"AcidEruption", 20, Attach<AcidEruptionScript>},
};
// Catches a missing or surplus row, but not two rows in the wrong order: the enum's value is the
// index, so swapped rows would show each other's look.
static_assert(std::size(kEffects) == static_cast<size_t>(Effect::Count));

const EffectKind& KindOf(Effect effect) { return kEffects[static_cast<size_t>(effect)]; }

// Null when every object of the pool is in use, and also for an empty pool.
SceneObject* FirstInactive(const std::vector<SceneObject*>& pool) {
    const auto found = std::ranges::find(pool, false, &SceneObject::IsActiveSelf);
    return found != pool.end() ? *found : nullptr;
}

// A pool must hold a single popup type, because the script fetched from a reused object is
// dereferenced unchecked. Pools grow on demand and have no upper limit.
template <class Popup>
Popup& TakePopup(std::vector<SceneObject*>& pool, SceneObject& parent, int serial) {
    SceneObject* free = FirstInactive(pool);
    Popup& popup = free ? *free->Get<Popup>() : pool.emplace_back(&parent.AddChild("Number", false))->Add<Popup>();
    // Set on reused popups too, or an old one would come back at the depth of its last showing.
    popup.SetDepth(serial % kPopupDepths);  // the latest on top
    return popup;
}

}  // namespace

std::string_view LookOf(Effect effect) { return KindOf(effect).look; }

// The lift is added to the kind's own height: a MachineGun effect with a lift of 10 appears 40
// above the cell. The object is in place before it is activated, so it does not show at its old
// position.
SceneObject& EffectPools::PlayEffect(HexPoint thisPoint, Effect effectNumber, float lift) {
    SceneObject& effect = ReturnOrCreateEffect(thisPoint, effectNumber);
    effect.SetPosition(effect.Position() + Vec2{0, lift});
    effect.SetActive(true);
    return effect;
}

SceneObject& EffectPools::ReturnOrCreateEffect(HexPoint thisPoint, Effect effectNumber) {
    SceneObject& effect =
        HasAnEffectInactive(effectNumber) ? *ReturnEffectInactive(effectNumber) : InstantiateNewEffect(effectNumber);
    // Worked out from the cell and not from the object's last position, so the lift of an earlier
    // use does not add up.
    effect.SetPosition(generator.Cell(thisPoint).Position() + Vec2{0, KindOf(effectNumber).height});
    effect.SetRotation(KindOf(effectNumber).turn);  // whatever its last flight left it with
    return effect;
}

SceneObject* EffectPools::ReturnEffectInactive(Effect effectNumber) const { return FirstInactive(Pool(effectNumber)); }

SceneObject& EffectPools::InstantiateNewEffect(Effect effectNumber) {
    const EffectKind& kind = KindOf(effectNumber);
    SceneObject& effect = generator.object.scene.platform.content.looks.Instantiate(kind.look, *generator.root);
    // Done once per object; when the object is reused it keeps the same script.
    if (kind.attach) kind.attach(effect, generator);
    return *pools_[static_cast<size_t>(effectNumber)].emplace_back(&effect);
}

TextOnCharacterScript& EffectPools::ReturnHitValueEffect() {
    // The counter is shared with the heal numbers, so the newest popup of either kind gets the
    // next depth.
    return TakePopup<TextOnCharacterScript>(hitValuesList, *generator.root, popupsShown_++);
}

HealScript& EffectPools::ReturnHealValueEffect() {
    return TakePopup<HealScript>(healValuesList, *generator.root, popupsShown_++);
}

bool EffectPools::HasAnEffectInactive(Effect effectNumber) const { return ReturnEffectInactive(effectNumber); }

bool EffectPools::HasAnInactiveHitValue() const { return FirstInactive(hitValuesList); }

bool EffectPools::HasAnInactiveHealValue() const { return FirstInactive(healValuesList); }

void EffectPools::Clear() {
    const auto destroy = [](std::vector<SceneObject*>& pool) {
        // The exchange empties the pool before the objects are destroyed, so none of them can be
        // handed out again, and a second call finds nothing to do.
        for (SceneObject* effect : std::exchange(pool, {})) effect->Destroy();
    };
    std::ranges::for_each(pools_, destroy);
    destroy(hitValuesList);
    destroy(healValuesList);
}
