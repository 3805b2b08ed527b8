// Resumes a scene's routines, once a frame, in the order in which they were started.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/frame_routine.h"

class SceneObject;

class RoutineScheduler {
public:
    void Start(SceneObject& owner, FrameRoutine routine, std::string_view name);
    void Stop(SceneObject& owner, std::optional<std::string_view> name);  // all of the owner's without a name

    void BeginFrame() { ++frame_; }
    void Step(float dt, float realDt);
    void FreeEnded();  // not from inside a routine
    void FreeAll() { running_.clear(); }

private:
    struct Running {
        SceneObject* owner;  // null once it has ended
        std::string name;
        FrameRoutine routine;
        RoutineWait wait;
        std::uint64_t lastFrame;
    };

    void Resume(Running& running);
    static void End(Running& running);

    std::vector<std::unique_ptr<Running>> running_;
    std::uint64_t frame_ = 0;
};
