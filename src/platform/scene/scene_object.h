// A node of the scene: a transform, an opacity, children and components. Its parent owns it, and a reference to it
// is good until the end of the frame in which it is destroyed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/frame_routine.h"

class SceneObject {
public:
    SceneObject(Scene& scene, SceneObject* parent, std::string name, bool active);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    SceneObject& AddChild(std::string childName = {}, bool active = true);
    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject* Find(std::string_view descendantName) const;  // depth first; null when there is none

    // Switching an object off ends the routines and tweens of all that is under it.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    // Switches the object off now and frees it when the frame ends.
    void Destroy();

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    // Every T on this object and under it, switched on or not.
    template <class T, class Visit>
    void ForEach(Visit visit) const {
        if (T* component = Get<T>()) visit(*component);
        for (const auto& child : children_) child->ForEach<T>(visit);
    }

    void SendPointerEvent(const PointerEvent& event);  // to every live component

    Vec2 LocalPosition() const { return position_; }
    Vec2 Scale() const { return scale_; }
    float Rotation() const { return rotation_; }  // degrees, counter-clockwise
    float Alpha() const { return alpha_; }        // multiplies the opacity of all that is under the object
    void SetLocalPosition(Vec2 position) { Change(position_, position); }
    void SetScale(Vec2 scale) { Change(scale_, scale); }
    void SetRotation(float degrees) { Change(rotation_, degrees); }
    void SetAlpha(float alpha) { Change(alpha_, alpha); }

    Vec2 Position() const { return World().origin; }
    void SetPosition(Vec2 worldPosition);
    const Affine& World() const {
        if (stale_) Resolve();
        return world_;
    }
    float WorldAlpha() const {
        if (stale_) Resolve();
        return worldAlpha_;
    }

    // The routine runs at once up to its first wait. An object that is switched off starts none.
    void StartRoutine(FrameRoutine routine, std::string_view routineName = {});
    void StopRoutine(std::string_view routineName);  // every instance of that name
    void StopAllRoutines();

    Scene& scene;

private:
    friend class Scene;
    friend class RoutineScheduler;
    friend class Tweener;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkStale();
    }
    void MarkStale();
    void Resolve() const;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity();

    mutable Affine world_;
    mutable float worldAlpha_ = 1;
    mutable bool stale_ = true;
    bool activeSelf_;
    bool activeInHierarchy_;
    bool destroyed_ = false;
    int routineCount_ = 0;
    int tweenCount_ = 0;
    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float alpha_ = 1;
    SceneObject* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;

public:
    std::string name;
    std::string_view tag;  // a literal
};
