// A component that is asked to queue its picture in every drawn frame while it is live.
// Drawing changes nothing that the game can read: a run without a window never draws.
#pragma once

#include <limits>

#include "platform/render/sorting.h"
#include "platform/scene/scene.h"

class Drawable : public Component {
public:
    explicit Drawable(SceneObject& object, Sorting sorting = {}) : Component(object), sorting(sorting) {}
    ~Drawable() override { object.scene.drawables.Remove(slot_); }

    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override { object.scene.drawables.Add(*this, slot_); }
    void OnDisable() override { object.scene.drawables.Remove(slot_); }
    void OnMoved() override { ForgetBounds(); }

    // For what moves the picture otherwise than its object does: a new picture, a flip, a layer.
    void ForgetBounds() {
        if (slot_ >= 0) object.scene.drawables.KeptFor(slot_).known = false;
    }

    Sorting sorting;  // a move to or from the interface layer wants ForgetBounds

protected:
    // Spares the drawable the question in later frames while these bounds are out of view, until its object moves or
    // ForgetBounds. Only for a picture in the world.
    void KeepBounds(const Rect& world) {
        if (slot_ >= 0) object.scene.drawables.KeptFor(slot_) = {world, true};
    }
    void KeepNothing() {
        constexpr float kFar = std::numeric_limits<float>::infinity();
        KeepBounds({{kFar, kFar}, {-kFar, -kFar}});
    }

private:
    std::int32_t slot_ = -1;
};

// A setting that moves a drawable's picture. It reads like the value that it holds.
template <class T>
class PictureSetting {
public:
    PictureSetting(Drawable& owner, T value) : owner_(owner), value_(value) {}
    PictureSetting(const PictureSetting&) = delete;
    PictureSetting& operator=(const PictureSetting& other) { return *this = other.value_; }
    PictureSetting& operator=(T value) {
        if (value != value_) owner_.ForgetBounds();
        value_ = value;
        return *this;
    }

    operator T() const { return value_; }
    T operator->() const { return value_; }  // of a pointer

private:
    Drawable& owner_;
    T value_;
};
