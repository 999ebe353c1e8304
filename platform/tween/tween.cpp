/*
 * Builds tweens and gives out handles to them; TweenSystem does the stepping. Each maker fills a
 * TweenState with closures that read the start, set an in-between value and set the end, and
 * make() registers it. The system's list and the handles share that state, so a change made
 * through a handle is seen at the next step.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <memory>

#include "platform/core/game_object.h"
#include "platform/tween/tween_state.h"
#include "platform/tween/tween_system.h"

namespace {
template <class V, class Lerp>
std::shared_ptr<TweenState> valueTween(std::function<V()> get, std::function<void(V)> set, V to, float duration,
                                       Lerp lerp) {
    auto s = std::make_shared<TweenState>();
    // Shared because begin writes it and apply reads it later. It starts out as the end value, so
    // a tween without a getter simply holds that value.
    auto start = std::make_shared<V>(to);
    s->duration = std::max(0.0f, duration);
    // Runs once, after the delay. Later loops do not call it again, so they all replay from the
    // same start.
    s->begin = [get = std::move(get), start] {
        if (get) *start = get();
    };
    s->apply = [set, start, to, lerp](float k) {
        if (set) set(lerp(*start, to, k));
    };
    // Sets the end value itself instead of lerping at 1, which could miss it by a rounding error.
    s->finish = [set, to] {
        if (set) set(to);
    };
    return s;
}

float lerpFloat(float a, float b, float k) { return a + (b - a) * k; }
glm::vec3 lerpVec3(glm::vec3 a, glm::vec3 b, float k) { return a + (b - a) * k; }
Color lerpColor(Color a, Color b, float k) {
    return {lerpFloat(a.r, b.r, k), lerpFloat(a.g, b.g, k), lerpFloat(a.b, b.b, k), lerpFloat(a.a, b.a, k)};
}
glm::quat slerp(glm::quat a, glm::quat b, float k) { return glm::slerp(a, b, k); }

// A tween of one transform property, reached through a checked handle to its game object.
template <class V, class Lerp, class Get, class Set>
std::shared_ptr<TweenState> transformTween(Transform& t, V to, float duration, Lerp lerp, Get get, Set set) {
    // The closures hold this handle and not t, since the transform may be gone before the tween
    // ends. Each use tests it first.
    Ref<GameObject> go(t.gameObject());
    auto s = valueTween<V>([go, get, to]() -> V { return go ? get(go->transform()) : to; },
                           [go, set](V v) {
                               if (go) set(go->transform(), v);
                           },
                           to, duration, lerp);
    // Kept apart from target because a destroyed object also leaves the handle empty; the flag
    // tells "target gone" from "never linked".
    s->hasTarget = true;
    s->target = Ref<const Object>(t.gameObject());
    return s;
}
}  // namespace

Tween Tweens::make(std::shared_ptr<TweenState> s) {
    // The list takes its own reference before s is moved into the handle, so the tween runs on
    // even if the caller drops the handle. No value is set until the next Advance.
    TweenSystem::Add(s);
    return Tween(std::move(s));
}

// ---- handle ----

bool Tween::live() const { return s_ && !s_->finished; }

Tween& Tween::SetEase(Ease ease) {
    if (live()) s_->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Replaces an earlier delay rather than adding to it. The countdown is a double, so many small
    // frame steps lose little.
    if (live() && !s_->started) s_->delay = static_cast<float>(s_->delayLeft = std::max(0.0f, seconds));
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (live()) s_->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (live()) s_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::SetLoops(int loops) {
    // Any negative count means forever and 0 counts as one play: -5 becomes -1, 0 becomes 1, 3
    // stays 3.
    if (live()) s_->loops = loops < 0 ? -1 : std::max(1, loops);
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    if (!live()) return *this;
    s_->hasTarget = target != nullptr;
    s_->target = Ref<const Object>(target);
    return *this;
}
void Tween::Kill(bool complete) {
    // No live() test is needed, as Finish ignores a finished tween. With complete set, the end
    // value and OnComplete run inside this call.
    if (s_) TweenSystem::Finish(*s_, complete);
}
void Tween::Pause() {
    if (live()) s_->paused = true;
}
void Tween::Play() {
    if (live()) s_->paused = false;
}
// Stricter than live(): it turns false as soon as the target is being destroyed, before the next
// step marks the tween finished.
bool Tween::IsActive() const { return s_ && s_->active(); }
bool Tween::IsPlaying() const { return IsActive() && !s_->paused; }

// ---- makers ----

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return make(valueTween<float>(std::move(get), std::move(set), to, duration, lerpFloat));
}

Tween Tweens::ToColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return make(valueTween<Color>(std::move(get), std::move(set), to, duration, lerpColor));
}

Tween Tweens::ToVec3(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                     float duration) {
    return make(valueTween<glm::vec3>(std::move(get), std::move(set), to, duration, lerpVec3));
}

Tween Tweens::Move(Transform& t, glm::vec3 worldTo, float duration) {
    return make(transformTween(
        t, worldTo, duration, lerpVec3, [](Transform& x) { return x.position(); },
        [](Transform& x, glm::vec3 v) { x.setPosition(v); }));
}

Tween Tweens::MoveLocal(Transform& t, glm::vec3 localTo, float duration) {
    return make(transformTween(
        t, localTo, duration, lerpVec3, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, glm::vec3 v) { x.setLocalPosition(v); }));
}

Tween Tweens::Scale(Transform& t, glm::vec3 localScaleTo, float duration) {
    return make(transformTween(
        t, localScaleTo, duration, lerpVec3, [](Transform& x) { return x.localScale(); },
        [](Transform& x, glm::vec3 v) { x.setLocalScale(v); }));
}

Tween Tweens::Rotate(Transform& t, glm::quat worldTo, float duration) {
    // Normalized because slerp expects unit quaternions and the last frame sets this value
    // directly. The turn takes the shorter way round.
    return make(transformTween(
        t, glm::normalize(worldTo), duration, slerp, [](Transform& x) { return x.rotation(); },
        [](Transform& x, glm::quat q) { x.setRotation(q); }));
}

Tween Tweens::RotateLocal(Transform& t, glm::quat localTo, float duration) {
    return make(transformTween(
        t, glm::normalize(localTo), duration, slerp, [](Transform& x) { return x.localRotation(); },
        [](Transform& x, glm::quat q) { x.setLocalRotation(q); }));
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> fn) {
    auto s = std::make_shared<TweenState>();
    s->duration = std::max(0.0f, seconds);
    s->ease = Ease::Linear;
    s->finish = std::move(fn);
    // With SetLoops(3) fn runs three times: twice from endLoop and once from Finish. Even with 0
    // seconds the first call waits for the next Advance.
    s->finishEachLoop = true;
    return make(std::move(s));
}

int Tweens::Kill(const Object* target, bool complete) {
    // Null must not match: the tweens without a target are not to be killed by it.
    if (!target) return 0;
    int count = 0;
    // A copy, because completing a tween runs callbacks that may add others and reallocate the
    // list. Activity is tested at each one's turn, so a tween that such a callback already ended
    // is not counted.
    const std::vector<std::shared_ptr<TweenState>> snapshot = TweenSystem::all();
    for (const auto& s : snapshot)
        if (s->active() && s->hasTarget && s->target.get() == target) {
            TweenSystem::Finish(*s, complete);
            ++count;
        }
    return count;
}

// Also marks every state finished, so handles still held by callers become inactive.
void Tweens::KillAll() { TweenSystem::Clear(); }

int Tweens::ActiveCount() {
    // The list size would not do: killed tweens stay in it until the end of the next Advance.
    // Paused and delayed ones count.
    int count = 0;
    for (const auto& s : TweenSystem::all())
        if (s->active()) ++count;
    return count;
}
