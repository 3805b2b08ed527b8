/*
 * Keeps the fixed statistics of the unit types in one constant table and finds a type's row by its
 * id. A row fills UnitType's members in their declared order, so a member added or moved in the
 * struct shifts the columns here. The rows stand in order of id, but the ids have gaps, so an id
 * must go through FindUnitType and cannot serve as an index. The header's extern declaration has
 * to come first, as a constexpr variable would otherwise be local to its own source file.
 */
#include "units/unit_type.h"

#include <algorithm>

namespace {
// Names for the last column, a set of bits. A row with 0 there, such as the cruiser or bugBigTank,
// boards no carrier.
constexpr unsigned kGroundRide = UnitType::kLargeGroundCarriers;
// 2 | 1 = 3, which the two marine types have. The bug infantry types take the large ground
// carriers alone.
constexpr unsigned kAnyRide = kGroundRide | UnitType::kInfantryCarriers;
// A separate bit, 4, so the chopper and the bomber share no carrier with ground units.
constexpr unsigned kAirRide = UnitType::kLargeAirCarriers;
}  // namespace

using enum UnitId;
using enum TypeOfUnit;

// clang-format off
constexpr std::array<UnitType, 21> kUnitTypes{{
    //  health defense moves sight  range  fuel ammo    inf light heavy   air naval  radar
    {marine, "marine", "Terran_Infantry", infantry,
           10,      0,    2,    2,  0, 1,    0,  12, {   5,    2,    1,    2,    1},    0, kAnyRide},
    {marineAT, "marineAT", "Terran_InfantryAT", infantry,
           12,      0,    2,    2,  0, 1,    0,  10, {   3,   10,    9,    0,    7},    0, kAnyRide},
    {terranAPC, "terranAPC", "Terran_APC", lightArmor,
           14,      1,    4,    2,  0, 1,   60,  12, {   5,    3,    2,    3,    1},    0, kGroundRide},
    {mechWalker, "mechWalker", "Terran_MechWalker", lightArmor,
           14,      3,    2,    3,  0, 2,   40,  14, {  10,    6,    3,    0,    1},    0, kGroundRide},
    {mechArtillery, "mechArtillery", "Terran_MechArtillery", lightArmor,
           13,      2,    2,    3,  2, 5,   40,  10, {   7,    6,    5,    0,    6},    0, kGroundRide},
    {mechSAM, "mechSAM", "Terran_MechSAM", lightArmor,
           14,      2,    2,    3,  0, 3,   40,  15, {   3,    4,    3,    9,    5},    5, kGroundRide},
    {tank, "tank", "Terran_Tank", heavyArmor,
           18,      4,    4,    2,  0, 1,   55,  15, {   4,   13,    9,    0,    7},    0, kGroundRide},
    {chopper, "chopper", "Terran_Chopper", aircraft,
           12,      1,    6,    4,  0, 1,   60,  15, {   6,    7,    5,    4,    5},    5, kAirRide},
    {bomber, "bomber", "Terran_Bomber", aircraft,
           15,      2,    8,    5,  0, 0,   50,   6, {   8,   10,    9,    0,    8},    6, kAirRide},
    {cruiser, "cruiser", "Terran_Cruiser", naval,
           20,      6,    3,    3,  0, 3,  110,  30, {   6,    8,    7,    4,    7},    0, 0},
    {guidedMissile, "guidedMissile", "Terran_CruiseMissile", aircraft,
            4,      0,    8,    4,  0, 0,   50,   1, {   8,   14,   12,    0,    9},    6, 0},
    {bugInfantry, "bugInfantry", "Bug_Infantry", infantry,
            8,      0,    3,    2,  0, 1,    0,  12, {   5,    3,    1,    0,    1},    0, kGroundRide},
    {bugRepair, "bugRepair", "Bug_Repair", infantry,
            8,      0,    3,    1,  0, 1,    0,   0, {   0,    0,    0,    0,    0},    0, kGroundRide},
    {bugSubAPC, "bugSubAPC", "Bug_SubAPC", lightArmor,
           12,      2,    5,    2,  0, 1,   60,  12, {   3,    5,    5,    0,    3},    0, 0},
    {bugAntiInfantry, "bugAntiInfantry", "Bug_AntiInfantry", lightArmor,
           14,      2,    4,    2,  0, 1,   40,  14, {   9,    7,    5,    0,    2},    0, kGroundRide},
    {bugArtillery, "bugArtillery", "Bug_Artillery", lightArmor,
           14,      1,    2,    3,  0, 4,   40,  10, {   6,    6,    5,    6,    6},    0, kGroundRide},
    {bugBigTank, "bugBigTank", "Bug_BigTank", heavyArmor,
           23,      6,    2,    2,  0, 1,   55,  15, {  11,   10,    9,    0,    9},    0, 0},
    {bugFlyier, "bugFlyier", "Bug_Flyier", aircraft,
           12,      2,    5,    3,  0, 1,   60,  15, {   4,    7,    5,    6,    5},    5, 0},
    {bugBoat, "bugBoat", "Bug_Boat", naval,
           24,      7,    3,    3,  0, 3,  110,  30, {   8,    7,    6,    5,    7},    0, 0},
    {bugSpiker, "bugSpiker", "Bug_Spiker", infantry,
           13,      1,    2,    2,  0, 2,   40,  14, {   6,    5,    3,    8,    2},    0, kGroundRide},
    {bugInfector, "bugInfector", "Bug_Infector", lightArmor,
           15,      2,    2,    2,  0, 1,   40,  14, {   8,    7,    6,    0,    4},    0, kGroundRide},
}};
// clang-format on

const UnitType* FindUnitType(UnitId id) {
    // Compares the ids themselves: bugInfantry, id 20, is found at index 11, while engineer, id
    // 10, is not found although index 10 exists.
    const auto found = std::ranges::find(kUnitTypes, id, &UnitType::id);
    // The pointer leads into the static table, so it stays valid for the whole run and is not the
    // caller's to free.
    return found != kUnitTypes.end() ? &*found : nullptr;
}
