/*
 * Checks what the commander's abilities cost, where they may land and what they leave on the
 * board, and then how effect objects are reused. A test arms an ability by setting the field,
 * clicks a cell and reads credits, cooldown and armed state; what takes time shows only after
 * RunSeconds or Settle. Because arming is set directly, a click can be tried with too few credits.
 * Table tests build a Fresh board for each row, so that no credits, units or sounds carry over.
 */
#include "rules/rules_fixture.h"

namespace {

struct Commander : RulesTest {
    // Enough for any one ability, the dearest of which costs 1000, so a refusal in these tests has
    // another cause unless the test lowers the sum.
    Commander() { human.currentCredits = 2000; }

    void Use(Ability ability, HexPoint point = {}) {
        abilities.armed = ability;
        Click(point);
    }

    Abilities& abilities = generator.abilities;
};

using EffectPool = RulesTest;

}  // namespace

TEST_F(Commander, PromotionWaitsForAClickOnAnOwnUnit) {
    UnitCharacter &own = AddUnit(marine, {}, 1), &enemy = AddUnit(marine, {3, 0}, 2);
    abilities.isPromoteCommanderMode = true;
    // An empty cell and an enemy are both passed over without a charge, and the mode stays on for
    // the third click.
    Click({1, 0});
    Click(enemy.myPoint);
    EXPECT_EQ(human.currentCredits, 2000);
    Click(own.myPoint);
    EXPECT_TRUE(own.isCommanderUnit);
    // Promotion uses up the click: the mode ends and the unit is not selected as well.
    EXPECT_FALSE(enemy.isCommanderUnit || abilities.isPromoteCommanderMode || selected);
    EXPECT_EQ(human.currentCredits, 1000);
}

