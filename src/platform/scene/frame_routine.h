// A routine that runs across frames, written top to bottom:
//
//     FrameRoutine Door::Open(float seconds) {
//         TweenMove(object, above, seconds);
//         co_await Until([&] { return !IsTweening(object); });
//         co_await Seconds(0.5f);
//         co_await Close();  // another routine, run as part of this one
//     }
//     object.StartRoutine(Open(1));
//
// It belongs to the object that starts it and ends when that is switched off or destroyed. When it does so itself,
// it runs on to its next wait. Every wait lasts at least until the next frame.
// Arguments are taken by value (or refer to what outlives the routine); a capturing lambda must not be a routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// Where a routine has stopped and what it waits for.
struct RoutineWait {
    std::coroutine_handle<> resume;
    float seconds = 0;
    bool realTime = false;
    std::function<bool()> condition;
};

class [[nodiscard]] FrameRoutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        FrameRoutine get_return_object() { return FrameRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        RoutineWait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    FrameRoutine(FrameRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~FrameRoutine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().wait = caller.promise().wait;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    explicit FrameRoutine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

class [[nodiscard]] Wait : public std::suspend_always {
public:
    Wait(float seconds, bool realTime, std::function<bool()> condition)
        : wait_{{}, seconds, realTime, std::move(condition)} {}

    void await_suspend(FrameRoutine::Handle routine) {
        wait_.resume = routine;
        *routine.promise().wait = std::move(wait_);
    }

private:
    RoutineWait wait_;
};

inline Wait NextFrame() { return {0, false, nullptr}; }
inline Wait Seconds(float seconds) { return {seconds, false, nullptr}; }
inline Wait RealSeconds(float seconds) { return {seconds, true, nullptr}; }  // not scaled by Scene::timeScale
inline Wait Until(std::function<bool()> condition) { return {0, false, std::move(condition)}; }
