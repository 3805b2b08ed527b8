// The 21 kinds of unit and their fixed statistics.
#pragma once

#include <array>
#include <string_view>

// A unit's class: what it is attacked as, and how it moves.
enum class TypeOfUnit { heavyArmor = 0, lightArmor = 1, infantry = 2, aircraft = 3, naval = 4 };

// Named like their text keys, numbered as map files store them. A file may hold any other number.
enum class UnitId {
    marine = 0,
    marineAT = 1,
    terranAPC = 2,
    mechWalker = 3,
    mechArtillery = 4,
    mechSAM = 5,
    tank = 6,
    chopper = 7,
    bomber = 8,
    cruiser = 9,
    guidedMissile = 15,
    bugInfantry = 20,
    bugRepair = 21,
    bugSubAPC = 22,
    bugAntiInfantry = 23,
    bugArtillery = 24,
    bugBigTank = 25,
    bugFlyier = 26,
    bugBoat = 27,
    bugSpiker = 28,
    bugInfector = 29,

    // The rules know these, but they have no statistics and no look: only a hand-made map can bring one into play.
    engineer = 10,
    airTransport = 11,
    attackPlane = 12,
    jetFighter = 13,
    superCarrier = 40,
    destroyer = 41,
    submarine = 43,
    hovercraft = 44,
};

// Of the types that have statistics.
constexpr bool IsBugType(UnitId id) { return id >= UnitId::bugInfantry; }

template <class... Ids>
constexpr bool IsOneOf(UnitId id, Ids... candidates) {
    return ((id == candidates) || ...);
}

struct UnitType {
    static constexpr unsigned kInfantryCarriers = 1, kLargeGroundCarriers = 2, kLargeAirCarriers = 4;

    UnitId id;
    std::string_view key;           // of its name; also the prefix of its animation states and its portrait's name
    std::string_view spriteObject;  // its looks are this with ".A" and ".B"
    TypeOfUnit typeOfUnit;
    int health, defense, moves, sight, minRange, maxRange, fuel, ammo;
    struct {
        int infantry, lightArmor, heavyArmor, aircraft, naval;
    } attackVs;
    int radarRange;
    unsigned boards;  // which carriers
};

extern const std::array<UnitType, 21> kUnitTypes;

// Null for an id without statistics.
const UnitType* FindUnitType(UnitId id);

// The ten Terran and ten Bug types that can be bought, as the recruit panel lists them and spawners number them.
inline constexpr std::array<UnitId, 20> kRecruitOrder = [] {
    using enum UnitId;
    return std::array{marine,          marineAT,     terranAPC,   mechWalker,  mechArtillery, mechSAM,   tank,
                      chopper,         bomber,       cruiser,     bugInfantry, bugRepair,     bugSpiker, bugSubAPC,
                      bugAntiInfantry, bugArtillery, bugInfector, bugBigTank,  bugFlyier,     bugBoat};
}();
