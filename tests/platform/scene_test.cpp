/*
 * Drives a scene frame by frame and compares what its components, routines and tweens did with an
 * expected order or position. Witness components and NoteAfter routines append words to the
 * fixture's events list, so a single list shows which calls came and in what order. Much of the
 * behaviour depends on when a frame runs, so several tests look at the list or the object both
 * before and after moving time on.
 */
#include <gmock/gmock.h>

#include "platform/application.h"
#include "support/test_platform.h"

namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

struct SceneTest : testing::Test, TestPlatform {
    SceneObject& object = scene.Root().AddChild("object");
    Events events;
};

class Witness : public Component {
public:
    // Asks for updates from the start. The destructor writes to events too, so a Witness has to be
    // freed while that list still exists.
    Witness(SceneObject& object, Events& events) : Component(object), events_(events) { SetUpdating(true); }
    ~Witness() override { events_.push_back("freed"); }

    void OnEnable() override { events_.push_back("enable"); }
    void OnDisable() override { events_.push_back("disable"); }
    void Start() override { events_.push_back("start"); }
    void Update(float) override { events_.push_back("update"); }
    void LateUpdate() override { events_.push_back("late"); }

private:
    Events& events_;
};

// The wait and the note are taken by value because the coroutine lives on after the call that made
// it. The list is held by reference and has to outlive the routine.
FrameRoutine NoteAfter(Wait wait, Events& events, std::string note) {
    co_await wait;
    events.push_back(note);
}

TEST_F(SceneTest, ComponentsFollowTheirAncestorsAndAreFreedAtTheFramesEnd) {
    object.AddChild().Add<Witness>(events);
    RunFrames(1);
    object.SetActive(false);
    RunFrames(1);
    // Switching the ancestor back on enables the component a second time but does not start it
    // again.
    object.SetActive(true);
    RunFrames(1);
    // Destroying the child disables its component at once, and destroying the parent as well adds
    // no second "disable". "freed" comes only with the next frame.
    object.Children()[0]->Destroy();
    object.Destroy();
    EXPECT_THAT(events,
                ElementsAre("enable", "start", "update", "late", "disable", "enable", "update", "late", "disable"));
    RunFrames(1);
    EXPECT_EQ(events.back(), "freed");
    EXPECT_TRUE(scene.Root().Children().empty());
}

TEST_F(SceneTest, ChildrenInheritTransformAndAlpha) {
    SceneObject& child = object.AddChild();
    child.tag = "needle";
    child.SetLocalPosition({10, 0});
    EXPECT_EQ(child.Position(), (Vec2{10, 0}));
    object.SetLocalPosition({1, 2});
    object.SetScale({2, 2});
    object.SetRotation(90);
    object.SetAlpha(0.5f);
    // The child's (10, 0) is scaled to (20, 0), turned by 90 degrees to (0, 20) and moved by (1,
    // 2), which gives (1, 22).
    EXPECT_LT(Length(child.Position() - Vec2{1, 22}), 1e-4f);
    EXPECT_EQ(child.WorldAlpha(), 0.5f);
    child.SetPosition({-5, 2});
    // The same steps backwards: (-5, 2) less (1, 2) is (-6, 0), turned back it is (0, 6), and
    // halved it is (0, 3).
    EXPECT_LT(Length(child.LocalPosition() - Vec2{0, 3}), 1e-4f);
    EXPECT_EQ(scene.FindWithTag("needle"), &child);
}

TEST_F(SceneTest, EachWaitEndsInItsOwnFrame) {
    scene.timeScale = 0.5f;
    bool ready = false;
    object.StartRoutine(NoteAfter(Seconds(0.5f), events, "scaled"));
    object.StartRoutine(NoteAfter(RealSeconds(0.5f), events, "real"));
    object.StartRoutine(NoteAfter(Until([&] { return ready; }), events, "until"));
    object.StartRoutine(NoteAfter(NextFrame(), events, "frame"));
    // Thirty frames make half a second, so "real" is due in frame 30. At half speed the scaled
    // wait needs a whole second and ends in frame 60.
    RunFrames(29);
    EXPECT_THAT(events, ElementsAre("frame"));
    RunFrames(1);
    ready = true;
    RunFrames(29);
    EXPECT_THAT(events, ElementsAre("frame", "real", "until"));
    RunFrames(1);
    EXPECT_EQ(events.back(), "scaled");
}

