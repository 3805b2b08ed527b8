/*
 * Applies damage that has no attacking unit behind it, picks the effects of a violent end, and
 * takes units without health out of play. Such damage enters through GetHitByValue, while settled
 * attacks call CheckForDeathEffect and RefreshAfterBattle directly. Both ways meet in
 * RefreshAfterBattle, which hands a unit at 0 health or less to Die. The shared flag
 * isUnitGroupActive, cleared in Die, keeps a second call from killing the unit again. A fade-out
 * routine then ends by freeing the object for a new unit.
 */
#include "board/map_generator.h"
#include "units/effects/number_popups.h"

namespace {

using enum UnitId;

// The pieces that fly when a type is blown apart.
std::optional<Effect> WreckageOf(UnitId id) {
    switch (id) {
        case mechWalker:
        case mechArtillery:
        case mechSAM: return Effect::MechExplosion;
        case tank: return Effect::TankExplosion;
        case terranAPC: return Effect::APCExplosion;
        case bomber: return Effect::BomberExplosion;
        case chopper: return Effect::HelicopterExplosion;
        case bugInfantry:
        case bugRepair:
        case bugAntiInfantry:
        case bugSpiker: return Effect::CommonBugsExplosion;
        case bugSubAPC: return Effect::SubAPCExplosion;
        case bugArtillery: return Effect::BugArtilleryExplosion;
        case bugBigTank: return Effect::BugTankExplosion;
        case bugInfector: return Effect::BugInfectorExplosion;
        case bugFlyier: return Effect::BugFlyierExplosion;
        default: return std::nullopt;
    }
}

bool HitsHard(UnitId id) {
    // Depends on the order of UnitId: a type inserted between these two ends counts as hitting
    // hard.
    return (id >= mechWalker && id <= cruiser) ||
           IsOneOf(id, marineAT, bugAntiInfantry, bugArtillery, bugBigTank, bugBoat);
}

}  // namespace

void UnitCharacter::GetHitByValue(int value, bool isExplosiveRound, bool isAcid) {
    // The loss of one that an attack has already struck dead is counted by that attack.
    const bool dies = currentHealth > 0 && currentHealth <= value;
    currentHealth -= value;
    SetHitNumber(value);
    RefreshActionPointsUI();
    if (PlayerInfo* owner = generator.players.Find(belongToPlayer); owner && dies) ++owner->losses;
    generator.host.RefreshScorePanel();
    CheckForDeathEffect(nullptr, isExplosiveRound, isAcid);
    RefreshAfterBattle();
    if (currentHealth <= 0) generator.turns.SearchForEndGame();
}

void UnitCharacter::SetHitNumber(int hitValue) {
    TextOnCharacterScript& number = generator.effects.ReturnHitValueEffect();
    number.SetNumber(hitValue);
    number.SetTextAnimation(altitude.object, {0.74f, 0, 0.08f}, 25);
}

// Without an attacker the caller's two flags decide. With one, the acid flag is ignored and the
// killer's type decides instead. A bug needs a hard hit to be blown apart: bugInfantry killed by a
// marine leaves no pieces, killed by a marineAT it does.
void UnitCharacter::CheckForDeathEffect(const UnitCharacter* unitThatAttackedMe, bool isHighExplosive, bool isAcid) {
    if (!unitThatAttackedMe) return DeathByNullAlternate(isHighExplosive, isAcid);
    const UnitId killer = unitThatAttackedMe->UNIT_ID;
    const bool blownApart = isHighExplosive || HitsHard(killer);
    if (IsTerranUnit() || blownApart) {
        DeathByNullAlternate(blownApart || killer == bugSubAPC, IsOneOf(killer, bugFlyier, bugInfector));
    }
}

void UnitCharacter::DeathByNullAlternate(bool isHighExplosive, bool isAcid) {
    if (IsTerranInfantry() && isHighExplosive) generator.effects.PlayEffect(myPoint, Effect::MarineBloodExplosion);
    if (IsTerranInfantry() && isAcid) generator.effects.PlayEffect(myPoint, Effect::MarineCorrosiveExplosion);
    if (const std::optional<Effect> wreckage = WreckageOf(UNIT_ID)) PlayOnBody(*wreckage);
}

void UnitCharacter::PlayOnBody(Effect effect) const { generator.effects.PlayEffect(myPoint, effect, altitude.Climb()); }

void UnitCharacter::RefreshAfterBattle() {
    Release();
    if (!isUnitGroupActive) return;  // two blows may be settled on one victim, who dies once
    if (IsCurrentPlayers()) CheckOutOfMoves();
    if (currentHealth <= 0) return Die();
    if (IsCurrentPlayers() || !generator.settings.hasFogOfwar || !willSetOutOfSight) SetEffectsOfDamage();
    if (IsSelected()) generator.host.RefreshUnitsInfoPanel();
}

void UnitCharacter::Die() {
    KillAllUnitsBeingTransported();
    if (IsSelected()) generator.selection.DeselectPreviousSelectedCharacter();
    // Must come before the flags are cleared, since the effects still ask whether the unit was
    // being transported.
    PlayDeathEffects();
    isUnitGroupActive = isBeingTransported = isPlagued = false;
    plaguedEffect.SetShown(false);
    RefreshActionPointsUI();
    if (generator.settings.hasFogOfwar && generator.players.IsViewingSide(belongToPlayer)) {
        generator.sight.SetLineOfSightForThisCharacter(*this);
    }
    listOfEnemyUnitsOnSight.clear();
    // Stopping comes before the fade-out is started, or the fade would be stopped with the rest.
    // Attacks under way go on, because they run on the board's root.
    object.StopAllRoutines();  // the dead do not walk on
    object.StartRoutine(SetFadeOutDeath(), "SetFadeOutDeath");
}

void UnitCharacter::PlayDeathEffects() {
    // A vehicle or mech lost inside a transport does not explode or leave a crater of its own.
    const bool wrecked = (IsVehicle() || IsMech()) && !isBeingTransported;
    if (IsTerranInfantry()) {
        PlayOnBody(Effect::BloodPuddle);
        generator.sounds.Play(Sound::RadioInfantryDeathSounds);
    }
    if (wrecked) {
        PlayOnBody(Effect::VehicleExplosion);
        generator.sounds.Play(Sound::ExplosionsSounds);
    }
    if (IsAirUnit() && !isBeingTransported && !IsGuidedMissile()) {
        PlayOnBody(Effect::AircraftExplosion);
        generator.sounds.Play(Sound::AircraftExplosionSound);
    }
    if (UNIT_ID >= bugInfantry && UNIT_ID <= bugInfector && !IsBugFly()) {
        PlayOnBody(Effect::BugBlood);
        PlayOnBody(Effect::BugVehicleExplosion);
    }
    if (wrecked || IsALargeBugUnit()) {
        Cell().SetExplosionCrater();
        generator.locations.IncreaseDestructionHere(myPoint);
    }
}

FrameRoutine UnitCharacter::SetFadeOutDeath() {
    const bool lingers = IsOneOf(UNIT_ID, marine, marineAT);
    if (lingers) {
        rig.FadeOut(0.75f, 0.5f);
        generator.effects.PlayEffect(myPoint, Effect::BloodSpat);
    }
    // The object is hidden right after this wait, so a marine or marineAT needs the 0.8 seconds
    // for its fade to be seen.
    co_await Seconds(lingers ? 0.8f : 0);
    DisableObject();
}

void UnitCharacter::DisableObject() {
    object.SetActive(false);
    // From here the object may become another unit, which is why AwaitAndSettle compares life
    // before it settles a blow.
    canSpawn = true;
}
