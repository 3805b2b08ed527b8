/*
 * Runs each routine from wait to wait on behalf of its owner.
 */
#include "platform/scene/routine_scheduler.h"

#include "platform/scene/scene_object.h"

namespace {
// Sixty steps of 1/60 must make a second in spite of rounding.
constexpr float kTimeSlack = 1e-4f;
}  // namespace

void RoutineScheduler::Start(SceneObject& owner, FrameRoutine routine, std::string_view name) {
    // The routine's promise keeps a pointer to the wait in here, so this must stay put while the
    // list grows.
    Running& running = *running_.emplace_back(new Running{&owner, std::string(name), std::move(routine), {}, frame_});
    running.routine.handle_.promise().wait = &running.wait;
    running.wait.resume = running.routine.handle_;
    ++owner.routineCount_;
    Resume(running);
}

void RoutineScheduler::Stop(SceneObject& owner, std::optional<std::string_view> name) {
    for (size_t i = running_.size(); i-- > 0 && owner.routineCount_ > 0;) {
        if (running_[i]->owner == &owner && (!name || running_[i]->name == *name)) End(*running_[i]);
    }
}

void RoutineScheduler::Step(float dt, float realDt) {
    for (size_t i = 0; i < running_.size(); ++i) {
        Running& running = *running_[i];
        // A wait of 0 seconds would be over at once; the frame number holds it back. It also
        // passes over routines started during this walk.
        if (!running.owner || running.lastFrame == frame_) continue;
        RoutineWait& wait = running.wait;
        wait.seconds -= wait.realTime ? realDt : dt;
        if (wait.seconds < kTimeSlack && (!wait.condition || wait.condition())) Resume(running);
    }
}

void RoutineScheduler::FreeEnded() {
    std::erase_if(running_, [](const auto& running) { return !running->owner; });
}

void RoutineScheduler::Resume(Running& running) {
    running.lastFrame = frame_;
    // This may be a nested routine, but only the outermost being done ends the whole.
    running.wait.resume.resume();
    if (running.routine.handle_.done()) End(running);
}

void RoutineScheduler::End(Running& running) {
    // Only marks the end, since a routine may be stopping itself and its frame is still in use.
    // Ending twice counts once.
    if (running.owner) --std::exchange(running.owner, nullptr)->routineCount_;
}
