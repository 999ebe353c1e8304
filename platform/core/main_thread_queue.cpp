/*
 * Collects callbacks from any thread in one mutex-guarded list, which Drain swaps out and runs
 * with the lock released, so a running task can itself call Enqueue or Clear without deadlock.
 */
#include "platform/core/main_thread_queue.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

QueueState& State() {
    // Never deleted, so threads still running during static destruction find a valid mutex.
    static QueueState* state = new QueueState;
    return *state;
}

}  // namespace

void MainThreadQueue::Enqueue(std::function<void()> task) {
    if (!task) return;
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    s.tasks.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        QueueState& s = State();
        std::lock_guard lock(s.mutex);
        batch.swap(s.tasks);
    }
    for (auto& task : batch) {
        // One failing task must not drop the others of the frame.
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThreadQueue: task failed: ") + e.what());
        } catch (...) {
            Log::Error("MainThreadQueue: task failed");
        }
    }
}

void MainThreadQueue::Clear() {
    // Declared before the lock, so the tasks' captures are destroyed after it is released.
    std::vector<std::function<void()>> dropped;
    QueueState& s = State();
    std::lock_guard lock(s.mutex);
    dropped.swap(s.tasks);
}
