/*
 * Checks the timing, sounds and visible traces of attacks, effects and special arrivals by running
 * a real match frame by frame. A table gives the expected course of each attack, and one test
 * plays every row on a board of its own. The other tests share a fixture that is itself a match,
 * so they place units directly and measure how long something takes. Times are in game seconds and
 * run on from one measurement to the next within a test.
 */
#include "platform/render/text_mesh.h"
#include "support/observed_match.h"
#include "units/effects/number_popups.h"

namespace {

using enum UnitId;
using enum Sound;
using testing::ElementsAreArray;

constexpr float kSlack = 0.04f;  // two frames

// One attack as it should run. Sound times count from the start of the attack and stand in the
// order of playing; effects are listed by their number in Effect.
struct Show {
    UnitId attacker, target;
    // Until the attacker reports that its animations have finished, which may be before its
    // effects have faded.
    float seconds;
    std::vector<std::pair<float, Sound>> sounds;
    std::vector<int> effects;
    // Expected both as holes in the target's cell and as the state of the city that stands there.
    int craters = 0;
};

// At a distance of two cells.
const Show kShows[] = {
    {marine, tank, 0.2f, {{0.2f, SmallArmsFireSound1}}, {0}},
    {marineAT, tank, 0.4f, {{0.15f, BazookaFireSound}, {0.4f, ExplosionsGenericSounds}}, {1}},
    {terranAPC, tank, 0, {{0, APC_FiringSound}}, {0}},
    {mechWalker, tank, 0, {{0, Mech_FiringSound}}, {0}},
    {mechArtillery, tank, 0.8f, {{0, MLRS_FiringSound}, {0.8f, MLRS_ExplosionsSound}}, {12}, 1},
    {mechSAM, tank, 0.33f, {{0, AAV_FiringSound}, {0.33f, ExplosionsGenericSounds}}, {1, 8}},
    {mechSAM, chopper, 0.33f, {{0, AAV_FiringSound}, {0.33f, AircraftExplosionSound}}, {1, 8}},
    {tank, tank, 0.15f, {{0, Tank_FiringSound}, {0.15f, Tank_ExplosionSounds}}, {1}},
    {chopper, tank, 0.3f, {{0, Chopper_FiringSound}, {0.3f, Chopper_ExplosionsSound}}, {4}},
    {bomber, tank, 0.25f, {{0.25f, Bomber_ExplosionsSound}}, {3}, 1},
    {cruiser, chopper, 0.3f, {{0, AAV_FiringSound}, {0.3f, AircraftExplosionSound}}, {1, 9}},
    {cruiser, bugBoat, 0.9f, {{0, CruiseGunsSound}, {0.9f, MLRS_ExplosionsSound}}, {12}, 1},
    {guidedMissile, tank, 0, {{0, ExplosionsGenericSounds}}, {1}},
    {bugInfantry, tank, 0.2f, {{0.2f, bug_attack_infantrySounds}}, {13}},
    {bugRepair, tank, 0, {}, {}},
    {bugSubAPC, tank, 0.2f, {{0.2f, bug_subAPC_tunnel_sound}}, {13}},
    {bugAntiInfantry, tank, 0.2f, {{0.2f, bug_attack_AntiInfantrySounds}}, {13}},
    {bugArtillery, tank, 0.8f, {{0, bug_artilleryFiring_sound}, {0.8f, bug_artilleryExplosion_sound}}, {15}, 1},
    {bugArtillery, chopper, 0.8f, {{0, bug_artilleryFiring_sound}, {0.8f, bug_artilleryAirExplosion_sound}}, {15}},
    {bugBigTank, tank, 0.2f, {{0.2f, bug_attack_BigTankSounds}}, {13}},
    {bugFlyier, tank, 0.8f, {{0, bug_fly_attack_sound}}, {19}},
    {bugBoat,
     tank,
     1.65f,
     {{0, bug_boat_prepare_sound}, {1.2f, bug_boat_attack_sound}, {1.65f, Tank_ExplosionSounds}},
     {16, 17}},
    {bugSpiker, tank, 0.45f, {{0, bug_spiker_attack}}, {21}},
    {bugInfector, tank, 0.65f, {{0, bug_infector_attackSounds}}, {22}},
};

TEST(Choreography, EveryTypeEndsOnTimeWithItsSoundsEffectsAndCraters) {
    for (const Show& show : kShows) {
        SCOPED_TRACE(FindUnitType(show.attacker)->key);
        // A new match for each row, so sounds, effects and craters of the row before do not count.
        ObservedMatch match(3);
        UnitCharacter& attacker = match.AddUnit(show.attacker, {0, 0}, 1);
        // The neutral city shares the target's cell, so that a crater has a place to damage.
        const Location& city = match.AddLocation(LocationKind::TerranCity, {2, 0}, 0);
        // Starts the animations directly, without a click or a menu.
        attacker.SetAttackAnimations(match.AddUnit(show.target, {2, 0}, 2));
        match.RunFrames(1);

        std::vector<float> times;
        int frame = 0;
        const float seconds = match.SecondsUntil([&] {
            // Only the new entries get the present time; earlier ones keep theirs. The frame count
            // goes up on every call, sound or no sound, so a sound first seen on the third call is
            // put at 2/60 second. Those already played at the first call get 0.
            times.resize(match.audio.played.size(), static_cast<float>(frame++) * match.kFrameTime);
            return attacker.hasFinishedAttackAnimations;
        });
        EXPECT_NEAR(seconds, show.seconds, kSlack);
        // Stops the test here, since the loop below uses the same index for both lists.
        ASSERT_EQ(times.size(), show.sounds.size());
        for (size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(times[i], show.sounds[i].first, kSlack);
            EXPECT_TRUE(match.IsClipOf(show.sounds[i].second, match.audio.played[i].path));
        }
        EXPECT_THAT(match.EffectsUsed(), ElementsAreArray(show.effects));
        EXPECT_EQ(match.Cell(2, 0).numberOfHoles, show.craters);
        EXPECT_EQ(city.locationState, show.craters);

        // Long enough for what the attack left behind to end. Then the whole pool of each effect
        // must be at rest, not just the object that was used.
        match.RunSeconds(10);
        for (const int effect : show.effects) {
            for (const SceneObject* object : match.generator.effects.Pool(static_cast<Effect>(effect)))
                EXPECT_FALSE(object->IsActiveSelf()) << object->name;
        }
    }
}

// Each test gets a fresh instance, and with it a fresh board.
struct UnitEffects : testing::Test, ObservedMatch {
    // Counts from the moment of the call, so it has to be called right after the effect starts.
    float Lifetime(const SceneObject& object) {
        return SecondsUntil([&] { return !object.IsActiveSelf(); });
    }
};

// Goes through all effects by number, so a new one is covered as soon as it stands before Count.
TEST_F(UnitEffects, EveryOneHasALookAndEndsByItselfEachTime) {
    // Seconds by effect number. Effects not listed need only last between 0.1 and 15 seconds.
    const std::map<int, float> kFixedTimes{{11, 9}, {14, 9}, {20, 1.05f}, {36, 7}, {37, 0.9f}, {38, 3.25f}, {39, 9}};
    for (int number = 0; number < static_cast<int>(Effect::Count); ++number) {
        const auto effect = static_cast<Effect>(number);
        SCOPED_TRACE(LookOf(effect));
        EXPECT_TRUE(TestContent().looks.All().contains(LookOf(effect)));
        if (Holds(std::array{8, 9, 10, 16, 21}, number)) continue;  // projectiles end when they arrive
        const float first = Lifetime(generator.effects.PlayEffect({0, 0}, effect));
        EXPECT_THAT(first, testing::AllOf(testing::Gt(0.1f), testing::Lt(15)));
        // The first run has ended by now. A second run of the same length shows that nothing left
        // over from the first shortens or prolongs it.
        EXPECT_NEAR(Lifetime(generator.effects.PlayEffect({0, 0}, effect)), first, kSlack);
        if (kFixedTimes.contains(number)) {
            EXPECT_NEAR(first, kFixedTimes.at(number), kSlack);
        }
    }
}

// Puts every type through selection, capture, smoke, low health and plague, so that their looks
// are asked for. The content then names those it could not find, and each becomes a failure of its
// own.
TEST_F(UnitEffects, EveryTypeAndEveryMarkOnAUnitHasItsLook) {
    for (const UnitType& type : kUnitTypes) {
        UnitCharacter& unit = AddUnit(type.id, {0, 0}, 1);
        unit.SetUnitSprites(false);
        unit.SelectUnit();
        unit.SetToCaptureLocation();
        unit.SetSmoke();
        unit.currentHealth = 1;
        unit.SetPlague(2);
    }
    for (const std::string& name : TestContent().looks.Missing()) ADD_FAILURE() << name;
}

// An aircraft that stayed high above a hidden enemy would tell the player that something is there.
TEST_F(UnitEffects, AnAircraftClimbsOverAUnitButDoesNotGiveAwayAHiddenOne) {
    UnitCharacter& aircraft = AddUnit(chopper, {0, 0}, 1);
    UnitCharacter& below = AddUnit(bugBigTank, {0, 0}, 2);
    RunSeconds(1);
    EXPECT_GT(aircraft.altitude.Climb(), 30);
    EXPECT_EQ(below.altitude.Climb(), 0);
    below.HideCharacter();
    // Time for the aircraft to sink all the way back, since the climb must be exactly 0 and not
    // merely lower.
    RunSeconds(4);
    EXPECT_EQ(aircraft.altitude.Climb(), 0);
}

TEST_F(UnitEffects, NumbersRiseFromTheUnitAndGo) {
    UnitCharacter& unit = AddUnit(tank, {0, 0}, 1);
    // Both popups are fetched before the hit and the healing, which are then expected to use these
    // same objects.
    TextOnCharacterScript& hit = generator.effects.ReturnHitValueEffect();
    HealScript& heal = generator.effects.ReturnHealValueEffect();
    unit.GetHitByValue(2, false, false);
    EXPECT_EQ(hit.text.Text(), "2");
    EXPECT_NEAR(Lifetime(hit.object), 2, kSlack);
    // Read after the popup has gone, so this is the height at which its rise ended.
    EXPECT_NEAR(hit.object.Position().y, 140, 1);

    unit.RestoreHealth(4);
    EXPECT_EQ(unit.currentHealth, 18);
    EXPECT_EQ(heal.text.Text(), "4");
    EXPECT_NEAR(Lifetime(heal.object), 2.3f, kSlack);
}

// The second wait starts where the first one ended: 0.3 seconds to the sound and 2.7 more to the
// landing make three.
TEST_F(UnitEffects, APodLandsAVeteranAfterThreeSeconds) {
    generator.abilities.SetDropod(1, marine, {1, 1});
    EXPECT_NEAR(SecondsUntil([&] { return TimesHeard(dropod_sound) > 0; }), 0.3f, kSlack);
    EXPECT_NEAR(SecondsUntil([&] { return generator.units.HasAnyUnitHere({1, 1}); }), 2.7f, kSlack);
    // Throws when the list is empty, so a pod that brought nobody ends the test here instead of
    // reading past the list.
    const UnitCharacter& trooper = *generator.listOfUnitsCharacters.at(0);
    EXPECT_EQ(trooper.currentHealth, 14);
    EXPECT_EQ(trooper.NumberOfMoves, 4);
    // The trooper can be given orders in the turn in which it lands.
    EXPECT_TRUE(trooper.canAction);
}

TEST_F(UnitEffects, ASwarmComesOutOneByOneAndSpreads) {
    // A reference to the live list, so the conditions below see each unit as it appears.
    const UnitList& units = generator.listOfUnitsCharacters;
    generator.abilities.SetMultiPurposeSwarmDelivery({0, 0}, {{1, 0}, {0, 1}, {-1, 0}}, 1);
    EXPECT_NEAR(SecondsUntil([&] { return units.size() == 1; }), 1, kSlack);
    // Counted from the first unit, so all three are out 1.25 seconds after the order.
    EXPECT_NEAR(SecondsUntil([&] { return units.size() == 3; }), 0.25f, kSlack);
    // Gives the three time to walk from the common cell to their own.
    RunSeconds(3);
    // The list keeps the order in which they came out.
    EXPECT_THAT((std::array{units[0]->UNIT_ID, units[1]->UNIT_ID, units[2]->UNIT_ID}),
                testing::ElementsAre(bugSpiker, bugAntiInfantry, bugInfector));
    // Asks only that each cell is taken, not by which of the three.
    for (const HexPoint point : {HexPoint{1, 0}, {0, 1}, {-1, 0}}) EXPECT_TRUE(generator.units.HasAnyUnitHere(point));
    EXPECT_EQ(TimesHeard(bug_subAPC_tunnel_sound), 2);
}

}  // namespace
