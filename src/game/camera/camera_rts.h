// Pans and zooms the view of the board with keys, drags, the wheel and pinches. To centre the view on something, move
// `target`: the camera glides after it. Only a drag moves the camera itself, so that the board stays under the finger.
#pragma once

#include "platform/scene/scene.h"

class GameManager;
class SmoothFollow2D;

class CameraRTS final : public Component {
public:
    static constexpr float minZoom = 200;
    static constexpr float maxZoom = 800;

    CameraRTS(SceneObject& object, GameManager& manager);

    // Without a glide, and as near as the bounds allow.
    void JumpTo(Vec2 position);

    void SnapZoom(float zoom);  // without easing

    void HandleZoom();                  // by the wheel
    void HandleZoom(float deltaPinch);  // in notches of the wheel; positive zooms in

    void Update(float dt) override;

    SceneObject& target;
    float targetZoom;  // the orthographic size that the view eases towards
    bool isSwipping = false;

private:
    void FollowSwipe();
    Vec2 WithinBounds(Vec2 position) const;

    GameManager& manager_;
    SmoothFollow2D& follow_;
};
