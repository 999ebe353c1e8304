#pragma once
// The ad layer's small scene pieces: the three-second countdown overlay before an in-game ad, the
// touch rotation of a shown object, the tracking-consent analytics hook, the look-up of a parent
// by component, and two marker components that carry nothing.

#include <string>

#include "game/frame/time_seams.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"

class Text;

// "3", "2", "1" over the game before an in-game ad, unless the tutorial runs. The game itself
// starts no countdown.
class InGameAd : public Component {
public:
    GameObject* adCounter = nullptr;
    Text* numbering = nullptr;

    // Waits `seconds` of game time, then counts down.
    void Scenerio(float seconds);
    void CheckScenerio() {}
    void WriteAnalytics(const std::string& eventName);
    bool counting() const { return counting_; }

private:
    Routine Countdown(float seconds);
    bool counting_ = false;
};

// Turns its object with a finger dragged over the screen.
class PlayerRotation : public Component {
public:
    float rotationSpeed = 5;

protected:
    void Update() override;
};

struct AppTrackingTransparencyExample {
    // The engine-analytics event "AppTracking": {the game's version: `condition`}.
    static bool appTracking(const std::string& condition);
};

struct ExtensionHelpers {
    // The nearest ancestor of `object` (its parent first, the object itself left out) that
    // carries a T; nullptr at the top of the tree.
    template <class T>
    static GameObject* GetFirstParentWithComponent(const GameObject* object) {
        if (!object) return nullptr;
        for (Transform* t = object->transform().parent(); t; t = t->parent())
            if (t->gameObject()->GetComponent<T>()) return t->gameObject();
        return nullptr;
    }
};

class FindAdsPluginFolder : public Component {};
class ResourcesTextureOptimization : public Component {};
