#pragma once
// The shared state behind Tween handles (internal to the tween system).

#include <functional>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"

struct TweenState {
    std::function<void()> begin;         // reads the start value
    std::function<void(float)> apply;    // sets the value at an eased progress
    std::function<void()> finish;        // sets the end value exactly (or runs a delayed call)
    std::function<void()> onComplete;
    bool finishEachLoop = false;         // delayed calls run once per loop

    Ease ease = Ease::OutQuad;
    float duration = 0;
    float delay = 0;
    double delayLeft = 0;
    double elapsed = 0;
    int loops = 1;  // -1 forever
    int loopsDone = 0;
    bool unscaled = false;
    bool started = false;
    bool finished = false;  // completed or killed
    bool paused = false;

    bool hasTarget = false;
    Ref<const Object> target;

    bool targetAlive() const { return !hasTarget || (target && !target->isDestroying()); }
    bool active() const { return !finished && targetAlive(); }
};
