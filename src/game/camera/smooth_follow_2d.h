// Lets the scene's camera glide after an object.
#pragma once

#include "platform/scene/scene.h"

// Eases the camera's position towards the target at each update, on both axes apart, and keeps the
// speed in between. Call Halt after placing the camera by hand, or the old speed carries it on.
class SmoothFollow2D final : public Component {
public:
    SmoothFollow2D(SceneObject& object, const SceneObject& target) : Component(object), target(target) {
        SetUpdating(true);
    }

    void Halt() { velocity_ = {}; }

    void Update(float dt) override {
        Vec2& position = object.scene.camera.position;
        const Vec2 goal = target.Position();
        position = {SmoothDamp(position.x, goal.x, velocity_.x, smoothTime, dt),
                    SmoothDamp(position.y, goal.y, velocity_.y, smoothTime, dt)};
    }

    const SceneObject& target;
    float smoothTime = 0.3f;

private:
    Vec2 velocity_;
};
