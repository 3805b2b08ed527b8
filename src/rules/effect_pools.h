// Explosions, projectiles and the like, kept for reuse. An object is free while it is switched off, and every effect
// switches itself off when it has played. Pools only grow until the match is stopped.
#pragma once

#include <string_view>

#include "board/concern.h"

class HealScript;
class TextOnCharacterScript;

// Each is named like its look. The plurals are weapons' hits, the singulars from 23 on are deaths.
enum class Effect {
    MachineGun,
    AT_Explosion,
    RocketExplosions,
    BomberExplosions,
    ChopperExplosions,
    A10Explosions,
    VehicleExplosion,
    AircraftExplosion,
    Missile_AA,
    Missile_Fighter,
    CruiseMissile,
    BloodPuddle,
    TerranArtilleryExplosion,
    BugMelee,
    BugBlood,
    BugArtilleryExplosions,
    BugBoatWeapon,
    BugBoatWeaponExplosion,
    BugVehicleExplosion,
    BugFlyExplosions,
    BloodSpat,
    SpikeProjectile,
    InfectorHit,
    MarineBloodExplosion,
    MarineCorrosiveExplosion,
    MechExplosion,
    TankExplosion,
    APCExplosion,
    BomberExplosion,
    HelicopterExplosion,
    CommonBugsExplosion,
    SubAPCExplosion,
    BugArtilleryExplosion,
    BugTankExplosion,
    BugInfectorExplosion,
    BugFlyierExplosion,
    Dropod,
    OrbitalHighExpRound,
    BugSubAPCAbility,
    UndergroundEffectAfter,
    AcidEruption,
    Count
};

std::string_view LookOf(Effect effect);

class EffectPools : Concern {
public:
    using Concern::Concern;

    // Placed above the cell, and lift higher still.
    SceneObject& PlayEffect(HexPoint thisPoint, Effect effectNumber, float lift = 0);
    SceneObject& ReturnOrCreateEffect(HexPoint thisPoint, Effect effectNumber);  // left switched off

    TextOnCharacterScript& ReturnHitValueEffect();
    HealScript& ReturnHealValueEffect();

    bool HasAnEffectInactive(Effect effectNumber) const;
    bool HasAnInactiveHitValue() const;
    bool HasAnInactiveHealValue() const;
    const std::vector<SceneObject*>& Pool(Effect effectNumber) const {
        return pools_[static_cast<size_t>(effectNumber)];
    }

    void Clear();

private:
    SceneObject* ReturnEffectInactive(Effect effectNumber) const;
    SceneObject& InstantiateNewEffect(Effect effectNumber);

    std::array<std::vector<SceneObject*>, static_cast<size_t>(Effect::Count)> pools_;
    std::vector<SceneObject*> hitValuesList, healValuesList;
    int popupsShown_ = 0;
};
