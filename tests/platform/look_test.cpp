/*
 * Plays small looks, written as JSON, over simulated time and checks what the scene then holds.
 * The fixture writes the files to a scratch folder, loads them through the asset, sprite and look
 * libraries and instantiates a look under the scene's root. RunSeconds or RunFrames then moves
 * time on, and a test reads positions, states, activity or particle counts. The last test loads
 * the delivered content instead and asks which names could not be found.
 */
#include <gmock/gmock.h>

#include "platform/render/animator.h"
#include "platform/render/particles.h"
#include "platform/render/sprite_renderer.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The numbers let a test work out its expectations by hand: Body climbs 60 in a second, so half a
// second puts it at 30. Sparks have a particle life of 9 but an effect lifetime of 0.5, so it is
// the effect that ends first.
constexpr const char* kLooks = R"({
"Walker": {
  "children": [{"name": "Body", "sprite": {"name": "set/a"}}],
  "animator": {"start": "stand", "states": {
    "stand": {"length": 1, "loop": true, "tracks": [{"target": "Body", "property": "y", "keys": [[0, 0], [1, 60]]}]},
    "attack": {"length": 0.5, "next": "stand", "tracks": [
      {"target": "Body", "property": "sprite", "keys": [[0, "set/a"], [0.25, "set/b"]]}]},
    "fall": {"length": 0.5, "tracks": [{"property": "rotation", "keys": [[0, 0], [0.5, 90]]}]}}}},
"Sparks": {"lifetime": 0.5, "particles": {"sprites": ["set/a"], "burst": 5, "delay": 0.1, "life": 9}},
"Blast": {"lifetime": 1, "children": [
  {"name": "Early", "use": "Sparks"},
  {"name": "Optional", "use": "Sparks", "lifetime": 9, "active": false}]},
"Smoke": {"particles": {"sprites": ["set/a"], "rate": 10, "loop": true, "life": 1}},
"Debris": {"particles": {"sprites": ["set/a"], "burst": 1, "life": 9, "size": 2,
                         "direction": 0, "speed": 40, "gravity": [0, -200], "floor": -25}},
"Broken": {"children": [{"use": "Nowhere"}, {"sprite": {"name": "set/lost"}}]}
})";

struct TestLooks : ScratchFolder {
    TestLooks() {
        const std::string entry = R"({"size": [2, 2], "pivot": [1, 1], "density": 1})";
        Put("sprites/atlases.json", R"({"atlas": ["set"]})");
        Put("sprites/set.json", "{\"a\": " + entry + ", \"b\": " + entry + "}");
        Put("looks/index.json", R"({"layers": ["only"], "defaultLayer": "only", "files": ["test"]})");
        Put("looks/test.json", kLooks);
    }
};

// The library comes first so that it outlives the scene's objects.
struct TestLibrary {
    // Members are built from top to bottom: the folder has written its files before assets is
    // given the path, and each library refers to ones above it.
    TestLooks folder;
    Assets assets{folder.path};
    SpriteLibrary sprites{assets};
    LookLibrary looks{assets, sprites};
};

struct LookTest : testing::Test, TestLibrary, TestPlatform {
    SceneObject& Show(std::string_view name) {
        SceneObject& object = looks.Instantiate(name, scene.Root());
        object.SetActive(true);
        return object;
    }

    // Gives the world position of the one particle in view. An item's frame maps the unit square
    // onto the screen, so its origin plus the direction of (0.5, 0.5) is the picture's middle
    // whatever its size or rotation. With more than one item the size check fails.
    Vec2 OnlyParticlePosition() {
        DrawList list;
        scene.Draw(list);
        EXPECT_EQ(list.Size(), 1u);
        Vec2 middle;
        list.ForEachBackToFront([&](const DrawList::Item& item) {
            middle = item.frame.origin + item.frame.Direction({0.5f, 0.5f});
        });
        return scene.camera.ScreenToWorld(middle);
    }
};

// The object must carry a ParticleEmitter itself, because the pointer is used unchecked.
size_t Particles(const SceneObject& object) { return object.Get<ParticleEmitter>()->ParticleCount(); }

TEST_F(LookTest, TheStartingStateLoops) {
    const SceneObject& body = *Show("Walker").Find("Body");
    RunSeconds(0.5f);
    EXPECT_NEAR(body.LocalPosition().y, 30, 1);
    RunSeconds(0.75f);
    // 1.25 seconds in all is a quarter of the second round: 0.25 * 60 = 15.
    EXPECT_NEAR(body.LocalPosition().y, 15, 1);
}

TEST_F(LookTest, ALoopOutOfViewStandsStillAndCatchesUpWhenItComesBack) {
    SceneObject& walker = Show("Walker");
    Animator& animator = *walker.Get<Animator>();
    const SceneObject& body = *walker.Find("Body");
    animator.SleepOutOfView(10);
    // 20 past the edge of the view is more than the 10 that the animator is told to reach.
    walker.SetLocalPosition({scene.camera.View().max.x + 20, 0});
    RunSeconds(0.25f);
    EXPECT_TRUE(animator.IsAsleep());
    const float still = body.LocalPosition().y;
    RunSeconds(0.25f);
    EXPECT_EQ(body.LocalPosition().y, still);

    scene.camera.position.x += 40;  // within reach, though not yet in view
    RunFrames(1);
    EXPECT_FALSE(animator.IsAsleep());
    // The clock ran on during the sleep: two quarters of a second make 0.5, hence 30, and not the
    // height at which Body stood still.
    EXPECT_NEAR(body.LocalPosition().y, 30, 1);
    RunSeconds(0.75f);
    EXPECT_NEAR(body.LocalPosition().y, 15, 1);

    // An attack plays to its end wherever it is.
    scene.camera.position.x -= 40;
    animator.Play("attack");
    RunSeconds(0.6f);
    EXPECT_EQ(animator.CurrentState(), "stand");
}

