/*
 * Keeps a tree of nodes whose world transform and opacity are worked out on demand, while their on
 * and off state is pushed down at once. A change to a local value only marks the subtree stale;
 * the next read of a world value resolves the node, and its parents before it. Switching and
 * destroying both go through RefreshActivity, which ends routines and tweens and then tells
 * children and components. Destroy leaves the memory in place until the scene frees it at the end
 * of its step.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/scene.h"

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name, bool active)
    : scene(scene),
      activeSelf_(active),
      activeInHierarchy_(active && (!parent || parent->activeInHierarchy_)),
      parent_(parent),
      name(std::move(name)) {}

// Last made, first freed: what was added later may still refer to what was there before it.
SceneObject::~SceneObject() {
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

SceneObject& SceneObject::AddChild(std::string childName, bool active) {
    return *children_.emplace_back(std::make_unique<SceneObject>(scene, this, std::move(childName), active));
}

SceneObject* SceneObject::Find(std::string_view descendantName) const {
    for (const auto& child : children_) {
        // A destroyed child is passed over with all that is under it, though it stays in the list
        // until the frame ends.
        if (child->destroyed_) continue;
        if (child->name == descendantName) return child.get();
        if (SceneObject* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    if (destroyed_) return;
    activeSelf_ = active;
    RefreshActivity();
}

// Handlers may add children and components or switch objects again, hence the indices and the repeated tests.
void SceneObject::RefreshActivity() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // What lies below depends on this object only through this flag, so an unchanged flag ends the
    // walk. Switching on a child of an inactive parent therefore stops here, and the child comes
    // on later with its parent.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    if (!active) {
        StopAllRoutines();
        scene.tweens.Cancel(*this);
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLiveness();
}

void SceneObject::Destroy() {
    if (destroyed_ || !parent_) return;
    // Set before any handler runs, so that none can switch the object on again: SetActive returns
    // early from here on.
    destroyed_ = true;
    activeSelf_ = false;
    RefreshActivity();
    scene.bereavedParents_.push_back(parent_);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    components_.emplace_back(std::move(component))->RefreshLiveness();
}

void SceneObject::SendPointerEvent(const PointerEvent& event) {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->IsLive()) components_[i]->OnPointer(event);
    }
}

void SceneObject::SetPosition(Vec2 worldPosition) {
    SetLocalPosition(parent_ ? parent_->World().InversePoint(worldPosition) : worldPosition);
}

// All that is under a stale object is stale too, and has been told so; so the walk stops there.
void SceneObject::MarkStale() {
    if (stale_) return;
    stale_ = true;
    for (const auto& component : components_) component->OnMoved();
    for (const auto& child : children_) child->MarkStale();
}

void SceneObject::Resolve() const {
    world_ = Affine::From(position_, rotation_, scale_);
    worldAlpha_ = std::clamp(alpha_, 0.f, 1.f);
    if (parent_) {
        // World() has to come first, since it resolves a stale parent; only then is the parent's
        // worldAlpha_, read directly below, up to date. An alpha of 0.5 under a parent at 0.5
        // gives 0.25.
        world_ = parent_->World() * world_;
        worldAlpha_ *= parent_->worldAlpha_;
    }
    stale_ = false;
}

void SceneObject::StartRoutine(FrameRoutine routine, std::string_view routineName) {
    if (activeInHierarchy_) scene.routines_.Start(*this, std::move(routine), routineName);
}

void SceneObject::StopRoutine(std::string_view routineName) { scene.routines_.Stop(*this, routineName); }

void SceneObject::StopAllRoutines() { scene.routines_.Stop(*this, std::nullopt); }
