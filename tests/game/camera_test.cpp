/*
 * Checks how the camera answers drags, pinches, the wheel and the keys, how it is held near the
 * board, and what the backdrop draws behind the cells. The fixture generates a board through the
 * editor and then sets the view at rest over the origin, so each test starts from the same place.
 * Input is sent in screen pixels and compared in world units or converted back, with frames run in
 * between because the view follows its targets over time.
 */
#include "editor/test_editor.h"
#include "game/camera/backdrop.h"
#include "game/camera/camera_rts.h"
#include "platform/render/draw_list.h"

namespace {

constexpr Vec2 kOnBoard{1100, 500};

struct CameraTest : testing::Test {
    CameraTest() {
        game.Generate("10");
        // The view eases towards targetZoom, so setting orthographicSize alone would let it drift
        // back to the old target.
        view.orthographicSize = camera.targetZoom = 400;
        camera.JumpTo({});
    }

    TestEditor game;
    Camera& view = game.CurrentScene().camera;
    CameraRTS& camera = game.manager.camera;
};

}  // namespace

TEST_F(CameraTest, ADragKeepsTheBoardUnderTheFingerAndIsNoClick) {
    // With a tool armed, a swipe taken for a click would paint a cell; the last line looks for the
    // hill that this would leave.
    game.Press("PressSelectedTypeOfTileToDraw:9");
    // A swipe in 2 frames and one in 40 test a flick and a slow drag.
    for (const auto& [zoom, frames] : {std::pair{200.f, 2}, {200.f, 40}, {800.f, 10}}) {
        view.orthographicSize = camera.targetZoom = zoom;
        camera.JumpTo({});
        const Vec2 grabbed = view.ScreenToWorld(kOnBoard), to = kOnBoard + Vec2{220, -130};
        game.Swipe(kOnBoard, to, frames);
        EXPECT_LT(Length(view.WorldToScreen(grabbed) - to), 1);
        game.Wait(1);
        EXPECT_LT(Length(view.WorldToScreen(grabbed) - to), 1) << "it drifted afterwards";
    }
    EXPECT_TRUE(std::ranges::none_of(game.generator.cells, &WalkableCell::hasHill));
}

TEST_F(CameraTest, GesturesOnTheInterfaceLeaveTheViewAlone) {
    const Vec2 onPalette = game.Locate("PressEditMap");
    game.Drag(onPalette, kOnBoard);
    game.MoveMouse(onPalette);
    game.Wheel(3);
    game.Wait(1);
    EXPECT_EQ(view.position, Vec2{});
    EXPECT_EQ(view.orthographicSize, 400);
}

TEST_F(CameraTest, ZoomEasesWithinItsLimits) {
    game.MoveMouse(kOnBoard);
    game.Wheel(-100);
    // The target stops at the limit at once, while the view has covered only part of the way from
    // 400.
    EXPECT_EQ(camera.targetZoom, 800);
    EXPECT_GT(view.orthographicSize, 400);
    EXPECT_LT(view.orthographicSize, 600);
    game.Wait(2);
    EXPECT_NEAR(view.orthographicSize, 800, 1);

    // Doubling the distance between the fingers would at most halve the zoom, from 800 to 400. The
    // second pinch spreads ninefold and stops at the limit of 200.
    game.Pinch(kOnBoard, 200, 400);
    EXPECT_GT(camera.targetZoom, 400);
    EXPECT_LT(camera.targetZoom, 700);
    game.Pinch(kOnBoard, 100, 900);
    EXPECT_EQ(camera.targetZoom, 200);
}

TEST_F(CameraTest, IsPulledHalfWayBackIntoBoundsThatGrowAsItZoomsIn) {
    camera.target.SetPosition({-2000, 1400});
    game.RunFrames(1);
    EXPECT_EQ(camera.target.Position(), (Vec2{-1550, 1200}));  // towards (-1100, 1000)

    view.orthographicSize = camera.targetZoom = 200;
    game.Wait(3);
    EXPECT_LT(Length(view.position - Vec2{-1300, 1200}), 1);
}

TEST_F(CameraTest, KeysPanExceptWhileANameIsTyped) {
    game.Press("PressSaveMap");
    game.Press("saveGameInputer");
    EXPECT_TRUE(game.manager.isNameEditing);
    game.PressKey(Key::D, 10);
    EXPECT_EQ(camera.target.Position(), Vec2{});

    game.Press("ClosePanelsSaveAndLoad");
    game.PressKey(Key::D, 10);
    game.PressKey(Key::Down, 10);
    EXPECT_GT(camera.target.Position().x, 100);
    EXPECT_LT(camera.target.Position().y, -100);
}

TEST_F(CameraTest, TheTableShowsItsCrossesOnlyWhereNoCellIsDrawn) {
    Backdrop& table = *camera.object.Get<Backdrop>();
    const auto crosses = [&] {
        DrawList list;
        list.Begin(view);
        table.Draw(list);
        // Each cross takes two entries in the list, so one removed cell adds exactly one cross.
        return list.Size() / 2;
    };
    view.orthographicSize = 800;
    const size_t around = crosses();
    EXPECT_GT(around, 0u) << "beyond the board's rim";
    game.generator.Cell({}).RemoveTile();
    EXPECT_EQ(crosses(), around + 1) << "in the hole";
    game.generator.builder.DeleteGrid();
    EXPECT_GT(crosses(), around + 100) << "with no board";
}
