// What a unit is, apart from any board: its statistics and state, and what follows from them alone.
// The recruit panel keeps one of these to describe a type.
#pragma once

#include <string>

#include "units/unit_type.h"

class Dice;

struct UnitData {
    // Becomes a fresh unit of the type. Owner, ids, facing and orders are left to the caller, and an id without
    // statistics keeps most of what was there.
    void SetType(UnitId id, Dice& dice);

    std::string GetName() const;  // both empty for an id without statistics
    std::string GetDesc() const;
    int GetTypeOfUnitInIntFormat() const { return static_cast<int>(typeOfUnit); }

    // With the bonus of the veterancy level. An attack of 0 stays 0.
    int GetAttackVs(TypeOfUnit target) const;
    int GetAttackVsInfantry() const { return GetAttackVs(TypeOfUnit::infantry); }
    int GetAttackVsLightArmor() const { return GetAttackVs(TypeOfUnit::lightArmor); }
    int GetAttackVsHeavyArmor() const { return GetAttackVs(TypeOfUnit::heavyArmor); }
    int GetAttackVsAircraft() const { return GetAttackVs(TypeOfUnit::aircraft); }
    int GetAttackVsNaval() const { return GetAttackVs(TypeOfUnit::naval); }
    int GetMaxNumberOfMoves() const;
    int GetMaxHealth() const;
    int GetDefense() const;

    void UpdateXpAfterKill();
    void SetVeterancyXPAccordingValue();
    void SetVeterancyByValue(int vetValue);
    void SetFullHealth() { currentHealth = GetMaxHealth(); }

    int GetValueOfMineHitAccordingToType() const;
    int GetValueOfOrbitalBombingHitAccordingToType() const;
    int GetValueOfAcidEruptionAccordingToType() const;

    using enum UnitId;
    bool IsGroundUnit() const { return typeOfUnit <= TypeOfUnit::infantry; }  // ships are not, here
    bool IsAirUnit() const { return typeOfUnit == TypeOfUnit::aircraft; }
    bool IsNavalUnit() const { return typeOfUnit == TypeOfUnit::naval; }
    bool IsInfantry() const { return typeOfUnit == TypeOfUnit::infantry; }
    bool IsTerranVehicle() const { return typeOfUnit <= TypeOfUnit::lightArmor; }
    bool IsTransport() const { return isTransportOfInfantry || isTransportOfGroundUnits || isTransportOfAirUnits; }
    bool IsTerranUnit() const { return UNIT_ID >= marine && UNIT_ID < bugInfantry; }
    bool IsBugUnit() const { return UNIT_ID >= bugInfantry && UNIT_ID < superCarrier; }
    bool IsVehicle() const { return IsOneOf(UNIT_ID, terranAPC, tank); }
    bool IsALargeBugUnit() const { return IsOneOf(UNIT_ID, bugSubAPC, bugAntiInfantry, bugArtillery, bugBigTank); }
    bool IsTerranInfantry() const { return IsOneOf(UNIT_ID, marine, marineAT, engineer); }
    bool IsInfantryGunner() const { return UNIT_ID == marine; }
    bool IsInfantryAT() const { return UNIT_ID == marineAT; }
    bool IsTerranAPC() const { return UNIT_ID == terranAPC; }
    bool IsAPC() const { return IsOneOf(UNIT_ID, terranAPC, bugSubAPC); }
    bool IsMechWalker() const { return UNIT_ID == mechWalker; }
    bool IsMechSAM() const { return UNIT_ID == mechSAM; }
    bool IsMech() const { return IsOneOf(UNIT_ID, mechWalker, mechArtillery, mechSAM); }
    bool IsTank() const { return UNIT_ID == tank; }
    bool IsArtillery() const { return IsOneOf(UNIT_ID, mechArtillery, bugArtillery); }
    bool IsAttackChopper() const { return UNIT_ID == chopper; }
    bool IsBomber() const { return UNIT_ID == bomber; }
    bool IsCruiser() const { return UNIT_ID == cruiser; }
    bool IsGuidedMissile() const { return UNIT_ID == guidedMissile; }
    bool IsBugInfantry() const { return UNIT_ID == bugInfantry; }
    bool IsBugRepair() const { return UNIT_ID == bugRepair; }
    bool CanRepairAllGround() const { return UNIT_ID == bugRepair; }
    bool CanRepairInfantry() const { return IsOneOf(UNIT_ID, engineer, bugRepair); }
    bool IsBugInfantryUnit() const { return IsOneOf(UNIT_ID, bugInfantry, bugRepair, bugSpiker); }
    bool IsSubAPC() const { return UNIT_ID == bugSubAPC; }
    bool IsBugAPC() const { return UNIT_ID == bugSubAPC; }
    bool IsBugAntiInfantry() const { return UNIT_ID == bugAntiInfantry; }
    bool IsBugArtillery() const { return UNIT_ID == bugArtillery; }
    bool IsBugBigTank() const { return UNIT_ID == bugBigTank; }
    bool IsBugFly() const { return UNIT_ID == bugFlyier; }
    bool IsBugBoat() const { return UNIT_ID == bugBoat; }
    bool IsBugSpiker() const { return UNIT_ID == bugSpiker; }
    bool IsBugInfector() const { return UNIT_ID == bugInfector; }
    bool IsAirTransport() const { return UNIT_ID == airTransport; }
    bool IsSuperCarrier() const { return UNIT_ID == superCarrier; }
    bool IsHovercraftTransport() const { return UNIT_ID == hovercraft; }

