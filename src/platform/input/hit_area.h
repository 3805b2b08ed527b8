// A shape in the world that takes the pointer where no interface element does. Its object's components get the events.
#pragma once

#include <functional>

#include "platform/render/sorting.h"
#include "platform/scene/scene.h"

class HitArea : public Component {
public:
    using Shape = std::function<bool(Vec2 localPoint)>;

    HitArea(SceneObject& object, Sorting sorting, Shape shape)
        : Component(object), sorting(sorting), shape_(std::move(shape)) {}
    ~HitArea() override { object.scene.hitAreas.Remove(slot_); }

    bool Contains(Vec2 worldPoint) const { return shape_(object.World().InversePoint(worldPoint)); }

    void OnEnable() override { object.scene.hitAreas.Add(*this, slot_); }
    void OnDisable() override { object.scene.hitAreas.Remove(slot_); }

    Sorting sorting;  // of two shapes under the pointer, the one that would be drawn on top gets it

private:
    Shape shape_;
    std::int32_t slot_ = -1;
};
