/*
 * Turns a unit's state into what the player sees and hears: figure, badges, damage effects and
 * sounds. SetUnitSprites and SetUnitToSide store the facing for the record and pass it to the rig.
 * ShowCharacter and HideCharacter switch the whole appearance as the unit comes into sight or
 * leaves it, while SetUnitInfo renews the numbers and, without fog, the badges' visibility too.
 * RefreshActionPointsUI is the way in after a change of points or health, as it also covers dead
 * and selected units.
 */
#include "board/map_generator.h"

namespace {

constexpr int kAirOrder = 20;

// Yellow in the last fifth, red when empty.
void Warn(UnitBadges::Sign& sign, bool isLimited, int current, int capacity) {
    // Whole-number division: a capacity of 10 warns from 2 down, while a capacity of 4 gives 0 and
    // so warns only when empty. A capacity of 0 never warns.
    sign.shown = isLimited && capacity > 0 && current <= capacity / 5;
    sign.color = current <= 0 ? Color{1, 0, 0} : Color{1, 0.922f, 0.016f};
}

void HideStatusSigns(UnitBadges& badges) {
    badges.HealthDisplay.shown = badges.VeterancyDisplay.shown = badges.CommanderDisplay.shown = false;
    badges.lackOfFuelDisplay.shown = badges.lackOfAmmoDisplay.shown = false;
}

std::optional<Sound> TerranMovingSound(UnitId id, bool throughForest) {
    using enum UnitId;
    switch (id) {
        case marine:
        case marineAT:
        case engineer:
            return throughForest ? Sound::infantryMovingForestNormalSounds : Sound::infantryMovingNormalSounds;
        case mechWalker:
        case mechArtillery:
        case mechSAM: return Sound::mech_moveSounds;
        case terranAPC: return Sound::apc_moveSounds;
        case tank: return Sound::tank_moveSounds;
        case cruiser: return Sound::shipMoveSounds;
        case hovercraft: return Sound::hovercraftMoveSounds;
        case chopper: return Sound::attackChopper_moveSounds;
        case bomber: return Sound::bomber_moveSounds;
        case airTransport: return Sound::airTransport_moveSounds;
        case guidedMissile: return Sound::guidedMissileSound;
        // Types without a case move in silence, since SetMovingSounds plays nothing for nullopt.
        default: return std::nullopt;
    }
}

}  // namespace

void UnitCharacter::SetUnitSprites(bool isShowingBodyA) {
    facingDirection = isShowingBodyA ? 0 : 1;
    rig.SetView(!isShowingBodyA);
    const MatchSettings& settings = generator.settings;
    const bool fogged =
        !settings.IsEditor() && settings.hasStartedTheGame && settings.hasFogOfwar && !IsCurrentPlayers();
    // This only ever switches the figure on; hiding it is left to HideCharacter. Without fog the
    // sight lookup is skipped.
    if (!fogged || generator.sight.OtherPlayerOrAlliedCharsHaveThisPoint(this, myPoint)) rig.SetShown(true);
}

void UnitCharacter::ShowCharacter() {
    badges.HealthDisplay.shown = true;
    ShowVeterancyAndOtherStats();
    SetEffectsOfDamage();
    if (IsCurrentPlayers()) {
        badges.MovesDisplay.shown = true;
        badges.TransportDisplay.shown = IsTransport();
    }
    rig.SetShown(true);
}

void UnitCharacter::HideCharacter() {
    DisableAllSprites();
    if (generator.settings.hasFogOfwar) HideStatusSigns(badges);
    badges.MovesDisplay.shown = badges.TransportDisplay.shown = false;
    HideDamageLooks();
    plaguedEffect.SetShown(false);
    CapturingEffect.SetShown(false);
    // SetMovingSounds reads this flag, so that under fog a unit out of sight is not betrayed by
    // its noise.
    willSetOutOfSight = true;
}

void UnitCharacter::SetPlayerColor(Color color) {
    rig.SetTeamColor(color);
    badges.teamColor = color;
}