    // What the searches of the board ask of every unit that they pass, together at the front.
    UnitId UNIT_ID = marine;
    int belongToPlayer = 0;
    TypeOfUnit typeOfUnit = TypeOfUnit::heavyArmor;
    bool isUnitGroupActive = false;  // in play
    bool isBeingTransported = false;
    bool isUnderground = false;
    bool isCapturingLocation = false;

    std::string UNIT_ID_INTERNAL;  // this one unit's; passengers name their transport by it
    int maxHealth = 0, currentHealth = 0, currentDefense = 0;
    int MaxNumberOfMoves = 1, NumberOfMoves = 1, MaxNumberOfAttacks = 1, NumberOfAttacks = 1;
    int MinAttackRange = 1, MaxAttackRange = 1, LineOfSight = 2;
    int maxFuel = 0, currentFuel = 0, maxAmmo = 0, currentAmmo = 0;
    int attackVsInfantry = 0, attackVsLightArmor = 0, attackVsHeavyArmor = 0, attackVsAircraft = 0, attackVsNaval = 0;
    bool isRadar = false;
    int radarRange = 0;

    bool isTransportOfInfantry = false, isTransportOfGroundUnits = false, isTransportOfAirUnits = false;
    bool canEnterGroundTransportOfInfantry = false, canEnterAirTransportInfantry = false;
    bool canEnterGroundLargeTransport = false, canEnterLargeAirTransport = false;
    int maxTroopsTransport = 0;
    int transportWillTransportHowMany = 0;  // the passengers that a CPU transport waits for
    std::string myTransport_ID_INTERNAL;

    bool canSpawn = true;  // free to be used for a new unit
    bool canAction = false, justSpawned = false;
    int abilityCooldown = 0;  // ready below 1

    int veterancyLevel = 0, currentxp = 0;
    bool isCommanderUnit = false, isPlagued = false;
    int playerNumberWhoPutThePlague = 0;
    bool isDefenseMode = false;  // a CPU unit that never raids
    int facingSide = 0;          // 1 faces left
    int facingDirection = 0;     // 1 faces away

    // Stored in map files; no rule reads them.
    int currentTroopsTransporting = 0, promotionsLeft = 0;
    bool isPartOfTheSquad = false;
};
