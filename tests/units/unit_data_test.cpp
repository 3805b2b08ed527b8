/*
 * Checks the rules a unit's data follows without a board or a match: base statistics, who may ride
 * in what, veterancy and damage by class. Units are built from their type and then given a level,
 * as level bonuses come on top of the type's values. The last test covers the text store that
 * supplies localized names. The fighting and walking tests draw their expected numbers from the
 * same statistics.
 */
#include "units/unit_data.h"

#include <gmock/gmock.h>

#include <sstream>

#include "platform/dice.h"
#include "units/units_loader_manager.h"

namespace {

using testing::ElementsAre;
using enum UnitId;

// Builds a unit at full strength from its type, with a fixed dice seed so that each run gives the
// same result. The type must be set first, because the level adds to its values.
UnitData Fresh(UnitId id, int level = 0) {
    Dice dice(1);
    UnitData unit;
    unit.SetType(id, dice);
    unit.SetVeterancyByValue(level);
    return unit;
}

// Returns the numeric ids of all types that pass the test, in the order of kUnitTypes. std::invoke
// lets callers pass a pointer to a member, and ElementsAre compares order too, so moving a row of
// that table can break an expectation.
template <class Test>
std::vector<int> IdsWhere(Test test) {
    std::vector<int> ids;
    for (const UnitType& type : kUnitTypes) {
        if (std::invoke(test, Fresh(type.id))) ids.push_back(static_cast<int>(type.id));
    }
    return ids;
}

TEST(UnitStatistics, AreThoseOfTheType) {
    // The first figure after the key is the class number, not part of the health: marine is class
    // 2 with 10 health. Attack values run infantry, light armour, heavy armour, aircraft, naval.
    // The ids are written as plain numbers, so renumbering a type fails here.
    const std::pair<int, const char*> kSheets[] = {
        {0, "marine: 2 hp 10 def 0 moves 2 sight 2 range 0-1 fuel 0 ammo 12 attack 5/2/1/2/1 radar 0"},
        {1, "marineAT: 2 hp 12 def 0 moves 2 sight 2 range 0-1 fuel 0 ammo 10 attack 3/10/9/0/7 radar 0"},
        {2, "terranAPC: 1 hp 14 def 1 moves 4 sight 2 range 0-1 fuel 60 ammo 12 attack 5/3/2/3/1 radar 0"},
        {3, "mechWalker: 1 hp 14 def 3 moves 2 sight 3 range 0-2 fuel 40 ammo 14 attack 10/6/3/0/1 radar 0"},
        {4, "mechArtillery: 1 hp 13 def 2 moves 2 sight 3 range 2-5 fuel 40 ammo 10 attack 7/6/5/0/6 radar 0"},
        {5, "mechSAM: 1 hp 14 def 2 moves 2 sight 3 range 0-3 fuel 40 ammo 15 attack 3/4/3/9/5 radar 5"},
        {6, "tank: 0 hp 18 def 4 moves 4 sight 2 range 0-1 fuel 55 ammo 15 attack 4/13/9/0/7 radar 0"},
        {7, "chopper: 3 hp 12 def 1 moves 6 sight 4 range 0-1 fuel 60 ammo 15 attack 6/7/5/4/5 radar 5"},
        {8, "bomber: 3 hp 15 def 2 moves 8 sight 5 range 0-0 fuel 50 ammo 6 attack 8/10/9/0/8 radar 6"},
        {9, "cruiser: 4 hp 20 def 6 moves 3 sight 3 range 0-3 fuel 110 ammo 30 attack 6/8/7/4/7 radar 0"},
        {15, "guidedMissile: 3 hp 4 def 0 moves 8 sight 4 range 0-0 fuel 50 ammo 1 attack 8/14/12/0/9 radar 6"},
        {20, "bugInfantry: 2 hp 8 def 0 moves 3 sight 2 range 0-1 fuel 0 ammo 12 attack 5/3/1/0/1 radar 0"},
        {21, "bugRepair: 2 hp 8 def 0 moves 3 sight 1 range 0-1 fuel 0 ammo 0 attack 0/0/0/0/0 radar 0"},
        {22, "bugSubAPC: 1 hp 12 def 2 moves 5 sight 2 range 0-1 fuel 60 ammo 12 attack 3/5/5/0/3 radar 0"},
        {23, "bugAntiInfantry: 1 hp 14 def 2 moves 4 sight 2 range 0-1 fuel 40 ammo 14 attack 9/7/5/0/2 radar 0"},
        {24, "bugArtillery: 1 hp 14 def 1 moves 2 sight 3 range 0-4 fuel 40 ammo 10 attack 6/6/5/6/6 radar 0"},
        {25, "bugBigTank: 0 hp 23 def 6 moves 2 sight 2 range 0-1 fuel 55 ammo 15 attack 11/10/9/0/9 radar 0"},
        {26, "bugFlyier: 3 hp 12 def 2 moves 5 sight 3 range 0-1 fuel 60 ammo 15 attack 4/7/5/6/5 radar 5"},
        {27, "bugBoat: 4 hp 24 def 7 moves 3 sight 3 range 0-3 fuel 110 ammo 30 attack 8/7/6/5/7 radar 0"},
        {28, "bugSpiker: 2 hp 13 def 1 moves 2 sight 2 range 0-2 fuel 40 ammo 14 attack 6/5/3/8/2 radar 0"},
        {29, "bugInfector: 1 hp 15 def 2 moves 2 sight 2 range 0-1 fuel 40 ammo 14 attack 8/7/6/0/4 radar 0"},
    };
    for (const auto& [id, expected] : kSheets) {
        const UnitData u = Fresh(static_cast<UnitId>(id));
        std::ostringstream sheet;
        // MaxNumberOfMoves is the stored value, not what the unit can do at the moment: bugSubAPC
        // shows 5 here but has only 1 move on the surface.
        sheet << FindUnitType(u.UNIT_ID)->key << ": " << u.GetTypeOfUnitInIntFormat() << " hp " << u.currentHealth
              << " def " << u.GetDefense() << " moves " << u.MaxNumberOfMoves << " sight " << u.LineOfSight << " range "
              << u.MinAttackRange << '-' << u.MaxAttackRange << " fuel " << u.currentFuel << " ammo " << u.currentAmmo
              << " attack " << u.GetAttackVsInfantry() << '/' << u.GetAttackVsLightArmor() << '/'
              << u.GetAttackVsHeavyArmor() << '/' << u.GetAttackVsAircraft() << '/' << u.GetAttackVsNaval() << " radar "
              << u.radarRange;
        EXPECT_EQ(sheet.str(), expected);
    }
}

TEST(UnitStatistics, SayWhoCarriesWhom) {
    EXPECT_THAT(IdsWhere(&UnitData::isTransportOfInfantry), ElementsAre(2));
    EXPECT_THAT(IdsWhere(&UnitData::isTransportOfGroundUnits), ElementsAre(22));
    EXPECT_THAT(IdsWhere(&UnitData::canEnterGroundTransportOfInfantry), ElementsAre(0, 1));
    EXPECT_THAT(IdsWhere(&UnitData::canEnterAirTransportInfantry), ElementsAre(0, 1));
    EXPECT_THAT(IdsWhere(&UnitData::canEnterLargeAirTransport), ElementsAre(7, 8));
    // bugSubAPC cannot carry its own kind (22), and bugBigTank (25) is left out although tank (6)
    // may enter. terranAPC (2) may enter as well, so carriers can be nested.
    EXPECT_THAT(IdsWhere(&UnitData::canEnterGroundLargeTransport),
                ElementsAre(0, 1, 2, 3, 4, 5, 6, 20, 21, 23, 24, 28, 29));
    EXPECT_EQ(Fresh(terranAPC).maxTroopsTransport, 3);
    EXPECT_EQ(Fresh(bugSubAPC).maxTroopsTransport, 5);
}

TEST(UnitStatistics, RiseWithTheLevelButAnAttackOfZeroStaysZero) {
    constexpr struct {
        // Each column is the gain over the base values of marineAT. At level 3 the attack on light
        // armour is 10 + 2 = 12, moves are 2 + 2 = 4 and health is 12 + 4 = 16. Levels run from 0
        // to 5, and a value outside them, such as 6 or -1, changes nothing.
        int level, attack, moves, health, defense, xp;
    } kCases[] = {{1, 1, 1, 2, 1, 1}, {2, 2, 1, 3, 2, 2}, {3, 2, 2, 4, 3, 4}, {4, 3, 2, 5, 4, 6},
                  {5, 4, 3, 6, 5, 8}, {6, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0}};
    for (const auto& [level, attack, moves, health, defense, xp] : kCases) {
        const UnitData u = Fresh(marineAT, level);
        // marineAT has no attack against aircraft, and no level may give it one, so the second
        // value stays 0 in every row.
        EXPECT_THAT((std::array{u.GetAttackVsLightArmor(), u.GetAttackVsAircraft(), u.GetMaxNumberOfMoves(),
                                u.GetMaxHealth(), u.GetDefense(), u.currentxp}),
                    ElementsAre(10 + attack, 0, 2 + moves, 12 + health, defense, xp));
    }
}

TEST(UnitStatistics, ATunnelerIsFastOnlyUnderground) {
    EXPECT_EQ(Fresh(bugSubAPC).NumberOfMoves, 1);
    UnitData tunneler = Fresh(bugSubAPC, 3);
    // On the surface the base is 1 and underground it is 5. Level 3 adds 2 to either, giving 3 and
    // 7.
    EXPECT_EQ(tunneler.GetMaxNumberOfMoves(), 3);
    tunneler.isUnderground = true;
    EXPECT_EQ(tunneler.GetMaxNumberOfMoves(), 7);
}

TEST(UnitStatistics, AnUnknownTypeKeepsMostOfWhatWasThere) {
    Dice dice(1);
    UnitData unit = Fresh(tank);
    // Changes a tank into a type without statistics. The tank's 18 health remains, while its
    // defence and texts are cleared.
    unit.SetType(engineer, dice);
    EXPECT_EQ(unit.maxHealth, 18);
    EXPECT_EQ(unit.currentDefense, 0);
    EXPECT_EQ(unit.GetName() + unit.GetDesc(), "");
}

TEST(UnitStatistics, KillsRaiseTheLevelAndNeverLowerIt) {
    // Each digit is the level after one more kill, at one point of experience each. A new marine
    // rises at 1, 3, 7, 11 and 15 points. One given level 3 starts with 4 points, so its first two
    // kills bring 5 and 6, which would earn a new marine only level 2, yet it must keep 3. Its
    // seventh kill reaches 11 and level 4.
    for (const auto& [given, expected] :
         {std::pair{0, "1122223333444455"}, {3, "3333334444555555"}, {5, "5555555555555555"}}) {
        UnitData unit = Fresh(marine, given);
        std::string levels;
        // Sixteen kills carry a new marine past the last rise, at 15.
        while (levels.size() < 16) {
            unit.UpdateXpAfterKill();
            levels += std::to_string(unit.veterancyLevel);
        }
        EXPECT_EQ(levels, expected);
    }
}

TEST(UnitStatistics, MinesShellsAndAcidHurtByClass) {
    constexpr struct {
        UnitId id;
        int mine, shell, acid;
    } kCases[] = {
        {tank, 10, 14, 10}, {bugSubAPC, 12, 16, 12}, {marine, 8, 10, 13}, {bomber, 8, 10, 13}, {bugBoat, 7, 12, 8}};
    for (const auto& [id, mine, shell, acid] : kCases) {
        EXPECT_EQ(Fresh(id).GetValueOfMineHitAccordingToType(), mine);
        EXPECT_EQ(Fresh(id).GetValueOfOrbitalBombingHitAccordingToType(), shell);
        EXPECT_EQ(Fresh(id).GetValueOfAcidEruptionAccordingToType(), acid);
    }
}

TEST(UnitsLoaderManager, AnswersWhatItWasNotGivenWithItsOwnText) {
    UnitsLoaderManager store;
    // Before any texts are added a lookup returns this fixed message, so callers get something to
    // show instead of a failure.
    EXPECT_EQ(store.GetLocalizedValue("marine"), "Units not found");
    store.AddTexts("units", R"({"items": [{"key": "marine", "value": "Trooper"}]})");
    EXPECT_TRUE(store.GetIsReady());
    EXPECT_EQ(store.GetLocalizedValue("marine"), "Trooper");
    // One item was given, so exactly one may be stored. The failed lookup above must not have left
    // an entry behind.
    EXPECT_EQ(store.unitData.size(), 1u);
}

}  // namespace
