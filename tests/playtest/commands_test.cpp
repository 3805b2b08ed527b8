/*
 * Feeds text lines to RunCommand and checks both the JSON reply and what happened in the scene.
 * Each test gets its own game, whose "Form" scene is built by a callback into the fixture: a
 * scrolling list, an input field, a panel that scales open, an inactive cover and one object in
 * the world. Buttons and the world object append to one shared list of names, so a test can tell a
 * press that landed from a reply that merely says ok.
 */
#include "playtest/commands.h"

#include <gmock/gmock.h>

#include "platform/input/hit_area.h"
#include "platform/render/bitmap.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_list.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace {

using testing::HasSubstr;
using Names = std::vector<std::string>;

constexpr const char* kOk = R"({"ok":true})";

// Gives a world object the same trace that the buttons leave through their callbacks. Other
// pointer events are dropped, so hovering adds nothing to the list.
struct ClickRecorder : Component {
    ClickRecorder(SceneObject& object, Names& clicked) : Component(object), clicked(clicked) {}
    void OnPointer(const PointerEvent& event) override {
        if (event.type == PointerEvent::Type::Click) clicked.push_back(object.name);
    }

    Names& clicked;
};

// Scales its object open from nothing, as a panel does when it is shown.
struct Grower : Component {
    explicit Grower(SceneObject& object) : Component(object) { SetUpdating(true); }
    // At 2 per second a width of 0 needs half a second to reach 1, where min holds it.
    void Update(float dt) override { object.SetScale({std::min(1.f, object.Scale().x + dt * 2), 1}); }
};

struct CommandsTest : testing::Test {
    void Build(Scene& scene) {
        auto& canvas = scene.Root().AddChild().Add<ui::Canvas>(ui::Skin{});
        auto& list = canvas.AddChild<ui::ScrollList>("List", {.anchor = ui::Anchor::Left, .width = 300, .height = 200});
        // Twenty rows of 64 need at least 1280 in a list 200 high, so rows 2 and 19 are never in
        // view together and a press has to scroll.
        for (int i = 0; i < 20; ++i) {
            const std::string number = std::to_string(i);
            list.content
                .AddChild<ui::Button>("Row:" + number, {.height = 64}, ui::ButtonLook{},
                                      [=, this] { clicked.push_back(number); })
                .AddChild<ui::Text>("", {}, ui::TextLook{}, "Map number " + number);
        }
        field = &canvas.AddChild<ui::InputField>("Name", {.anchor = ui::Anchor::TopLeft, .width = 400, .height = 80});
        field->SetText("旧 name");
        opening = &canvas.AddChild("Opening", {.anchor = ui::Anchor::BottomRight, .width = 400, .height = 200});
        opening->object.Add<Grower>();
        opening->AddChild<ui::Button>("Continue", {.anchor = ui::Anchor::Fill}, ui::ButtonLook{},
                                      [this] { clicked.push_back("Continue"); });
        cover = &canvas.AddChild("Cover", {.anchor = ui::Anchor::Fill});
        // Added after the other elements and filling the canvas, the cover takes the pointer from
        // all of them once a test activates it.
        cover->takesPointer = true;
        cover->SetActive(false);

        SceneObject& entry = scene.Root().AddChild("Entry");
        entry.SetPosition({200, 100});
        entry.Add<HitArea>(Sorting{}, [](Vec2 point) { return Length(point) < 20; });
        entry.Add<ClickRecorder>(clicked);
    }

    std::string Run(std::string_view line) { return RunCommand(game, line); }

    // These members stand before game because the scene callback writes to them: they are
    // initialised before the game is constructed and outlive it.
    Names clicked;
    ui::InputField* field = nullptr;
    ui::Element* cover = nullptr;
    ui::Element* opening = nullptr;
    TestGame game{{.registerScenes = [this](Application& application) {
        application.RegisterScene("Form", [this](Scene& scene) { Build(scene); });
    }}};
};

TEST_F(CommandsTest, PressFindsByNameOrTextInListsAndInTheWorld) {
    // The lines cover a name, a button's text with a trailing carriage return, a hover that must
    // not click, and an object outside the canvas.
    for (const char* line : {"press Row:19", "press Map number 2\r", "hover Row:7", "press Entry"})
        EXPECT_EQ(Run(line), kOk) << line;
    EXPECT_EQ(clicked, (Names{"19", "2", "Entry"}));
}

TEST_F(CommandsTest, PressWaitsForAPanelToScaleOpenFromNothing) {
    // With no width there is nothing to hit; only frames that run Grower can bring the button
    // back, so the press itself has to let them pass.
    opening->object.SetScale({0, 1});
    EXPECT_EQ(Run("press Continue"), kOk);
    EXPECT_EQ(clicked, Names{"Continue"});
}

TEST_F(CommandsTest, TypeReplacesTheTextOfTheFocusedField) {
    EXPECT_THAT(Run("type early"), HasSubstr("no input field has the focus"));
    Run("press Name");
    EXPECT_EQ(Run("type new 地图"), kOk);
    // The field began with other text, so equality shows that typing replaced it and did not
    // append.
    EXPECT_EQ(field->GetText(), "new 地图");
    EXPECT_THAT(Run("ui"), HasSubstr(R"({"name":"Name","text":"new 地图","rect":[0,0,400,80]})"));
}

TEST_F(CommandsTest, WhatCannotBeDoneIsAnErrorAndClicksNothing) {
    // The cover is what makes Row:0 and Entry fail, since both can be pressed without it. The
    // other lines fail by themselves.
    cover->SetActive(true);
    for (const char* line : {"press Row:0", "press Entry", "press Nothing", "press \xFF", "press", "", "dance",
                             "cell 1", "cell 0 0", "wait", "wait -1", "wait nan", "wait 1e99", "wait 1s", "wheel",
                             "wheel up", "wheel nan", "wheel 1e9", "shot /nowhere/a.png"}) {
        EXPECT_THAT(Run(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_EQ(clicked, Names{});
}

TEST_F(CommandsTest, WaitsShootsAndTellsTheScene) {
    // Half a second gives 30 frames, which is 60 to the second.
    EXPECT_THAT(Run("wait 0.5"), HasSubstr(R"({"ok":true,"frames":30,"totalMs":)"));
    EXPECT_EQ(Run("state"), R"({"ok":true,"scene":"Form"})");
    EXPECT_EQ(Run("wheel -1.5"), kOk);
    const ScratchFolder folder;
    // The space in the file name shows that the path runs to the end of the line.
    EXPECT_EQ(Run("shot " + folder.File("a shot.png")), kOk);
    EXPECT_EQ(Bitmap::Load(folder.File("a shot.png")).value().size, (PixelSize{1920, 1080}));
}

}  // namespace
