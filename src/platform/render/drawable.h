// A component that is asked to queue its picture in every drawn frame while it is live.
// Drawing changes nothing that the game can read: a run without a window never draws.
#pragma once

#include "platform/render/sorting.h"
#include "platform/scene/scene.h"

class Drawable : public Component {
public:
    explicit Drawable(SceneObject& object, Sorting sorting = {}) : Component(object), sorting(sorting) {}
    ~Drawable() override { object.scene.drawables.Remove(slot_); }

    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override { object.scene.drawables.Add(*this, slot_); }
    void OnDisable() override { object.scene.drawables.Remove(slot_); }

    Sorting sorting;

private:
    std::int32_t slot_ = -1;
};
