// A tree of objects and its frame. A frame runs, in this order: Start, Update, tweens, routines, LateUpdate, and
// the freeing of destroyed objects.
#pragma once

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tween.h"

class Animator;
class DrawList;
class Drawable;
class HitArea;
struct Platform;

// Where a drawable last lay in the world, for as long as that still holds.
struct KnownBounds {
    Rect world;
    bool known = false;
};

class Scene {
public:
    explicit Scene(Platform& platform, std::string name = {});
    ~Scene();

    void Step(float realDt);

    // Starts the list afresh for this camera and screen, and queues all that is in view. A drawable whose known bounds
    // are out of view is not even asked.
    void Draw(DrawList& list) const;

    SceneObject& Root() const { return *root_; }
    SceneObject* FindWithTag(std::string_view tag) const;  // null when there is none
    float DeltaTime() const { return deltaTime_; }
    double Time() const { return time_; }  // the sum of the frames' delta times

    Platform& platform;
    const std::string name;
    float timeScale = 1;
    Camera camera;
    Tweener tweens;
    Roster<Drawable, KnownBounds> drawables;
    Roster<HitArea> hitAreas;

private:
    friend class Animator;
    friend class Component;
    friend class SceneObject;

    void StartNewComponents();
    void FreeDestroyed();

    float deltaTime_ = 0;
    double time_ = 0;
    Roster<Component> starting_;
    Roster<Component> updating_;
    Roster<Animator> sleepers_;  // see Animator::SleepOutOfView
    RoutineScheduler routines_;
    mutable std::vector<std::int32_t> inView_;   // Draw's own, kept for its room
    std::vector<SceneObject*> bereavedParents_;  // of the objects destroyed in this frame
    std::unique_ptr<SceneObject> root_;
};
