#include "platform/tween/tween_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/tween/tween_state.h"

namespace {
// Frame steps are floats summed in double: 60 of them make 1 s give or take this much.
constexpr double kSlack = 1e-5;

std::vector<std::shared_ptr<TweenState>> tweens;
bool hooked = false;

void ensureHooks() {
    if (hooked) return;
    hooked = true;
    Engine::Get().AddAfterUpdateHook(&TweenSystem::Advance, /*persistent=*/true);
    Engine::Get().AddResetHook(&TweenSystem::Clear);
}

bool moreLoops(const TweenState& s) { return s.loops < 0 || s.loopsDone + 1 < s.loops; }

void endLoop(TweenState& s) {
    s.loopsDone += 1;
    if (s.finishEachLoop && s.finish) s.finish();
}

void step(TweenState& s) {
    if (s.finished) return;
    if (!s.targetAlive()) {  // dropped silently with its target
        s.finished = true;
        return;
    }
    if (s.paused) return;
    double dt = s.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!s.started) {
        s.delayLeft -= dt;
        if (s.delayLeft > kSlack) return;
        dt = std::max(0.0, -s.delayLeft);
        s.started = true;
        if (s.begin) s.begin();
        if (s.finished) return;
    }
    if (s.duration <= kSlack) {  // instant: one play per frame, so endless loops cannot spin
        if (moreLoops(s)) {
            endLoop(s);
            if (!s.finishEachLoop && s.finish) s.finish();
        } else {
            TweenSystem::Finish(s, true);
        }
        return;
    }
    s.elapsed += dt;
    while (s.elapsed + kSlack >= s.duration) {
        if (!moreLoops(s)) {
            TweenSystem::Finish(s, true);
            return;
        }
        endLoop(s);
        if (s.finished || !s.targetAlive()) return;  // a delayed call may kill its own tween
        s.elapsed -= s.duration;
        if (s.elapsed < kSlack) s.elapsed = 0;  // a restart on the frame boundary shows the start value
    }
    if (s.apply) s.apply(EaseValue(s.ease, static_cast<float>(s.elapsed / s.duration)));
}
}  // namespace

void TweenSystem::Add(std::shared_ptr<TweenState> state) {
    ensureHooks();
    tweens.push_back(std::move(state));
}

void TweenSystem::Advance() {
    // A snapshot: callbacks may start or kill tweens. New ones first move next frame.
    const std::vector<std::shared_ptr<TweenState>> snapshot = tweens;
    for (const auto& s : snapshot) step(*s);
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](const auto& s) { return s->finished; }),
                 tweens.end());
}

void TweenSystem::Clear() {
    for (auto& s : tweens) s->finished = true;
    tweens.clear();
}

void TweenSystem::Finish(TweenState& s, bool complete) {
    if (s.finished) return;
    const bool alive = s.targetAlive();
    s.finished = true;
    if (!complete || !alive) return;
    if (s.finish) s.finish();
    if (s.onComplete) {
        const std::function<void()> fn = s.onComplete;  // the callback may touch the handle
        fn();
    }
}

const std::vector<std::shared_ptr<TweenState>>& TweenSystem::all() { return tweens; }