TEST_F(Commander, EachAbilityHasItsPriceCooldownAndCargo) {
    using enum Ability;
    const struct {
        Ability ability;
        int price, cooldown;
        std::vector<UnitId> cargo;
    } rows[] = {
        {DropMarine, 400, 3, {marine}},
        {DropATMarine, 600, 4, {marineAT}},
        {OrbitalBombing, 1000, 5, {}},
        {Swarm, 350, 3, {bugInfantry, bugInfantry, bugInfantry, bugInfantry}},
        {MultiPurposeSwarm, 800, 5, {bugSpiker, bugAntiInfantry, bugInfector}},
        {AcidEruption, 950, 5, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(&row - rows);
        Fresh board;
        // The player holds exactly the price, so this also shows that the last credit may be
        // spent: 400 - 400 = 0 for the first row.
        board.human.currentCredits = row.price;
        board.generator.abilities.armed = row.ability;
        board.Click({});
        EXPECT_EQ(board.human.currentCredits, 0);
        EXPECT_EQ(board.human.Cooldown(row.ability), row.cooldown);
        EXPECT_FALSE(board.generator.abilities.HasAnyAbilitySelected());
        // Charge, cooldown and disarming were checked before this, so they must be in place when
        // the click returns. The cargo is counted once everything has come to rest.
        board.Settle();

        std::vector<UnitId> cargo;
        std::set<int> cells;
        for (const UnitCharacter* unit : board.UnitsOf(1)) {
            cargo.push_back(unit->UNIT_ID);
            cells.insert(unit->numberInGrid);
            // Bug units come up on the neighbours of the clicked cell, at distance 1; marines land
            // on the cell itself.
            EXPECT_EQ(HexDistance({}, unit->myPoint), unit->IsBugUnit() ? 1 : 0);
        }
        EXPECT_EQ(cargo, row.cargo);
        // The set drops repeats, so equal sizes mean that no two units share a cell.
        EXPECT_EQ(cells.size(), cargo.size());
    }
}

TEST_F(Commander, AnOccupiedCellLeavesADeliveryArmedButTooLittleRoomDisarmsASwarm) {
    // Three tanks leave three of the six neighbours free: one too few for the four units of Swarm,
    // just enough for the three of MultiPurposeSwarm.
    for (const HexPoint point : Points{{1, 0}, {0, 1}, {-1, 1}}) AddUnit(tank, point, 2);
    // An aircraft above the clicked cell does not hinder a swarm, as the last call shows.
    AddUnit(chopper, {}, 2);
    Use(Ability::DropMarine, {1, 0});
    EXPECT_EQ(abilities.armed, Ability::DropMarine);
    Use(Ability::Swarm);
    EXPECT_FALSE(abilities.armed);
    EXPECT_EQ(human.currentCredits, 2000);
    EXPECT_EQ(human.Cooldown(Ability::Swarm), 0);
    Use(Ability::MultiPurposeSwarm);
    // The second swarm finds its room and is paid for: 2000 - 800 = 1200.
    EXPECT_EQ(human.currentCredits, 1200);
}

TEST_F(Commander, ASwarmWithTooLittleRoomIsCalledOffForNothingBeforeTheCreditsAreAskedFor) {
    const Points neighbours{{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};
    const struct {
        Ability ability;
        size_t free;
    } rows[] = {{Ability::Swarm, 3}, {Ability::MultiPurposeSwarm, 2}};
    // Each row leaves one neighbour fewer than the swarm has units, 3 for 4 and 2 for 3.
    for (const auto& [ability, free] : rows) {
        SCOPED_TRACE(free);
        Fresh board;
        // Starting at free keeps the first cells of the list empty; with 3 the tanks go to indices
        // 3, 4 and 5.
        for (size_t i = free; i < neighbours.size(); ++i) board.AddUnit(tank, neighbours[i], 2);
        // Less than either price, 350 or 800. The silence checked below therefore shows that room
        // is tested first, since missing credits would play the sound.
        board.human.currentCredits = 100;
        board.generator.abilities.armed = ability;
        board.Click({});
        EXPECT_FALSE(board.generator.abilities.armed);
        EXPECT_EQ(board.TimesPlayed(Sound::notAvailableSound), 0);
        EXPECT_EQ(board.human.currentCredits, 100);
        EXPECT_EQ(board.human.Cooldown(ability), 0);
        board.Settle();
        EXPECT_THAT(board.UnitsOf(1), testing::IsEmpty());
    }
}

TEST_F(Commander, CreditsSpentSinceArmingRefuseTheClickAfterTheCellAndKeepTheModeArmed) {
    AddUnit(tank, {1, 0}, 2);
    UnitCharacter& own = AddUnit(marine, {2, 0}, 1);
    // One credit short of the 400 that DropMarine costs.
    human.currentCredits = 399;
    Use(Ability::DropMarine, {1, 0});
    EXPECT_EQ(TimesPlayed(Sound::notAvailableSound), 0) << "an occupied cell is refused first, and quietly";
    // The origin is free, so this click gets past the cell check and is refused for the credits,
    // with the sound.
    Click({});
    Settle();
    EXPECT_EQ(TimesPlayed(Sound::notAvailableSound), 1);
    EXPECT_EQ(abilities.armed, Ability::DropMarine);
    EXPECT_EQ(UnitsOf(1), UnitList{&own});
    human.currentCredits = 400;
    Click({});
    EXPECT_EQ(human.currentCredits, 0);
    EXPECT_FALSE(abilities.armed);

    // Promotion keeps the same order with no credits left: an empty cell is passed over in
    // silence, and the own unit brings the second sound.
    abilities.isPromoteCommanderMode = true;
    Click({3, 0});
    EXPECT_EQ(TimesPlayed(Sound::notAvailableSound), 1);
    Click(own.myPoint);
    EXPECT_EQ(TimesPlayed(Sound::notAvailableSound), 2);
    EXPECT_TRUE(abilities.isPromoteCommanderMode);
    EXPECT_FALSE(own.isCommanderUnit);
    EXPECT_EQ(human.currentCredits, 0);
}

TEST_F(Commander, NineShellsFallOnTheMarkedAreaWithinAboutThreeSeconds) {
    const Points area{{0, 0}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}};
    // Holes are added up over the area because cells can be hit more than once: nine shells on
    // seven cells must repeat somewhere.
    const auto impacts = [&] {
        int craters = 0;
        for (const HexPoint point : area) craters += At(point).numberOfHoles;
        return craters;
    };
    generator.ranges.SetPossibleAbilityTargetsFrom({}, 1);
    EXPECT_EQ(generator.ranges.pointsOfPossibleTargets, area);
    Use(Ability::OrbitalBombing);
    // The range search marked the area beforehand, so this shows that firing clears the mark from
    // the centre.
    EXPECT_EQ(At({}).look.hexPossibleTargetPoint, CellLook::TargetMark::None);
    EXPECT_EQ(TimesPlayed(Sound::orbital_bombing_sound), 1);
    // The clock runs to 1.2 and then to 3.0 seconds: nothing has fallen by the first, eight shells
    // by the second, and the ninth comes after.
    RunSeconds(1.2f);
    EXPECT_EQ(impacts(), 0);
    RunSeconds(1.8f);
    EXPECT_EQ(impacts(), 8);
    Settle();
    EXPECT_EQ(impacts(), 9);
    EXPECT_EQ(TimesPlayed(Sound::ExplosionsGenericSounds), 9);
}

TEST_F(Commander, AcidPlaguesTheCentreFirstAndThenItsNeighboursWhoeverOwnsThem) {
    UnitCharacter &centre = AddUnit(tank, {}, 2), &own = AddUnit(tank, {1, 0}, 1), &far = AddUnit(tank, {2, 0}, 2);
    Use(Ability::AcidEruption);
    // At 0.2 seconds the acid has reached only the centre, at 0.4 the neighbour too.
    RunSeconds(0.2f);
    EXPECT_TRUE(centre.isPlagued);
    EXPECT_FALSE(own.isPlagued);
    RunSeconds(0.2f);
    EXPECT_TRUE(own.isPlagued);
    // Both tanks within one cell drop from 18 to 8, the player's own included; the one two cells
    // away keeps its 18.
    EXPECT_EQ((std::array{centre.currentHealth, own.currentHealth, far.currentHealth}), (std::array{8, 8, 18}));
    // The acid appears on all seven cells, but the hit sound plays only for the two that hold a
    // unit.
    EXPECT_EQ(TimesPlayed(Sound::acid_eruption_appearSounds), 7);
    EXPECT_EQ(TimesPlayed(Sound::acid_eruption_hit_sounds), 2);
}

TEST_F(Commander, ShellsAndAcidHitTheSurfaceEvenAboveABurrowedUnit) {
    // One cell holds three units at three heights: burrowed, flying and on the surface.
    UnitCharacter &below = AddUnit(bugSubAPC, {}, 2), &above = AddUnit(bugFlyier, {}, 2);
    UnitCharacter& surface = AddUnit(bugBigTank, {}, 2);
    below.isUnderground = true;
    abilities.OrbitalExplosiveRoundExplodeHere(1, {});
    EXPECT_EQ(surface.currentHealth, 23 - 14);
    // The shell left the surface unit 9 health, and the acid takes the rest. The other two keep
    // their 12 through both.
    abilities.AcidEruptionExplodeHere(1, {});
    EXPECT_FALSE(surface.isUnitGroupActive);
    EXPECT_EQ(below.currentHealth, 12);
    EXPECT_EQ(above.currentHealth, 12);
}

TEST_F(EffectPool, GrowsOnlyWhileAllItsObjectsAreBusy) {
    EffectPools& effects = generator.effects;
    SceneObject& first = effects.PlayEffect({}, Effect::AT_Explosion);
    // The first object is still playing, so the pool has to add a second.
    EXPECT_NE(&effects.PlayEffect({}, Effect::AT_Explosion), &first);
    Settle();
    EXPECT_EQ(&effects.ReturnOrCreateEffect({2, 0}, Effect::AT_Explosion), &first);
    // ReturnOrCreateEffect hands the object out placed but inactive.
    EXPECT_FALSE(first.IsActiveSelf());
    EXPECT_EQ(first.Position(), (At({2, 0}).Position() + Vec2{0, 30}));
    // The third request was met from the two objects already there.
    EXPECT_EQ(effects.Pool(Effect::AT_Explosion).size(), 2u);
}

TEST_F(EffectPool, AReusedEffectIsPlacedAndTurnedByItsRowWhateverItsLastFlightLeft) {
    EffectPools& effects = generator.effects;
    for (const auto& [effect, height, turn] : {std::tuple{Effect::CruiseMissile, 20, 90},
                                               {Effect::Missile_AA, 50, 0},
                                               {Effect::BomberExplosion, 80, 0},
                                               {Effect::TankExplosion, 60, 0}}) {
        SceneObject& first = effects.PlayEffect({}, effect);
        // Stands for a turn left over from a flight. Switching the object off then makes it free,
        // so the next request must return this one with the angle from the table.
        first.SetRotation(33);
        first.SetActive(false);
        SceneObject& again = effects.ReturnOrCreateEffect({2, 0}, effect);
        EXPECT_EQ(&again, &first) << LookOf(effect);
        EXPECT_FALSE(again.IsActiveSelf());
        EXPECT_EQ(again.Position(), (At({2, 0}).Position() + Vec2{0, static_cast<float>(height)})) << LookOf(effect);
        EXPECT_EQ(again.Rotation(), turn) << LookOf(effect);
    }
}