void UnitCharacter::SetUnitInfo() {
    badges.HealthDisplay.SetNumber(currentHealth);
    badges.MovesDisplay.SetNumber(NumberOfMoves);
    if (IsTransport())
        badges.TransportDisplay.SetNumber(static_cast<int>(generator.transports.GetUnitsOnTransport(*this).size()));
    badges.isAirborne = IsAirUnit();
    badges.isBurrowed = isUnderground;

    // Under fog the health and moves badges are left as ShowCharacter and HideCharacter set them.
    // Switching them on here would reveal units that the player cannot see.
    if (generator.settings.hasFogOfwar) {
        if (IsVisible()) ShowVeterancyAndOtherStats();
        return;
    }
    if (isBeingTransported) {
        HideStatusSigns(badges);
    } else {
        badges.HealthDisplay.shown = true;
        ShowVeterancyAndOtherStats();
    }
    if (!IsCurrentPlayers()) return;
    badges.MovesDisplay.shown = !isBeingTransported;
    if (!isBeingTransported) badges.TransportDisplay.shown = IsTransport();
}

void UnitCharacter::ShowVeterancyAndOtherStats() {
    // The comparison relies on the order of UnitId: bugInfantry and all that follow it get the
    // other kind of rank sign.
    badges.SetRank(veterancyLevel, UNIT_ID >= bugInfantry);
    badges.CommanderDisplay.shown = isCommanderUnit;
    Warn(badges.lackOfFuelDisplay, !generator.settings.unlimitedFuel && !IsInfantry(), currentFuel, maxFuel);
    Warn(badges.lackOfAmmoDisplay, !generator.settings.unlimitedAmmunition, currentAmmo, maxAmmo);
    plaguedEffect.SetShown(isPlagued);
}

void UnitCharacter::RefreshActionPointsUI() {
    if (currentHealth > 0) {
        SetUnitInfo();
    } else {
        // SetUnitInfo would switch the badges on again, so a unit without health has them hidden
        // instead.
        HideStatusSigns(badges);
        badges.MovesDisplay.shown = badges.TransportDisplay.shown = false;
    }
    if (IsSelected()) generator.host.RefreshUnitsInfoPanel();
}

void UnitCharacter::SetEffectsOfDamage() {
    // A passenger has no figure for smoke to rise from.
    if (currentHealth > GetMaxHealth() / 2 || isBeingTransported) return HideDamageLooks();
    // With a maximum health of 10, nothing shows above 5, the first effects show from 5 down, and
    // 2 or less is grave. Both divisions round down.
    const bool grave = currentHealth <= GetMaxHealth() / 4;
    const Vec2 wound{0, IsAirUnit() ? 65.f : 36.f};
    // Vehicles smoke from half health, as do Terran aircraft; other aircraft smoke only when
    // grave. The heavy effect is kept for vehicles.
    if (IsVehicle() || (IsAirUnit() && (grave || IsTerranUnit()))) {
        DamagedEffect.ShowAt(wound);
        HeavyDamageEffect.SetShown(grave && IsVehicle());
    }
    if (IsBugUnit()) BugUnitDamageEffect.ShowAt(wound);
}

void UnitCharacter::HideDamageLooks() {
    for (LazyLook* look : {&DamagedEffect, &HeavyDamageEffect, &BugUnitDamageEffect}) look->SetShown(false);
}

void UnitCharacter::SetUnitToSide(int degrees) {
    // Any angle but 0 is stored as 1, and ReadRecord turns that 1 back into 180.
    facingSide = degrees != 0 ? 1 : 0;
    rig.SetMirrored(degrees != 0);
}

void UnitCharacter::SetScale() {
    const int choice = generator.options.unitScale;
    // Choices other than 0 and 2 give the normal size.
    rig.SetSize(choice == 0 ? 0.8f : choice == 2 ? 1.2f : 1);
}

// Aircraft are raised in the drawing order so that they appear over ground figures of the same
// cell.
void UnitCharacter::SetLayerOrder() { rig.SetBaseOrder(myLayerOrder + (IsAirUnit() ? kAirOrder : 0)); }

void UnitCharacter::SetMovingSounds(bool throughForest) const {
    if (generator.settings.hasFogOfwar && willSetOutOfSight && !generator.players.belongsToHumanPlayer(*this)) return;
    const Faction faction = generator.players.FactionOf(belongToPlayer);
    if (faction == Faction::Bug)
        generator.sounds.Play(IsSubAPC() ? Sound::bug_subAPC_tunnel_sound : Sound::bug_movingSopunds);
    if (faction != Faction::Terran) return;
    if (const std::optional<Sound> sound = TerranMovingSound(UNIT_ID, throughForest)) generator.sounds.Play(*sound);
}

void UnitCharacter::SetCaptureSounds() const {
    if (generator.players.FactionOf(belongToPlayer) == Faction::Terran)
        generator.sounds.Play(Sound::RadioLocationsCapturedTerranSound);
}
