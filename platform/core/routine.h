#pragma once
// Routines: C++20 coroutines that a component runs over several frames.
//
//   Routine Blink(int times) {
//       for (int i = 0; i < times; ++i) { lamp.on = !lamp.on; co_await WaitForSeconds(0.5f); }
//   }
//   StartCoroutine(Blink(3));
//
// Write routines as member functions or free functions taking their inputs by value. A lambda that
// captures is destroyed before its routine finishes; do not start one as a routine.
// A routine may co_await another Routine: the inner one runs to its end first.

#include <coroutine>
#include <functional>

using RoutineId = int;
struct RoutineTask;

class Routine {
public:
    struct promise_type {
        promise_type() = default;  // keeps g++ from treating the promise as an aggregate
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : h_(other.h_) { other.h_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(h_); }
    Handle release() {
        Handle h = h_;
        h_ = nullptr;
        return h;
    }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return Awaiter{h_}; }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// What a suspended routine waits for.
enum class RoutineWait { Start, NextFrame, ScaledTime, RealTime, Condition, EndOfFrame, Done };

struct RoutineTask {
    RoutineId id = 0;
    class Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    RoutineWait wait = RoutineWait::Start;
    double until = 0;
    int sinceFrame = 0;
    std::function<bool()> condition;
    bool running = false;
    bool stopRequested = false;
};

namespace routine_detail {
void Suspend(Routine::Handle h, RoutineWait wait, double until = 0, std::function<bool()> condition = {});
}

// Waits `seconds` of scaled time: stopped while the time scale is 0. Resumes after Update.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Waits `seconds` of real (unscaled) time: runs on while the game is paused.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Waits until the next frame's Update has run.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routine_detail::Suspend(h, RoutineWait::NextFrame); }
    void await_resume() const noexcept {}
};
// Waits until the end of the current frame (after every LateUpdate).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { routine_detail::Suspend(h, RoutineWait::EndOfFrame); }
    void await_resume() const noexcept {}
};
// Waits until the condition holds; checked once a frame after Update, from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        routine_detail::Suspend(h, RoutineWait::Condition, 0, condition);
    }
    void await_resume() const noexcept {}
};
