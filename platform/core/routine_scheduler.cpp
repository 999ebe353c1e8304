#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <vector>

namespace {
// Clocks are sums of frame steps; a wait that ends "now" must not slip a frame on rounding.
constexpr double kTimeSlack = 1e-9;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->root = routine.release();
    task->root.promise().task = task.get();
    task->current = task->root;
    RoutineTask& ref = *task;
    const RoutineId id = ref.id;
    tasks_.emplace(id, std::move(task));
    owned_[owner].push_back(id);
    resume(ref);  // runs at once up to its first wait
    return id;
}

void RoutineScheduler::resume(RoutineTask& task) {
    const RoutineId id = task.id;
    task.running = true;
    task.wait = RoutineWait::Start;
    task.current.resume();
    // The task may have been stopped by its own code; it stays in the map until we finish it here.
    task.running = false;
    if (task.stopRequested || task.wait == RoutineWait::Done || task.wait == RoutineWait::Start) finish(id);
}

void RoutineScheduler::finish(RoutineId id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    std::unique_ptr<RoutineTask> task = std::move(it->second);
    tasks_.erase(it);
    if (auto owned = owned_.find(task->owner); owned != owned_.end()) {
        std::vector<RoutineId>& ids = owned->second;
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
        if (ids.empty()) owned_.erase(owned);
    }
    if (task->root) task->root.destroy();  // frees nested routines held in its frame too
}

void RoutineScheduler::Stop(RoutineId id) {
    auto it = tasks_.find(id);
    if (it == tasks_.end()) return;
    if (it->second->running)
        it->second->stopRequested = true;  // destroyed once it suspends
    else
        finish(id);
}

void RoutineScheduler::StopOwned(const Component* owner, RoutineId id) {
    auto it = tasks_.find(id);
    if (it != tasks_.end() && it->second->owner == owner) Stop(id);
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (owned_.empty()) return;  // a town torn down asks this of every part
    auto owned = owned_.find(owner);
    if (owned == owned_.end()) return;
    const std::vector<RoutineId> ids = owned->second;  // finishing one edits the list
    for (RoutineId id : ids) Stop(id);
}

void RoutineScheduler::Clear() {
    owned_.clear();
    while (!tasks_.empty()) {
        auto it = tasks_.begin();
        std::unique_ptr<RoutineTask> task = std::move(it->second);
        tasks_.erase(it);
        if (task->root) task->root.destroy();
    }
}

bool RoutineScheduler::IsRunning(RoutineId id) const { return tasks_.count(id) != 0; }

void RoutineScheduler::ResumeFramePhase(int frame, double scaledTime, double realTime) {
    std::vector<RoutineId> ids;
    ids.reserve(tasks_.size());
    for (const auto& [id, task] : tasks_) ids.push_back(id);
    for (RoutineId id : ids) {
        auto it = tasks_.find(id);
        if (it == tasks_.end()) continue;
        RoutineTask& t = *it->second;
        if (t.running || t.sinceFrame >= frame) continue;  // never twice in the frame it waited in
        bool ready = false;
        switch (t.wait) {
            case RoutineWait::NextFrame: ready = true; break;
            case RoutineWait::ScaledTime: ready = scaledTime + kTimeSlack >= t.until; break;
            case RoutineWait::RealTime: ready = realTime + kTimeSlack >= t.until; break;
            case RoutineWait::Condition: ready = !t.condition || t.condition(); break;
            default: break;
        }
        // The condition may have stopped this very routine.
        if (ready && tasks_.count(id)) resume(t);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    std::vector<RoutineId> ids;
    for (const auto& [id, task] : tasks_)
        if (task->wait == RoutineWait::EndOfFrame && !task->running) ids.push_back(id);
    for (RoutineId id : ids) {
        auto it = tasks_.find(id);
        if (it != tasks_.end() && it->second->wait == RoutineWait::EndOfFrame) resume(*it->second);
    }
}
