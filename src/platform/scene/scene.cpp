#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/render/animator.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

namespace {

SceneObject* FindTagged(SceneObject& object, std::string_view tag) {
    if (!object.IsActiveSelf()) return nullptr;
    if (object.tag == tag) return &object;
    for (const auto& child : object.Children()) {
        if (SceneObject* found = FindTagged(*child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene(Platform& platform, std::string name)
    : platform(platform),
      name(std::move(name)),
      camera(platform.display),
      root_(std::make_unique<SceneObject>(*this, nullptr, "Root", true)) {}

Scene::~Scene() { routines_.FreeAll(); }

void Scene::Step(float realDt) {
    deltaTime_ = realDt * timeScale;
    time_ += deltaTime_;
    routines_.BeginFrame();
    StartNewComponents();
    updating_.ForEach([&](Component& component) {
        if (component.started_) component.Update(deltaTime_);
    });
    tweens.Step(deltaTime_);
    routines_.Step(deltaTime_, realDt);
    StartNewComponents();
    updating_.ForEach([](Component& component) {
        if (component.started_) component.LateUpdate();
    });
    // Now that the camera has moved for this frame, so that what comes into view is drawn in its pose.
    const Rect view = camera.View();
    sleepers_.ForEach([&](Animator& animator) { animator.WakeIfWithinReach(view, time_); });

    routines_.FreeEnded();
    FreeDestroyed();
    starting_.Compact();
    updating_.Compact();
    sleepers_.Compact();
    drawables.Compact();
    hitAreas.Compact();
}

void Scene::Draw(DrawList& list) const {
    list.Begin(camera);
    const Rect view = list.View();
    drawables.ForEachWithKept([&](Drawable& drawable, const KnownBounds& last) {
        if (!last.known || last.world.Overlaps(view)) drawable.Draw(list);
    });
}

SceneObject* Scene::FindWithTag(std::string_view tag) const { return FindTagged(*root_, tag); }

void Scene::StartNewComponents() {
    while (!starting_.IsEmpty()) {
        starting_.ForEach([&](Component& component) {
            starting_.Remove(component.startSlot_);
            component.started_ = true;
            component.Start();
        });
    }
}

// All are unhooked before any is freed, since one of the parents may itself be among them.
void Scene::FreeDestroyed() {
    std::vector<SceneObject*> parents = std::exchange(bereavedParents_, {});
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    std::vector<std::unique_ptr<SceneObject>> doomed;
    for (SceneObject* parent : parents) {
        for (auto& child : parent->children_) {
            if (child->destroyed_) doomed.push_back(std::move(child));
        }
        std::erase(parent->children_, nullptr);
    }
}
