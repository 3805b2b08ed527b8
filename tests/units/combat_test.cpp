/*
 * Stages small fights between hand-placed units and checks the health, ammunition, tallies, sounds
 * and effects they leave behind. Damage is taken off health when the order is given, while the
 * blow and the death are shown over later frames. Cases that need to act between those two moments
 * call AttackEnemyUnit and then Finish, and the others use Attack. Owner n keeps its tallies in
 * slots[n - 1], and owner 0 is neutral with no slot. Expected numbers follow from each type's
 * statistics, so a change of balance there changes the results here.
 */
#include "support/observed_match.h"

namespace {

using enum UnitId;
using testing::ElementsAre;
using testing::ElementsAreArray;

struct UnitCombat : testing::Test, ObservedMatch {
    // Leaves one point of health and no defence, so no defence roll can save the unit from the
    // next blow. The reference lets a caller adjust the unit further before the attack.
    UnitCharacter& AddDying(UnitId id, HexPoint point, int owner) {
        UnitCharacter& unit = AddUnit(id, point, owner);
        unit.currentHealth = 1;
        unit.currentDefense = 0;
        return unit;
    }
};

TEST_F(UnitCombat, ASurvivorStrikesBackAndBothSpendARound) {
    settings.unlimitedAmmunition = false;
    // Neither type has defence, so no roll blurs the result: both hit infantry for 5, which takes
    // the marine from 10 to 5 and the bug from 8 to 3. Each fires one of its 12 rounds.
    UnitCharacter &soldier = AddUnit(marine, {0, 0}, 1), &bug = AddUnit(bugInfantry, {-1, 1}, 2);
    ASSERT_TRUE(Attack(soldier, bug));
    // The attacker ends with no moves and no attacks, but striking back leaves the defender's own
    // attack for its turn.
    EXPECT_THAT((std::array{soldier.currentHealth, bug.currentHealth, soldier.currentAmmo, bug.currentAmmo,
                            soldier.NumberOfMoves, soldier.NumberOfAttacks, bug.NumberOfAttacks}),
                ElementsAre(5, 3, 11, 11, 0, 0, 1));
    EXPECT_THAT((std::array{soldier.facingSide, soldier.facingDirection, bug.facingSide}), ElementsAre(1, 1, 0));
    EXPECT_FALSE(soldier.canAction);
}

TEST_F(UnitCombat, WhoStrikesBack) {
    settings.unlimitedAmmunition = false;
    // The health values decide who lives to answer: bugInfantry hits a marine for 5, so 5 health
    // is death and 6 is survival. Range counts as well, since mechArtillery cannot fire closer
    // than 2 and bomber and guidedMissile reach only their own cell. A tank has no attack against
    // aircraft, and guidedMissile is used up by its own blow, so bugBoat has nobody to answer.
    constexpr struct {
        UnitId attacker, defender;
        int distance, ammo, health;
        bool answers;
    } kCases[] = {{bugInfantry, tank, 1, 5, 18, true},      {bugInfantry, tank, 1, 0, 18, false},
                  {bugInfantry, marine, 1, 5, 5, false},    {bugInfantry, marine, 1, 5, 6, true},
                  {bugSpiker, mechSAM, 2, 5, 14, false},    {bugInfantry, mechArtillery, 1, 5, 13, false},
                  {bugFlyier, tank, 1, 5, 18, false},       {bomber, marine, 0, 5, 10, true},
                  {bugSpiker, bomber, 1, 5, 15, false},     {bugSpiker, guidedMissile, 1, 5, 20, false},
                  {guidedMissile, bugBoat, 0, 5, 24, false}};
    for (const auto& row : kCases) {
        UnitCharacter& defender = AddUnit(row.defender, {row.distance, 0}, 2);
        defender.currentAmmo = row.ammo;
        defender.currentHealth = row.health;
        ASSERT_TRUE(Attack(AddUnit(row.attacker, {0, 0}, 1), defender));
        // The bool counts as 0 or 1, so an answer must cost exactly one round. The pointer
        // difference prints the index of the failing row.
        EXPECT_EQ(defender.currentAmmo, row.ammo - row.answers) << &row - kCases;
    }
}

TEST_F(UnitCombat, HillsAndFacingWallsAddToTheAttackOfAllButAircraft) {
    Cell(0, 0).SetHill(0);
    Cell(0, 0).SetWall(WallSide::East);
    const UnitCharacter &east = AddUnit(bugInfantry, {1, 0}, 2), &west = AddUnit(bugInfantry, {-1, 0}, 2);
    // A marine's 5 against infantry gains 3 from the hill and 3 from the wall on the target's
    // side, making 11. To the west the wall does not count, so 8 remains, and the chopper keeps
    // its plain 6.
    EXPECT_EQ(AddUnit(marine, {0, 0}, 1).GetAttack(east), 11);
    EXPECT_EQ(AddUnit(marine, {0, 0}, 1).GetAttack(west), 8);
    EXPECT_EQ(AddUnit(chopper, {0, 0}, 1).GetAttack(east), 6);
}

TEST_F(UnitCombat, DefenceIsACoinForEachPointOfArmourCoverAndWall) {
    Cell(0, 0).SetForest(0);
    Cell(0, 0).SetWall(WallSide::NorthWest);
    // Averages 2000 rolls against an attacker at the given point. With eight even coins the
    // standard error is about 0.03, so the tolerance of 0.15 leaves wide room for chance.
    const auto meanRoll = [&](UnitId id, HexPoint from) {
        const UnitCharacter& unit = AddUnit(id, {0, 0}, 1);
        int sum = 0;
        for (int i = 0; i < 2000; ++i) sum += unit.GetDefendingBonus(from);
        return sum / 2000.;
    };
    // Tank defence 4 and forest 1 give five coins, a mean of 2.5. An attacker across the wall adds
    // three more, so eight coins average 4.
    EXPECT_NEAR(meanRoll(tank, {1, 0}), 2.5, 0.15);
    EXPECT_NEAR(meanRoll(tank, {-1, 1}), 4, 0.15);
    EXPECT_NEAR(meanRoll(tank, {3, 0}), 4, 0.15);  // this wall also counts against all distant fire
    // Only the chopper's own single point of defence counts, as neither forest nor wall helps an
    // aircraft.
    EXPECT_NEAR(meanRoll(chopper, {-1, 1}), 0.5, 0.15);
}

TEST_F(UnitCombat, AKillIsCountedRewardedAndReportedByRadio) {
    UnitCharacter& killer = AddUnit(tank, {0, 0}, 1);
    generator.selection.SelectThisUnit(killer);
    ASSERT_TRUE(Attack(killer, AddDying(bugInfantry, {1, 0}, 2)));
    // One kill is enough for the first veterancy level.
    EXPECT_THAT((std::array{slots[0].kills, slots[1].losses, killer.veterancyLevel, host.victories}), testing::Each(1));
    EXPECT_NEAR(SecondsUntil([&] { return TimesHeard(Sound::RadioTargetDestroyedMaleSounds) > 0; }), 0.75f, 0.04f);
    EXPECT_TRUE(host.kills.empty());  // the statistics count only a human's dead

    ASSERT_TRUE(Attack(AddUnit(bugSpiker, {1, 0}, 2), AddDying(chopper, {2, 0}, 1)));
    // The pair describes the killer and not the victim: bugSpiker is infantry, while the chopper
    // that died is an aircraft.
    EXPECT_THAT(host.kills, ElementsAre(std::pair{Faction::Bug, TypeOfUnit::infantry}));
}

TEST_F(UnitCombat, AMissileIsSpentQuietlyAndItsSurvivorGetsTheKill) {
    // The missile has a range of 0, so it must share its target's cell. bugBigTank has 23 health
    // against an attack of 12 and survives to be credited.
    UnitCharacter &missile = AddUnit(guidedMissile, {0, 0}, 1), &target = AddUnit(bugBigTank, {0, 0}, 2);
    ASSERT_TRUE(Attack(missile, target));
    EXPECT_FALSE(missile.isUnitGroupActive);
    // The missile counts as a loss for its owner and as a kill for the other side, with experience
    // for the target, although the target never fired.
    EXPECT_THAT((std::array{slots[0].losses, slots[1].kills, target.currentxp}), testing::Each(1));
    EXPECT_THAT(EffectsUsed(), ElementsAre(1));
}

TEST_F(UnitCombat, ACruiseMissileCostsFifteenRoundsAndIsNotAnswered) {
    settings.unlimitedAmmunition = false;
    UnitCharacter &ship = AddUnit(cruiser, {0, 0}, 1), &target = AddUnit(marineAT, {1, 0}, 2);
    ship.AttackEnemyWithCruiseMissile(target);
    ASSERT_TRUE(Finish(ship));
    // The missile takes 10 of marineAT's 12 health, where the cruiser's ordinary attack on
    // infantry is 6. The ship stays at its full 20 although the target stands within its own
    // range, and 15 of 30 rounds are left.
    EXPECT_THAT((std::array{target.currentHealth, ship.currentHealth, ship.currentAmmo}), ElementsAre(2, 20, 15));
    EXPECT_THAT(EffectsUsed(), ElementsAre(1, 10));
}

TEST_F(UnitCombat, AnUnseenAttackIsSilentAndLeavesNoCrater) {
    settings.hasFogOfwar = true;
    Seat(3, Faction::Terran);
    // Both sides of this fight belong to players other than 1, who has no unit on the board to see
    // it.
    UnitCharacter &gun = AddUnit(mechArtillery, {0, 0}, 3), &target = AddUnit(bugSpiker, {3, 0}, 2);
    Begin();
    ASSERT_TRUE(Attack(gun, target));
    // Fog hides the blow but must not cancel it. The target's one point of defence is a roll, so
    // the check asks only for some loss from 13.
    EXPECT_LT(target.currentHealth, 13);
    EXPECT_TRUE(audio.played.empty());
    EXPECT_EQ(Cell(3, 0).numberOfHoles, 0);
}

TEST_F(UnitCombat, TwoBlowsInFlightKillTheirVictimOnce) {
    UnitCharacter& victim = AddUnit(bugInfantry, {0, 0}, 2);
    UnitCharacter& slow = AddUnit(mechArtillery, {3, 0}, 1);
    // The first hit takes 7 of the victim's 8 health and stays in flight, so the faster mechWalker
    // makes the kill.
    slow.AttackEnemyUnit(victim);
    ASSERT_TRUE(Attack(AddUnit(mechWalker, {2, 0}, 1), victim));
    RunFrames(2);
    const UnitCharacter& recruit = AddUnit(bugBoat, {-3, 0}, 2);
    // The dead unit's object is used again for the next unit. The shell still in the air therefore
    // holds a reference to a healthy newcomer, which it must neither hurt nor kill nor follow to
    // its cell.
    ASSERT_EQ(&recruit, &victim);
    ASSERT_TRUE(Finish(slow));
    EXPECT_EQ(slots[1].losses, 1);
    EXPECT_EQ(recruit.currentHealth, 24);
    EXPECT_EQ(Cell(0, 0).numberOfHoles, 1);  // the shell lands where it was aimed
    EXPECT_EQ(Cell(-3, 0).numberOfHoles, 0);
}

// The turn may be ended, and the victim healed at its owner's turn start, before the blow has been shown.
TEST_F(UnitCombat, AVictimStruckDeadIsNotHealedBeforeTheBlowLands) {
    UnitCharacter& victim = AddDying(bugInfantry, {0, 0}, 2);
    // The marine's 5 brings 4 health to -1. Were healing by 4 allowed, the unit would stand at 3
    // and escape its death.
    victim.currentHealth = 4;
    UnitCharacter& soldier = AddUnit(marine, {1, 0}, 1);
    soldier.AttackEnemyUnit(victim);
    victim.RestoreHealth(4);
    ASSERT_TRUE(Finish(soldier));
    EXPECT_FALSE(victim.isUnitGroupActive);
    EXPECT_EQ(slots[1].losses, 1);
}

// A turn may be ended while a shell is still in the air: its victim's own turn must not begin with one more shot.
TEST_F(UnitCombat, AUnitStruckDeadFiresNoMoreWhileTheBlowIsShown) {
    UnitCharacter& gun = AddUnit(mechArtillery, {3, 0}, 1);
    UnitCharacter& victim = AddDying(bugInfantry, {0, 0}, 2);
    const UnitCharacter& soldier = AddUnit(marine, {1, 0}, 1);
    gun.AttackEnemyUnit(victim);
    // Health is already gone while the unit still counts as active. The checks below only mean
    // something inside this gap, so both asserts guard it.
    ASSERT_LE(victim.currentHealth, 0);
    ASSERT_TRUE(victim.isUnitGroupActive);
    // Cleared first, so that the later check proves the search itself sets it. Without that the
    // turn would wait on a dead unit.
    victim.canPassToTheNextUnit = false;
    EXPECT_FALSE(victim.SearchForAttackOpportunity());
    EXPECT_TRUE(victim.canPassToTheNextUnit);
    ASSERT_TRUE(Finish(gun));
    EXPECT_EQ(soldier.currentHealth, 10);
    EXPECT_FALSE(victim.isUnitGroupActive);
}

TEST_F(UnitCombat, AnInfectorPlaguesHalfOfTheTerransWhoStrikeBack) {
    // Counts how many of 40 fresh targets end up plagued after being attacked by bugInfector. Each
    // must survive the blow, or it could not strike back.
    const auto plaguedOf40 = [&](UnitId id) {
        int plagued = 0;
        for (int i = 0; i < 40; ++i) {
            UnitCharacter& target = AddUnit(id, {1, 0}, 1);
            EXPECT_TRUE(Attack(AddUnit(bugInfector, {0, 0}, 2), target));
            plagued += target.isPlagued;
        }
        return plagued;
    };
    // Forty even chances have a standard deviation of about 3.2, so a margin of 10 rarely fails by
    // luck. mechArtillery is too close to answer, and bugSpiker answers but is not Terran, so both
    // must give exactly 0.
    EXPECT_NEAR(plaguedOf40(marine), 20, 10);
    EXPECT_EQ(plaguedOf40(mechArtillery), 0);
    EXPECT_EQ(plaguedOf40(bugSpiker), 0);
}

TEST_F(UnitCombat, ACpuUnitShootsAtTheClassItIsMadeFor) {
    UnitCharacter& hunter = AddUnit(marineAT, {0, 0}, 2);
    EXPECT_FALSE(hunter.SearchForAttackOpportunity());
    EXPECT_TRUE(hunter.canPassToTheNextUnit);
    const UnitCharacter& soldier = AddUnit(marine, {1, 0}, 1);
    EXPECT_EQ(hunter.SearchForAttackOpportunity(), &soldier);
    const UnitCharacter& armour = AddUnit(tank, {-1, 0}, 1);
    // Against infantry marineAT has 3 and against heavy armour 9. The repeats make sure the tank
    // is preferred every time and not by chance.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(hunter.SearchForAttackOpportunity(), &armour);
    // The marine stands next to bugRepair, which has no ammunition and no attack against any
    // class.
    EXPECT_FALSE(AddUnit(bugRepair, {0, 1}, 2).SearchForAttackOpportunity());
}

TEST(UnitDeath, ShowsByVictimAndKiller) {
    // The killer matters as well as the victim: a marine killed by bugInfantry shows two effects,
    // but one killed by bugSubAPC shows a third. bugInfector leaves no crater although it shares
    // its class with bugArtillery, which does.
    const struct {
        UnitId victim, killer;
        std::vector<int> effects;
        int craters;
    } kCases[] = {{marine, bugInfantry, {11, 20}, 0},
                  {marine, bugSubAPC, {11, 20, 23}, 0},
                  {marineAT, bugFlyier, {11, 20, 24}, 0},
                  {mechSAM, bugInfantry, {6, 25}, 1},
                  {tank, bugSpiker, {6, 26}, 1},
                  {terranAPC, tank, {6, 27}, 1},
                  {bomber, bugSpiker, {7, 28}, 0},
                  {chopper, marine, {7, 29}, 0},
                  {cruiser, bugBoat, {}, 0},
                  {bugSpiker, marine, {14, 18}, 0},
                  {bugRepair, marineAT, {14, 18, 30}, 0},
                  {bugSubAPC, tank, {14, 18, 31}, 1},
                  {bugArtillery, cruiser, {14, 18, 32}, 1},
                  {bugBigTank, bomber, {14, 18, 33}, 1},
                  {bugInfector, bugBoat, {14, 18, 34}, 0},
                  {bugFlyier, mechSAM, {7, 35}, 0},
                  {bugBoat, cruiser, {14, 18}, 0},
                  {bugAntiInfantry, terranAPC, {14, 18}, 1}};
    for (const auto& [id, killer, effects, craters] : kCases) {
        SCOPED_TRACE(FindUnitType(id)->key);
        // A new match for each row keeps effects and craters from one death out of the next.
        ObservedMatch match(2);
        UnitCharacter& victim = match.AddUnit(id, {0, 0}, 2);
        victim.currentHealth = 0;
        // The death is triggered directly with health set to 0, so no damage roll or answering
        // shot adds effects of its own. The killer is passed only to choose what is shown.
        victim.CheckForDeathEffect(&match.AddUnit(killer, {1, 0}, 1), false, false);
        victim.RefreshAfterBattle();
        EXPECT_THAT(match.EffectsUsed(), ElementsAreArray(effects));
        EXPECT_EQ(match.Cell(0, 0).numberOfHoles, craters);
        // Terran infantry hold canSpawn back for 0.8 seconds, and the other types set it at once.
        EXPECT_NEAR(match.SecondsUntil([&] { return victim.canSpawn; }), victim.IsTerranInfantry() ? 0.8f : 0, 0.02f);
    }
}

TEST(FixedHits, BlowAUnitApartWhetherItLivesOrDiesAndCostOnlyItsOwner) {
    const struct {
        UnitId victim;
        int damage;
        bool isShell;
        // Survivors show at most the single effect of the hit, and the dying show those of their
        // death before it. Damage ignores defence: 18 kills a tank of 18 health despite its
        // defence of 4.
        std::vector<int> effects;
    } kCases[] = {{mechWalker, 5, true, {25}}, {marine, 10, true, {11, 20, 23}}, {marineAT, 20, false, {11, 20, 24}},
                  {bugSpiker, 5, false, {30}}, {bugBoat, 5, true, {}},           {tank, 18, true, {6, 26}}};
    for (const auto& [id, damage, isShell, effects] : kCases) {
        SCOPED_TRACE(FindUnitType(id)->key);
        ObservedMatch match(2);
        UnitCharacter& victim = match.AddUnit(id, {0, 0}, 2);
        victim.GetHitByValue(damage, isShell, !isShell);
        EXPECT_THAT(match.EffectsUsed(), ElementsAreArray(effects));
        EXPECT_THAT((std::array{match.slots[0].kills, match.slots[1].losses}),
                    ElementsAre(0, victim.isUnitGroupActive ? 0 : 1));
    }
}

TEST_F(UnitCombat, PassengersDieWithTheirTransportUncounted) {
    UnitCharacter &apc = AddUnit(terranAPC, {0, 0}, 1), &passenger = AddUnit(marine, {1, 0}, 1);
    passenger.EnterThisGroundTransport({0, 0});
    ASSERT_TRUE(Finish(passenger));
    // 16 exceeds the transport's 14 health. The single loss is the transport's, and no kill is
    // credited because a fixed hit has no attacker.
    apc.GetHitByValue(16, true, false);
    EXPECT_FALSE(passenger.isUnitGroupActive);
    EXPECT_THAT((std::array{slots[0].losses, slots[1].kills, host.defeats}), ElementsAre(1, 0, 1));
    EXPECT_EQ(TimesHeard(Sound::RadioInfantryDeathSounds), 1);
}

TEST_F(UnitCombat, ANeutralUnitIsShownHitAndKilledAtNobodysCost) {
    UnitCharacter& stray = AddUnit(marine, {1, 0}, 0);
    stray.SetMovingSounds(false);
    // Neither sound call may look for a slot belonging to owner 0.
    stray.SetCaptureSounds();
    EXPECT_TRUE(audio.played.empty());
    // The marine drops to 5 and its answer kills the attacker, which is player 1's first entry in
    // the tally. The fixed hit then finishes the marine without credit.
    ASSERT_TRUE(Attack(AddDying(bugInfantry, {0, 0}, 1), stray));
    stray.GetHitByValue(10, true, false);
    ASSERT_TRUE(Attack(AddUnit(tank, {0, 0}, 1), AddDying(marine, {0, 1}, 0)));
    EXPECT_FALSE(stray.isUnitGroupActive);
    // Player 1 has one loss, the bug, and one kill, the second marine, which makes 2. The others
    // must have nothing.
    for (const PlayerInfo& player : slots) EXPECT_EQ(player.kills + player.losses, &player == &slots[0] ? 2 : 0);
}

}  // namespace
