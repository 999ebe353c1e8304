#pragma once
// Tweens of values, transforms and colours.
//
//   Tweens::Move(door.transform(), open, 0.5f).SetEase(Ease::InOutQuad).OnComplete([] { ... });
//
// Tweens advance once per frame, after Update and before LateUpdate, by scaled time unless
// SetUpdate(true). The start value is read when the tween actually starts (after its delay); the
// last frame sets the end value exactly. The default ease is OutQuad. A tween linked to an object
// (SetTarget, or the game object of the transform given to Move/Rotate/Scale) is dropped without
// OnComplete once that object is destroyed. Engine::Reset drops every tween, without callbacks.

#include <functional>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/color.h"
#include "platform/tween/ease.h"

class Object;
class Transform;
struct TweenState;

// A handle: copies refer to the same tween; an empty or finished handle ignores every call.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);  // only before the tween has started
    Tween& SetUpdate(bool unscaledTime);
    Tween& OnComplete(std::function<void()> fn);  // after the last loop, or on Kill(true)
    Tween& SetLoops(int loops);                   // plays in all; -1 forever; each restarts from the start value
    Tween& SetTarget(const Object* target);       // dies with it; nullptr unlinks

    // complete: jump to the end value and call OnComplete (unless the target is gone).
    void Kill(bool complete = false);
    void Pause();
    void Play();

    bool IsActive() const;   // not yet finished or killed
    bool IsPlaying() const;  // active and not paused (waiting out a delay counts)

private:
    friend class Tweens;
    explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
    bool live() const;
    std::shared_ptr<TweenState> s_;
};

class Tweens {
public:
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween ToColor(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    static Tween ToVec3(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 to,
                        float duration);
    static Tween Move(Transform& t, glm::vec3 worldTo, float duration);
    static Tween MoveLocal(Transform& t, glm::vec3 localTo, float duration);
    static Tween Scale(Transform& t, glm::vec3 localScaleTo, float duration);
    static Tween Rotate(Transform& t, glm::quat worldTo, float duration);  // slerp
    static Tween RotateLocal(Transform& t, glm::quat localTo, float duration);
    static Tween DelayedCall(float seconds, std::function<void()> fn);

    // Kills the tweens linked to that object; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static void KillAll();
    static int ActiveCount();

private:
    static Tween make(std::shared_ptr<TweenState> s);
};
