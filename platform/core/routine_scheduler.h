#pragma once
// Runs the routines of every component: resumes each when what it waits for has come.
// Owned by the engine; components reach it through StartCoroutine and friends.

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/routine.h"

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopOwned(const Component* owner, RoutineId id);  // only if owner started it
    void StopAll(const Component* owner);
    void Clear();

    // After the frame's Update calls: next-frame, timed and conditional waits.
    void ResumeFramePhase(int frame, double scaledTime, double realTime);
    // After the frame's LateUpdate calls.
    void ResumeEndOfFrame();

    bool IsRunning(RoutineId id) const;
    size_t Count() const { return tasks_.size(); }

private:
    void resume(RoutineTask& task);
    void finish(RoutineId id);

    std::map<RoutineId, std::unique_ptr<RoutineTask>> tasks_;
    // The routines of each owner that has any, so stopping one owner's never walks everyone's.
    std::unordered_map<const Component*, std::vector<RoutineId>> owned_;
    RoutineId nextId_ = 1;
};
