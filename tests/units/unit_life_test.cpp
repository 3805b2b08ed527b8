// Units from their making to their reuse: the pool, their signs, the plague and the small actions.
#include "common/player_colors.h"
#include "support/observed_match.h"

namespace {

using enum UnitId;
using testing::ElementsAre;

// GoogleTest makes a new fixture for each test, so the match, its settings and its pool start
// afresh every time, and a test may change them without putting them back.
struct UnitLife : testing::Test, ObservedMatch {};

// Kills a decorated marine and a plain tank, then recruits twice for player 2. Commander rank,
// plague and defence mode are set beforehand so that the checks after the reuse can tell a real
// reset from values that were never touched.
TEST_F(UnitLife, TheFirstFreeObjectComesBackAsAWhollyNewUnit) {
    UnitCharacter &first = AddUnit(marine, {0, 0}, 1), &second = AddUnit(tank, {1, 0}, 1);
    first.SetCommander();
    first.SetPlague(2);
    first.isDefenseMode = true;
    const std::string oldId = first.UNIT_ID_INTERNAL;
    // The tank dies before the marine, yet the marine's object is expected back first. A queue of
    // the dead would hand them out the other way round.
    for (UnitCharacter* unit : {&second, &first}) unit->GetHitByValue(99, true, false);
    // Right after the deadly hits the pool must still answer no here. The second that follows
    // gives both objects time to become free.
    EXPECT_FALSE(generator.unitPool.NoActivatedCharacterGroups());
    RunSeconds(1);

    EXPECT_EQ(&generator.unitPool.RecruitUnit(bugBoat, {2, 0}, 2), &first);
    // The object now serves player 2 as a bugBoat, so all that was set on the marine must be gone.
    // A unit just recruited cannot act, and its badges show it as spent.
    EXPECT_FALSE(first.isDefenseMode || first.isCommanderUnit || first.isPlagued || first.canAction);
    EXPECT_TRUE(first.justSpawned && first.IsVisible() && first.badges.isSpent);
    // The unit is visible at once but fades in, and full opacity is looked for only after 0.3
    // seconds.
    RunSeconds(0.3f);
    EXPECT_EQ(first.rig.object.Alpha(), 1);
    EXPECT_THAT((std::array{first.veterancyLevel, first.currentHealth, first.NumberOfMoves}), ElementsAre(0, 24, 0));
    EXPECT_NE(first.UNIT_ID_INTERNAL, oldId);
    // Players count from 1 and the colours from 0, so player 2 has index 1, as with slots[1]
    // below.
    EXPECT_TRUE(first.badges.teamColor == playerPossibleColors[1]);

    // With this flag set for player 2's slot, the same call must give a unit that does not count
    // as just spawned.
    slots[1].isSecondRecruitRound = true;
    EXPECT_EQ(&generator.unitPool.RecruitUnit(bugBoat, {3, 0}, 2), &second);
    EXPECT_FALSE(second.justSpawned);
}

// Follows one limb through death and reuse. At 0.55 seconds after the hit it is gone while the
// body is still partly seen, and 0.3 seconds later the object is free for another player.
TEST_F(UnitLife, AFallenSoldierLosesItsLimbsFirstAndComesBackWhole) {
    UnitCharacter& soldier = AddUnit(marine, {0, 0}, 1);
    // The pointer is kept across the reuse, so the last check looks at the very limb that had
    // faded.
    const SceneObject* limb = soldier.rig.object.Find("Top");
    ASSERT_TRUE(limb);
    RunSeconds(0.3f);  // it has faded in
    soldier.GetHitByValue(99, true, false);
    RunSeconds(0.55f);
    EXPECT_EQ(limb->Alpha(), 0);
    EXPECT_GT(soldier.rig.object.Alpha(), 0);
    RunSeconds(0.3f);
    // The check has to stop the test when it fails: with another object, the limb would say
    // nothing about the new unit.
    ASSERT_EQ(&AddUnit(marine, {1, 0}, 2), &soldier);
    EXPECT_EQ(limb->Alpha(), 1);
}

// Player 2's marine comes first and must stay silent. Of the two spawns only one sound is
// expected, about 0.2 seconds later, and it is the bug one although the unit is a marine, because
// the sound goes by the chosen faction.
TEST_F(UnitLife, OnlyThePlayersOwnReinforcementsAreAnnounced) {
    settings.factionSelection = Faction::Bug;
    generator.unitPool.SpawnUnitReady(marine, {0, 0}, 2);
    generator.unitPool.SpawnUnitReady(marine, {1, 0}, 1);
    EXPECT_NEAR(SecondsUntil([&] { return !audio.played.empty(); }), 0.2f, 0.02f);
    EXPECT_EQ(TimesHeard(Sound::Radio_BugReinforcementsArrivedSound), 1);
    // In the fixture's usual game an arrival leaves the camera alone. With the campaign mission
    // chosen below, the same call also gives the camera a target.
    EXPECT_FALSE(host.cameraTarget);

    settings.currentTypeOfGame = GameMode::Campaign;
    settings.indexOfMissionSelected = 9;
    generator.unitPool.SpawnUnitReady(marine, {2, 0}, 1);
    EXPECT_EQ(host.cameraTarget, (Vec2{256, 20}));
}

TEST_F(UnitLife, ANeutralUnitOfTheMapShowsItsHealth) {
    generator.mapFile.SetUnitsFromTheString("0;7;0");
    Begin();
    // The map's units are in play only after Begin, so the list cannot be read sooner.
    const UnitBadges& badges = generator.listOfUnitsCharacters[0]->badges;
    EXPECT_TRUE(badges.HealthDisplay.shown && badges.isAirborne && !badges.MovesDisplay.shown);
}

TEST_F(UnitLife, FuelIsWarnedOfInTheLastFifth) {
    UnitCharacter& apc = AddUnit(terranAPC, {0, 0}, 1);
    // Sets the fuel, refreshes the signs and names the colour by its green part: yellow has some,
    // red has none. Each call leaves its fuel behind in the APC.
    const auto warningAt = [&](int fuel) -> std::string {
        apc.currentFuel = fuel;
        apc.RefreshActionPointsUI();
        const UnitBadges::Sign& sign = apc.badges.lackOfFuelDisplay;
        return !sign.shown ? "none" : sign.color.g > 0 ? "yellow" : "red";
    };
    // While fuel is unlimited, even an empty tank gives no warning. The same value shows red once
    // the setting is off.
    EXPECT_EQ(warningAt(0), "none");
    settings.unlimitedFuel = false;
    // The values in braces are worked out from left to right, so the APC ends with 0 fuel and the
    // refill below starts from an empty tank. 13 is the last amount without a warning and 12 the
    // first with one.
    EXPECT_THAT((std::array{warningAt(13), warningAt(12), warningAt(0)}), ElementsAre("none", "yellow", "red"));
    // Refilling must take the sign away without another refresh, and it leaves the unit unable to
    // act.
    apc.RefillFuel();
    EXPECT_FALSE(apc.badges.lackOfFuelDisplay.shown || apc.canAction);
}

TEST_F(UnitLife, SizeFollowsTheOptionAndRankTheFactionButNoSoldierRunsOutOfFuel) {
    // The scale is set before the units are made, for they take it on when they are added: option
    // 2 gives 1.2.
    options.unitScale = 2;
    settings.unlimitedFuel = false;
    UnitCharacter &bug = AddUnit(bugSpiker, {0, 0}, 2), &soldier = AddUnit(marine, {1, 0}, 1);
    EXPECT_EQ(bug.rig.object.Scale(), (Vec2{1.2f, 1.2f}));
    bug.SetVeterancyByValue(3);
    // Fuel is limited and the soldier has none, so only its kind can keep the warning away.
    soldier.currentFuel = 0;
    for (UnitCharacter* unit : {&bug, &soldier}) unit->RefreshActionPointsUI();
    const UnitBadges::Sign& rank = bug.badges.VeterancyDisplay;
    EXPECT_TRUE(rank.shown && rank.sprite == platform.content.sprites.Get("badges/rank_bug_3"));
    EXPECT_TRUE(rank.color == kBugRankColor);
    EXPECT_FALSE(soldier.badges.lackOfFuelDisplay.shown);
    options.unitScale = 0;
    // Units already in play do not follow a change of the option until this call, which brings
    // them from 1.2 to 0.8.
    generator.unitPool.SetUnitScaleAccording();
    EXPECT_EQ(soldier.rig.object.Scale(), (Vec2{0.8f, 0.8f}));
}

// Each row names a unit, the health it is left with and the three effects expected. The tank shows
// nothing at 10, smokes at 9 and also burns at 4. The mechSAM shows nothing even at 1, and the
// bugFlyier bleeds at 6 and smokes as well at 3.
TEST_F(UnitLife, WoundsShowByTypeAtAHalfAndAQuarter) {
    constexpr struct {
        UnitId id;
        int health;
        bool smoke, fire, ichor;
    } kCases[] = {{tank, 10, false, false, false},   {tank, 9, true, false, false},
                  {tank, 4, true, true, false},      {chopper, 6, true, false, false},
                  {mechSAM, 1, false, false, false}, {bugFlyier, 6, false, false, true},
                  {bugFlyier, 3, true, false, true}};
    for (const auto& [id, health, smoke, fire, ichor] : kCases) {
        UnitCharacter& u = AddUnit(id, {0, 0}, 1);
        // The hit is the difference between present and wanted health, so the rows need not know
        // what a type starts with.
        u.GetHitByValue(u.currentHealth - health, false, false);
        EXPECT_THAT(
            (std::array{u.DamagedEffect.IsShown(), u.HeavyDamageEffect.IsShown(), u.BugUnitDamageEffect.IsShown()}),
            ElementsAre(smoke, fire, ichor));
    }
}

TEST_F(UnitLife, AnEnemyInTheFogIsNeitherSeenNorHeard) {
    settings.hasFogOfwar = true;
    AddUnit(marine, {-4, 0}, 1);
    Begin();
    UnitCharacter& bug = AddUnit(bugInfantry, {1, 0}, 2);
    // The bug sets out from beyond the marine's sight towards a cell within it. Plague and wound
    // are given before it arrives, so their effects must be remembered while hidden and appear
    // once it is seen.
    bug.MoveNPCTo({-2, 0});
    bug.SetPlague(2);
    bug.GetHitByValue(5, false, false);
    EXPECT_FALSE(bug.IsVisible() || bug.badges.HealthDisplay.shown || bug.plaguedEffect.IsShown() ||
                 bug.BugUnitDamageEffect.IsShown());
    ASSERT_TRUE(Finish(bug));
    EXPECT_TRUE(bug.IsVisible() && bug.badges.HealthDisplay.shown && bug.plaguedEffect.IsShown() &&
                bug.BugUnitDamageEffect.IsShown());
    // The bug ends in plain view, yet its movement sound must not have been played at all.
    EXPECT_EQ(TimesHeard(Sound::bug_movingSopunds), 0);
}

TEST_F(UnitLife, ThePlagueSpreadsToOwnTerransOnTheSurface) {
    UnitCharacter& sick = AddUnit(tank, {0, 0}, 1);
    const UnitCharacter& ship = AddUnit(cruiser, {1, 0}, 1);
    // Each of these fails one condition: the chopper flies, the marine at -1 belongs to player 2,
    // the bugInfantry is no Terran, and the last marine stands two cells from the tank.
    const UnitList spared{&AddUnit(chopper, {0, 1}, 1), &AddUnit(marine, {-1, 0}, 2), &AddUnit(bugInfantry, {0, -1}, 1),
                          &AddUnit(marine, {2, 0}, 1)};
    sick.SetPlague(2);
    // Only the tank's turns are run. The cruiser falls ill but never has a turn of its own, so it
    // cannot pass the plague on to the marine beside it.
    for (int turn = 0; turn < 15; ++turn) sick.ResetActionPoints();
    EXPECT_EQ(sick.currentHealth, 3);
    // The new victim's plague is put down to player 2, who infected the tank, and not to the
    // tank's owner.
    EXPECT_TRUE(ship.isPlagued && ship.playerNumberWhoPutThePlague == 2);
    EXPECT_TRUE(std::ranges::none_of(spared, &UnitCharacter::isPlagued));
}

TEST_F(UnitLife, AUnitThatThePlagueKillsNeitherHealsNorCaptures) {
    AddLocation(LocationKind::BugBase, {5, 0}, 2);
    const Location& city = AddLocation(LocationKind::TerranCity, {-5, 0}, 0);
    UnitCharacter& unit = AddUnit(marine, city.myPoint, 1);
    // Healing, capture and plague all fall due at the same turn's end. With 1 health the plague is
    // deadly, and either of the others would show in the checks if it still ran.
    unit.SetCommander();  // heals wherever it stands
    unit.SetToCaptureLocation();
    unit.SetPlague(2);
    unit.currentHealth = 1;
    ASSERT_TRUE(EndTurn());
    // The city began as 0, so 0 means it was not taken. The death is not counted among the losses
    // either, though the match ends in a defeat.
    EXPECT_THAT((std::array{unit.currentHealth, city.belongToPlayer, slots[0].losses}), testing::Each(0));
    EXPECT_EQ(host.defeats, 1);
}

// The patient goes from 3 to 7. The repair uses up the medic's moves, sounds once and cures the
// medic along with the patient.
TEST_F(UnitLife, ARepairHealsFourAndCuresBoth) {
    UnitCharacter &medic = AddUnit(bugRepair, {0, 0}, 1), &patient = AddUnit(marine, {-1, 1}, 1);
    medic.isPlagued = patient.isPlagued = true;
    patient.currentHealth = 3;
    medic.RepairThisUnit(patient);
    EXPECT_THAT((std::array{patient.currentHealth, medic.NumberOfMoves, TimesHeard(Sound::bug_repair_sound)}),
                ElementsAre(7, 0, 1));
    EXPECT_FALSE(medic.isPlagued || patient.isPlagued);
}

TEST_F(UnitLife, AMineCostsAMoveAndSmokeNoneAndBothRestTwoTurns) {
    UnitCharacter &sapper = AddUnit(marineAT, {0, 0}, 1), &armour = AddUnit(tank, {2, 0}, 1);
    sapper.SetMine();
    armour.SetSmoke();
    // The sapper keeps one move, which it needs to walk off its cell below. The tank keeps all 4,
    // and both have a cooldown of 2.
    EXPECT_THAT(
        (std::array{sapper.NumberOfMoves, sapper.abilityCooldown, armour.NumberOfMoves, armour.abilityCooldown}),
        ElementsAre(1, 2, 4, 2));
    EXPECT_TRUE(Cell(2, 0).hasSmokescreen);
    sapper.MoveTo({-1, 0});
    // Smoke lies on its cell at once, but the mine is there only about 0.2 seconds after the order
    // to leave.
    EXPECT_NEAR(SecondsUntil([&] { return Cell(0, 0).hasMine; }), 0.2f, 0.02f);
    EXPECT_EQ(Cell(0, 0).WhoPutTheMine_BelongToPlayer, 1);
    EXPECT_EQ(TimesHeard(Sound::mineSetSound), 1);
}

}  // namespace