TEST_F(SceneTest, StoppingByNameEndsEveryInstanceWithWhatItWasRunning) {
    const auto outer = [](Events& events) -> FrameRoutine {
        // The outer routine waits here for a nested one, so stopping the outer by name must end
        // the nested wait too.
        co_await NoteAfter(NextFrame(), events, "first");
        co_await NoteAfter(Seconds(1), events, "second");
    };
    object.StartRoutine(outer(events), "stopped");
    object.StartRoutine(outer(events), "stopped");
    object.StartRoutine(outer(events), "kept");
    // Two frames are enough for all three to note "first" and begin the one-second wait. After the
    // stop, only "kept" gets to "second".
    RunFrames(2);
    object.StopRoutine("stopped");
    RunSeconds(2);
    EXPECT_THAT(events, ElementsAre("first", "first", "first", "second"));
}

TEST_F(SceneTest, ARoutineMaySwitchOffOrDestroyItsOwnObject) {
    const auto quit = [](SceneObject& self, bool destroy, Events& events) -> FrameRoutine {
        co_await NextFrame();
        // The tween is started so that the test can see it end together with the object's
        // activity.
        TweenAlpha(self, 0, 1);
        destroy ? self.Destroy() : self.SetActive(false);
        // Switching the object on again must revive neither the tween nor the routine. The routine
        // still runs on to its next co_await, so "quit" is noted, but it is not resumed after
        // that.
        self.SetActive(true);
        events.push_back(IsTweening(self) ? "tweening" : "quit");
        co_await NextFrame();
        events.push_back("came back");
    };
    SceneObject& other = scene.Root().AddChild();
    object.StartRoutine(quit(object, false, events));
    other.StartRoutine(quit(other, true, events));
    RunFrames(5);
    EXPECT_THAT(events, ElementsAre("quit", "quit"));
}

TEST_F(SceneTest, EasesPassTheirMidpointsAndArriveExactly) {
    const std::pair<Ease, float> midpoints[] = {{Ease::Linear, 0.5f},
                                                {Ease::InQuart, 0.0625f},
                                                {Ease::OutCirc, 0.866f},
                                                {Ease::InExpo, 0.031f},
                                                {Ease::OutCubic, 0.875f}};
    for (const auto& [ease, midpoint] : midpoints) {
        object.SetAlpha(0);
        TweenAlpha(object, 1, 1, {.ease = ease, .delay = 0.5f});
        // Half a second of delay and half of the one-second tween have passed, so the progress is
        // 0.5: InQuart gives 0.5 to the fourth power, 0.0625, and OutCubic gives 1 - 0.125 =
        // 0.875.
        RunSeconds(1);
        EXPECT_NEAR(object.Alpha(), midpoint, 0.002f);
        RunSeconds(0.5f);
        EXPECT_EQ(object.Alpha(), 1);
        EXPECT_FALSE(IsTweening(object));
    }
}

TEST_F(SceneTest, PingPongComesBackAndPathsTurnTheObject) {
    // One loop there and back takes twice the 0.5 seconds: the scale is 3 at half a second and 1
    // again at one second.
    TweenScale(object, {3, 3}, 0.5f, {.pingPongLoops = 1});
    TweenMove(object, {-50, -50}, 9);  // replaced by the path
    TweenAlong(object, {{{0, 0}, {0, 40}, {100, 40}, {100, 0}}}, 1, true);
    // No frame has run yet: the object is turned as soon as the path begins, and the path first
    // heads straight up from (0, 0) towards (0, 40).
    EXPECT_NEAR(object.Rotation(), 90, 0.1f);
    RunSeconds(0.5f);
    EXPECT_NEAR(object.Scale().x, 3, 0.01f);
    // Halfway along the cubic curve the four points weigh 1, 3, 3 and 1 eighths: x is (300 + 100)
    // / 8 = 50 and y is (120 + 120) / 8 = 30.
    EXPECT_LT(Length(object.Position() - Vec2{50, 30}), 0.01f);
    RunSeconds(0.5f);
    EXPECT_EQ(object.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(object.Position(), (Vec2{100, 0}));
    EXPECT_FALSE(IsTweening(object));
}

TEST_F(SceneTest, LoadingASceneEndsTheOldOneFirst) {
    Application application(platform);
    application.RegisterScene("first", [&](Scene& first) { first.Root().Add<Witness>(events); });
    application.RegisterScene("second", [&](Scene&) { events.push_back("second"); });
    application.Step(kFrameTime);
    // The change waits for the next Step, which frees the first scene before it builds the second
    // and gives the old Witness no further update.
    platform.LoadSceneAsync("second");
    application.Step(kFrameTime);
    EXPECT_THAT(events, ElementsAre("enable", "start", "update", "late", "freed", "second"));
    EXPECT_EQ(application.CurrentScene()->name, "second");
}

}  // namespace
