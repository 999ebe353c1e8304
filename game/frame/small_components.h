#pragma once
// Small reusable scene components: spinning, hiding from an animation or a button, removal after
// a time, and switching other objects when enabled.

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

// Spins its object about y at 100 degrees per second of game time, from the angles it started at.
class Rotate : public Component {
public:
    static constexpr float kDegreesPerSecond = 100;
    glm::vec3 angle{0};

protected:
    void Start() override;
    void Update() override;
};

// Called from animations.
class AnimEvent : public Component {
public:
    void ObjectDisable();
};

// Called from buttons.
class HideObject : public Component {
public:
    void Hide();
};

// Removes its object once destroyTime seconds of game time have passed (it waits while paused).
class destroyAfter : public Component {
public:
    float destroyTime = 5;
    float timer = 0;

protected:
    void Update() override;

private:
    bool asked_ = false;
};

// Each time it is enabled: shows every object of openObjects, then hides every one of
// closeObjects (so an object in both ends hidden).
class OnEnableEvent : public Component {
public:
    std::vector<Ref<GameObject>> openObjects;
    std::vector<Ref<GameObject>> closeObjects;

protected:
    void OnEnable() override;
};

// A test helper: one second of game time after it starts, shows and frees the cursor.
class BugTestSonraSil : public Component {
public:
    static constexpr float kDelaySeconds = 1;

protected:
    void Start() override;
};
