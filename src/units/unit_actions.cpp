/*
 * Applies the start-of-turn refill, plague, healing, repair and the special orders to a unit's own
 * counters, then has its badges or the panel redrawn from them. Orders may cost moves, attacks or
 * the rest of the turn; mines and smoke also set a cooldown that ResetActionPoints counts down.
 * Plague takes health at each reset until healing or a repair ends it.
 */
#include "board/map_generator.h"
#include "units/effects/number_popups.h"

namespace {
constexpr int kActionCooldown = 2;
constexpr int kRepairAmount = 4;
}  // namespace

void UnitCharacter::ResetActionPoints() {
    // Set to 2 by a mine or smoke, it is back at 0 after two resets.
    --abilityCooldown;
    NumberOfMoves = GetMaxNumberOfMoves();
    NumberOfAttacks = MaxNumberOfAttacks;
    canAction = true;
    if (isPlagued) SufferPlague();
    RefreshActionPointsUI();
    ResetColors();
}

// It spreads even from a unit that it has just killed, and such a death counts as nobody's loss. The end of the game is
// still looked for, or a side that the plague wipes out would play on with nothing.
void UnitCharacter::SufferPlague() {
    --currentHealth;
    RefreshActionPointsUI();
    RefreshAfterBattle();
    for (const HexPoint next : generator.grid.Neighbours(myPoint)) {
        UnitCharacter* neighbour = generator.units.GetUnitGroundWithPointNotUnderground(next);
        if (!neighbour || neighbour->belongToPlayer != belongToPlayer || !neighbour->IsTerranUnit()) continue;
        // The culprit's number is handed on unchanged, so it survives a chain of infections.
        if (generator.dice.Range(0, 2) == 0) neighbour->SetPlague(playerNumberWhoPutThePlague);
    }
    if (!isUnitGroupActive) generator.turns.SearchForEndGame();
}

void UnitCharacter::SetPlague(int whoPutThePlague) {
    generator.sounds.Play(Sound::plaguedSound);
    playerNumberWhoPutThePlague = whoPutThePlague;
    isPlagued = true;
    RefreshActionPointsUI();
    if (IsCurrentPlayers() || badges.HealthDisplay.shown) SetEffectsOfDamage();
    plaguedEffect.SetShown(IsVisible());  // the fumes must not give away a unit in the fog
}

void UnitCharacter::RestoreHealth(int healthToRestore) {
    if (currentHealth <= 0) return;  // struck dead, even if the blow is still being shown
    // With 8 of 10 health, a repair of 4 stops at 10.
    currentHealth = std::min(currentHealth + healthToRestore, GetMaxHealth());
    isPlagued = false;
    plaguedEffect.SetShown(false);
    if (IsCurrentPlayers()) SetHealNumber(healthToRestore);
    RefreshActionPointsUI();
    if (IsCurrentPlayers() || badges.HealthDisplay.shown) SetEffectsOfDamage();
}

void UnitCharacter::SetHealNumber(int healthValue) {
    HealScript& number = generator.effects.ReturnHealValueEffect();
    number.SetNumber(healthValue);
    number.SetTextAnimation(altitude.object, kWhite, 25);
}

void UnitCharacter::RepairThisUnit(UnitCharacter& engagedUnit) {
    // With two attacks left, the first repair keeps the moves; the second ends both.
    if (--NumberOfAttacks <= 0) NumberOfAttacks = NumberOfMoves = 0;
    if (IsBugRepair()) {
        TurnFigureTo(engagedUnit.myPoint);
        rig.Play("bugRepair_attack");
        generator.sounds.Play(Sound::bug_repair_sound);
    }
    generator.ranges.HidePossiblePointsOfRepair();
    // The repairing unit cures itself here; RestoreHealth cures the other.
    isPlagued = false;
    plaguedEffect.SetShown(false);
    engagedUnit.RestoreHealth(kRepairAmount);
    if (IsSelected()) generator.ranges.ClearPossiblePointsOfMove();
    RefreshActionPointsUI();
}

// Costs one move. The mine itself lies 0.2 s later, when SetTheMine resumes.
void UnitCharacter::SetMine() {
    --NumberOfMoves;
    RefreshMoveMarkers();
    rig.Play("marineAT_setMine");
    object.StartRoutine(SetTheMine());
    abilityCooldown = kActionCooldown;
    RefreshActionPointsUI();
}

FrameRoutine UnitCharacter::SetTheMine() {
    WalkableCell& cell = Cell();  // the unit may walk off meanwhile
    co_await Seconds(0.2f);
    generator.sounds.Play(Sound::mineSetSound);
    cell.SetMine(UNIT_ID_INTERNAL, belongToPlayer);
}

// Takes no move or attack here, unlike SetMine; what it leaves behind is the cooldown.
void UnitCharacter::SetSmoke() {
    generator.sounds.Play(Sound::smokescreenSound);
    RefreshMoveMarkers();
    Cell().SetSmokescreen();
    abilityCooldown = kActionCooldown;
    generator.host.RefreshUnitsInfoPanel();
}

// Capturing costs the rest of the turn, so the move markers go as well.
void UnitCharacter::SetToCaptureLocation() {
    EndTurn();
    isCapturingLocation = true;
    if (IsCurrentPlayers()) CapturingEffect.SetShown(true);
    RefreshActionPointsUI();
    generator.ranges.ClearPossiblePointsOfMove();
}

void UnitCharacter::AbandonCapture() {
    isCapturingLocation = false;
    CapturingEffect.SetShown(false);
}

// Charges the builder for the road and lays none itself; canAction stays as it was.
void UnitCharacter::BuildRoad() {
    NumberOfAttacks = NumberOfMoves = 0;
    generator.ranges.ClearPossiblePointsOfMove();
    RefreshActionPointsUI();
}

void UnitCharacter::SetCommander() {
    isCommanderUnit = true;
    // The highest rank that UnitBadges has a badge for.
    veterancyLevel = 5;
    currentxp = 15;
    RefreshActionPointsUI();
}

void UnitCharacter::ReloadAmmo() {
    currentAmmo = maxAmmo;
    EndTurn();
    RefreshActionPointsUI();
}

void UnitCharacter::RefillFuel() {
    currentFuel = maxFuel;
    EndTurn();
    RefreshActionPointsUI();
}
