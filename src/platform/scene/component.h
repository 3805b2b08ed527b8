// A behaviour attached to a scene object. Its constructor is its creation call and takes the object first.
// It is live while it is enabled and its object is active all the way up to the root.
#pragma once

#include <cstdint>

class Scene;
class SceneObject;
struct PointerEvent;

class Component {
public:
    explicit Component(SceneObject& object) : object(object) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsLive() const { return live_; }

    virtual void OnEnable() {}
    virtual void OnDisable() {}  // also before the object is destroyed, but not when its whole scene ends
    virtual void Start() {}      // once, in the first frame in which it is live
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate() {}  // after the frame's tweens and routines
    virtual void OnPointer(const PointerEvent&) {}
    virtual void OnMoved() {}  // its object, or one above it, has a new place, turn or size

    SceneObject& object;

protected:
    // Update and LateUpdate are called only on request, so idle components cost nothing.
    void SetUpdating(bool updating);

private:
    friend class Scene;
    friend class SceneObject;

    void RefreshLiveness();
    void RefreshUpdating();

    bool enabled_ = true;
    bool live_ = false;
    bool started_ = false;
    bool wantsUpdates_ = false;
    std::int32_t updateSlot_ = -1;
    std::int32_t startSlot_ = -1;
};