TEST_F(LookTest, AStateGoesOnToItsNextOrHoldsItsLastPose) {
    SceneObject& walker = Show("Walker");
    Animator& animator = *walker.Get<Animator>();
    const SpriteRenderer& body = *walker.Find("Body")->Get<SpriteRenderer>();

    animator.Play("attack");
    RunSeconds(0.2f);
    // The sprite changes at 0.25, so 0.2 still shows the first, 0.4 the second, and 0.6 is past
    // the state's length of 0.5.
    EXPECT_EQ(body.sprite->name, "set/a");
    RunSeconds(0.2f);
    EXPECT_EQ(body.sprite->name, "set/b");
    EXPECT_EQ(animator.CurrentState(), "attack");
    RunSeconds(0.2f);
    EXPECT_EQ(animator.CurrentState(), "stand");

    animator.Play("fall");
    // An unknown name must leave the running state alone. As "fall" has no next state, it stays
    // current after its half second, at its last key of 90.
    animator.Play("no such state");
    RunSeconds(1.2f);
    EXPECT_EQ(animator.CurrentState(), "fall");
    EXPECT_EQ(walker.Rotation(), 90);
}

TEST_F(LookTest, APooledEffectEndsByItselfAndPlaysWholeEveryTime) {
    SceneObject& blast = looks.Instantiate("Blast", scene.Root());
    SceneObject &early = *blast.Find("Early"), &optional = *blast.Find("Optional");
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        blast.SetActive(true);
        // Using the effect again must also undo what the last use changed: Optional was switched
        // on and has to start switched off.
        EXPECT_FALSE(optional.IsActiveSelf());
        optional.SetActive(true);
        RunSeconds(0.05f);
        // The burst waits for 0.1 seconds. In the second round this also shows that no particles
        // are left from the first, though their life of 9 is far from over.
        EXPECT_EQ(Particles(early), 0u);
        RunSeconds(0.35f);
        EXPECT_EQ(Particles(early), 5u);
        RunSeconds(0.5f);
        EXPECT_FALSE(early.IsActiveSelf());
        // Its own lifetime of 9 replaces the 0.5 of Sparks, so at 0.9 seconds only Early has
        // ended. Blast takes Optional out of view with it after 1.
        EXPECT_TRUE(optional.IsActiveInHierarchy());
        RunSeconds(0.2f);
        EXPECT_FALSE(blast.IsActiveSelf());
    }
}

TEST_F(LookTest, SmokeThatStopsLoopingThinsOutAndCanBeStartedAgain) {
    ParticleEmitter& smoke = *Show("Smoke").Get<ParticleEmitter>();
    RunSeconds(3);
    // 10 a second, each living for one second, settle at 10. Half a second after the supply stops,
    // the older half is gone.
    EXPECT_NEAR(smoke.ParticleCount(), 10, 1);
    smoke.SetLooping(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(smoke.ParticleCount(), 5, 1);
    RunSeconds(1);
    EXPECT_EQ(smoke.ParticleCount(), 0u);
    smoke.SetLooping(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(smoke.ParticleCount(), 5, 1);
}

TEST_F(LookTest, DebrisIsMirroredWithItsObjectAndStaysWhereItLands) {
    SceneObject& debris = Show("Debris");
    debris.SetPosition({100, 50});
    // The mirrored debris flies left from x 100. It falls 25 at a gravity of 200, which takes 0.5
    // seconds, and at speed 40 covers 20 meanwhile: it lands at (80, 25).
    debris.SetScale({-1, 1});
    RunFrames(1);
    // Moved after the burst, the object must not drag along the particle or the floor on which it
    // lands.
    debris.SetPosition({0, 0});
    RunSeconds(2);
    EXPECT_NEAR(OnlyParticlePosition().x, 80, 2);
    EXPECT_NEAR(OnlyParticlePosition().y, 25, 2);
}

TEST_F(LookTest, WhatIsMissingIsNotedAndNeverHoldsUpAPool) {
    const SceneObject& unknown = Show("Unknown");
    RunFrames(2);
    EXPECT_FALSE(unknown.IsActiveSelf());
    // "Nowhere" is noted although no test step instantiates Broken, which is the look that uses
    // it.
    EXPECT_THAT(looks.Missing(), ElementsAre("Nowhere", "Unknown"));
    EXPECT_THAT(sprites.Missing(), ElementsAre("set/lost"));
}

TEST(DeliveredLooks, NameNoMissingSpriteOrLook) {
    // Not the shared content, which remembers what other tests have asked for.
    const Assets assets(HEXBROOD_ASSETS);
    SpriteLibrary sprites(assets);
    const LookLibrary looks(assets, sprites);
    // An empty library would miss nothing either, so a known name first shows that the looks were
    // loaded.
    EXPECT_TRUE(looks.All().contains("Terran_Tank.A"));
    EXPECT_THAT(looks.Missing(), IsEmpty());
    EXPECT_THAT(sprites.Missing(), IsEmpty());
}

}  // namespace
