/*
 * Fills a unit with the starting statistics of its type and works out the figures that depend on
 * its class and veterancy. The fields hold base values, and the getters add the level's bonus on
 * each reading, so a promotion rewrites no statistics. Current health is not raised by a promotion
 * either. SetType has to run first, as the other methods read the id, class and level that it
 * sets.
 */
#include "units/unit_data.h"

#include <algorithm>

#include "common/localization.h"
#include "platform/dice.h"

namespace {

struct Veterancy {
    int attack, moves, health, defense;
    int givenXp;   // of a unit that is handed the level
    int earnedXp;  // at which kills earn it
};

// Each row is the whole bonus of its level, not a step on top of the one before. Level 3 gives 2
// attack, 2 moves, 4 health and 3 defence; kills earn it at 7 experience, while a unit handed it
// gets 4.
constexpr Veterancy kLevels[] = {
    {0, 0, 0, 0, 0, 0}, {1, 1, 2, 1, 1, 1},  {2, 1, 3, 2, 2, 3},
    {2, 2, 4, 3, 4, 7}, {3, 2, 5, 4, 6, 11}, {4, 3, 6, 5, 8, 15},
};

// A level out of range is not clamped to the nearest: level 7 gets row 0 and no bonus.
const Veterancy& BonusOf(int level) { return kLevels[level >= 1 && level <= 5 ? level : 0]; }

// By class: heavy armour, light armour, infantry, aircraft, naval.
constexpr int kMineDamage[] = {10, 12, 8, 8, 7};
constexpr int kShellDamage[] = {14, 16, 10, 10, 12};
constexpr int kAcidDamage[] = {10, 12, 13, 13, 8};

}  // namespace

void UnitData::SetType(UnitId id, Dice& dice) {
    const UnitType* type = FindUnitType(id);
    const unsigned boards = type ? type->boards : 0;
    UNIT_ID = id;
    isUnitGroupActive = justSpawned = true;
    canSpawn = isBeingTransported = isCommanderUnit = isPlagued = isUnderground = isTransportOfAirUnits = false;
    currentDefense = abilityCooldown = 0;
    isTransportOfInfantry = id == terranAPC;
    isTransportOfGroundUnits = id == bugSubAPC;
    canEnterGroundTransportOfInfantry = canEnterAirTransportInfantry = boards & UnitType::kInfantryCarriers;
    canEnterGroundLargeTransport = boards & UnitType::kLargeGroundCarriers;
    canEnterLargeAirTransport = boards & UnitType::kLargeAirCarriers;
    if (!type) return;

    typeOfUnit = type->typeOfUnit;
    maxHealth = currentHealth = type->health;
    currentDefense = type->defense;
    MaxNumberOfMoves = type->moves;
    MaxNumberOfAttacks = NumberOfAttacks = 1;
    LineOfSight = type->sight;
    MinAttackRange = type->minRange;
    MaxAttackRange = type->maxRange;
    maxFuel = currentFuel = type->fuel;
    maxAmmo = currentAmmo = type->ammo;
    attackVsInfantry = type->attackVs.infantry;
    attackVsLightArmor = type->attackVs.lightArmor;
    attackVsHeavyArmor = type->attackVs.heavyArmor;
    attackVsAircraft = type->attackVs.aircraft;
    attackVsNaval = type->attackVs.naval;
    radarRange = type->radarRange;
    isRadar = false;
    veterancyLevel = currentxp = promotionsLeft = currentTroopsTransporting = 0;
    // Needs the level and isUnderground to be reset already, or a reused object would pass on its
    // former bonus. A fresh bugSubAPC is above ground and so starts with 1 move, whatever its
    // type's row says.
    NumberOfMoves = GetMaxNumberOfMoves();
    maxTroopsTransport = id == terranAPC ? 3 : id == bugSubAPC ? 5 : 0;
    if (IsAPC()) transportWillTransportHowMany = dice.Range(1, id == terranAPC ? 3 : 6);
}

std::string UnitData::GetName() const {
    const UnitType* type = FindUnitType(UNIT_ID);
    return type ? Localized(type->key) : "";
}

std::string UnitData::GetDesc() const {
    const UnitType* type = FindUnitType(UNIT_ID);
    if (!type) return "";
    return Localized(IsGuidedMissile() ? "cruiser" : std::string(type->key) + "Desc");
}

int UnitData::GetAttackVs(TypeOfUnit target) const {
    const int byClass[] = {attackVsHeavyArmor, attackVsLightArmor, attackVsInfantry, attackVsAircraft, attackVsNaval};
    const int base = byClass[static_cast<int>(target)];
    return base > 0 ? base + BonusOf(veterancyLevel).attack : base;
}

int UnitData::GetMaxNumberOfMoves() const {
    // The bonus is added to the reduced figure too: a bugSubAPC of level 3 above ground has 1 + 2
    // = 3 moves.
    return (IsSubAPC() && !isUnderground ? 1 : MaxNumberOfMoves) + BonusOf(veterancyLevel).moves;
}

int UnitData::GetMaxHealth() const { return maxHealth + BonusOf(veterancyLevel).health; }

int UnitData::GetDefense() const { return currentDefense + BonusOf(veterancyLevel).defense; }

// A level that was given is worth less experience than one that was earned; a kill must not take it away.
void UnitData::UpdateXpAfterKill() {
    ++currentxp;
    for (int level = 1; level <= 5; ++level) {
        // A unit handed level 3 has 4 experience. Its first kill makes that 5, which by itself
        // earns only level 2, and the maximum keeps it at 3. Level 4 follows at 11.
        if (currentxp >= kLevels[level].earnedXp) veterancyLevel = std::max(veterancyLevel, level);
    }
}

void UnitData::SetVeterancyXPAccordingValue() {
    // Level 0 and levels out of range have no given experience, so currentxp then stays as it was.
    if (const int xp = BonusOf(veterancyLevel).givenXp) currentxp = xp;
}

void UnitData::SetVeterancyByValue(int vetValue) {
    veterancyLevel = vetValue;
    SetVeterancyXPAccordingValue();
}

int UnitData::GetValueOfMineHitAccordingToType() const { return kMineDamage[GetTypeOfUnitInIntFormat()]; }

int UnitData::GetValueOfOrbitalBombingHitAccordingToType() const { return kShellDamage[GetTypeOfUnitInIntFormat()]; }

int UnitData::GetValueOfAcidEruptionAccordingToType() const { return kAcidDamage[GetTypeOfUnitInIntFormat()]; }
