/*
 * Steers the view through two pairs of values: the target that the camera glides after, and
 * targetZoom that the orthographic size eases towards. Each update first applies a drag, then the
 * keys and the bounds, then the zoom. Keys move the target alone; a drag moves camera and target
 * together. Whatever places the camera directly must also move the target and halt the follower,
 * or the view drifts off again.
 */
#include "game/camera/camera_rts.h"

#include <algorithm>

#include "board/map_generator.h"
#include "game/camera/backdrop.h"
#include "game/camera/smooth_follow_2d.h"
#include "game/game_manager.h"
#include "platform/platform.h"
#include "platform/ui/canvas.h"

namespace {

constexpr float speed = 100;
constexpr float kKeyPanFactor = 8;

constexpr float zoomFactor = 50;
constexpr float zoomLerpSpeed = 10;
// With zoomFactor at 50, a pinch over half the screen's height is 12 notches or 600 units, the
// whole range from maxZoom to minZoom.
constexpr float kNotchesPerPinchedScreen = 24;  // of the screen's height, so that a pinch is the same on every phone

constexpr float cameraOrthoValue = 200;
constexpr Vec2 kReachPerMapWidth{130, 120};
constexpr float kPullBack = 0.5f;

}  // namespace

CameraRTS::CameraRTS(SceneObject& object, GameManager& manager)
    : Component(object),
      target(object.AddChild("CameraTarget")),
      targetZoom(object.scene.camera.orthographicSize),
      manager_(manager),
      follow_(object.Add<SmoothFollow2D>(target)) {
    object.Add<Backdrop>(manager.generator);
    SetUpdating(true);
}

void CameraRTS::JumpTo(Vec2 position) {
    object.scene.camera.position = WithinBounds(position);
    target.SetPosition(object.scene.camera.position);
    follow_.Halt();
}

// Both values must change together, or the next update would ease back to the old zoom.
void CameraRTS::SnapZoom(float zoom) { object.scene.camera.orthographicSize = targetZoom = zoom; }

// Over the interface the wheel is for its lists.
void CameraRTS::HandleZoom() {
    // A zero still runs the easing, so a zoom under way goes on while the pointer is over the
    // interface.
    HandleZoom(manager_.canvas.events.IsPointerOverInterface() ? 0 : object.scene.platform.input.Wheel());
}

void CameraRTS::HandleZoom(float deltaPinch) {
    targetZoom = std::clamp(targetZoom - zoomFactor * deltaPinch, minZoom, maxZoom);
    float& size = object.scene.camera.orthographicSize;
    // The clamp keeps a frame longer than a tenth of a second from overshooting the target.
    size = Lerp(size, targetZoom, std::clamp(object.scene.DeltaTime() * zoomLerpSpeed, 0.f, 1.f));
}

void CameraRTS::Update(float dt) {
    const Input& input = object.scene.platform.input;
    const ui::EventSystem& events = manager_.canvas.events;
    FollowSwipe();
    if (!manager_.isNameEditing && !events.IsTyping()) {
        const Vec2 panned = target.Position() + input.Axes() * (speed * kKeyPanFactor * dt);
        // Inside the bounds this changes nothing. Outside, half the excess goes each frame: 100
        // units too far becomes 50, then 25, which feels like a soft edge.
        target.SetPosition(Lerp(panned, WithinBounds(panned), kPullBack));
    }

    HandleZoom();
    if (input.PinchDelta() != 0 && !events.DidPressBeginOnInterface())
        HandleZoom(kNotchesPerPinchedScreen * input.PinchDelta() / object.scene.camera.ScreenSize().y);
}

void CameraRTS::FollowSwipe() {
    const Input& input = object.scene.platform.input;
    if (manager_.canvas.events.DidPressBeginOnInterface()) return;

    Camera& camera = object.scene.camera;
    if (input.IsSwiping() && !isSwipping) {  // the finger catches a view that was still gliding
        target.SetPosition(camera.position);
        follow_.Halt();
    }
    const Vec2 shift = -input.SwipeDelta() / camera.PixelsPerUnit();
    camera.position += shift;
    // The same shift for both keeps the gap between them, so the follower does not pull against
    // the finger.
    target.SetPosition(target.Position() + shift);

    isSwipping = input.IsSwiping();
    if (input.DidSwipeEnd()) object.scene.platform.display.cursorVisible = true;
}

Vec2 CameraRTS::WithinBounds(Vec2 position) const {
    // Zooming out shrinks the reach. For a map 10 wide it is 1300 across at size 200 and 700 at
    // size 800. The floor of zero keeps the limits in order for std::clamp and holds a small map
    // centred.
    const float slack = cameraOrthoValue - object.scene.camera.orthographicSize;
    const auto clamp = [&](float value, float reachPerWidth) {
        const float reach = std::max(0.f, slack + reachPerWidth * static_cast<float>(manager_.generator.mapWidth));
        return std::clamp(value, -reach, reach);
    };
    return {clamp(position.x, kReachPerMapWidth.x), clamp(position.y, kReachPerMapWidth.y)};
}
