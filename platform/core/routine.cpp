/*
 * Links awaited routines into a chain sharing one RoutineTask, which tells the scheduler what to
 * resume and when. Awaiting a child points current at it, a wait records its deadline or
 * condition, and a finishing child hands control back to its parent. The outermost promise needs
 * its task before the first resume, since children copy it from their parent.
 */
#include "platform/core/routine.h"

#include <exception>
#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (h_) h_.destroy();
        h_ = other.h_;
        other.h_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.task) p.task->current = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->wait = RoutineWait::Done;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an error: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown error");
    }
    // A parent awaiting this routine still resumes and runs to its next wait; the scheduler then
    // ends the whole task.
    if (task) task->stopRequested = true;
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    RoutineTask* task = parent.promise().task;
    child.promise().task = task;
    child.promise().continuation = parent;
    if (task) task->current = child;
    return child;
}

namespace routine_detail {
void Suspend(Routine::Handle h, RoutineWait wait, double until, std::function<bool()> condition) {
    RoutineTask* task = h.promise().task;
    if (!task) return;  // a routine awaited outside any component: it simply stays suspended
    task->current = h;
    task->wait = wait;
    task->until = until;
    // ResumeFramePhase skips the task until its frame number exceeds this one, so even
    // WaitForSeconds(0) waits a frame.
    task->sinceFrame = Time::frameCount();
    task->condition = std::move(condition);
}
}  // namespace routine_detail

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // At time 10.0 a wait of 0.5 stores 10.5.
    routine_detail::Suspend(h, RoutineWait::ScaledTime, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    routine_detail::Suspend(h, RoutineWait::RealTime, Time::realtimeAsDouble() + seconds);
}
