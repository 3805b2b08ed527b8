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

// Asks for the first two cache lines of an object, which hold what drawing reads of it, without waiting for them.
void Fetch(const void* object) {
    if (!object) return;
    __builtin_prefetch(object);
    __builtin_prefetch(static_cast<const char*>(object) + 64);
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

// The kept bounds lie side by side, but what passes them is scattered in memory among all that does not. Each such
// drawable, and then its object, is fetched a few places before it is drawn, so that the waits overlap.
void Scene::Draw(DrawList& list) const {
    list.Begin(camera);
    const Rect view = list.View();
    inView_.clear();
    drawables.Pick(inView_, [&](const KnownBounds& last) { return !last.known || last.world.Overlaps(view); });
    constexpr size_t kAhead = 8;
    const size_t count = inView_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kAhead < count) Fetch(drawables.At(inView_[i + 2 * kAhead]));
        if (i + kAhead < count) {
            if (const Drawable* soon = drawables.At(inView_[i + kAhead])) Fetch(&soon->object);
        }
        if (Drawable* drawable = drawables.At(inView_[i])) drawable->Draw(list);
    }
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
