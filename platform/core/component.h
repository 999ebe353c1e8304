#pragma once
// Base of every behaviour placed on a game object. The engine calls, in this order:
//   Awake (created) -> OnEnable -> Start (once, before the first frame it takes part in)
//   -> FixedUpdate (each physics step) / Update (each frame) / LateUpdate (after every Update)
//   -> OnDisable -> OnDestroy.
// A component only receives per-frame calls while it is enabled and its object is active.

#include <functional>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Destroy asked for this component or its game object (defined with GameObject).
    bool isDestroying() const;
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    // Enabled and its object active in the hierarchy (what OnEnable/OnDisable follow).
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines owned by this component: they stop when it is disabled or destroyed.
    // Starting runs the routine at once up to its first wait. Returns 0 when the component is not
    // active (nothing starts then).
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();
    // Calls fn after `seconds` of scaled time (a routine: it stops with the component).
    RoutineId Invoke(std::function<void()> fn, float seconds);

protected:
    Component() { isComponent_ = true; }
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine calls these only on components whose type overrides them: the base versions tell
    // it the phase has no work here. An override never calls the base.
    virtual void Update() { idlePhases_ |= kUpdatePhase; }
    virtual void LateUpdate() { idlePhases_ |= kLateUpdatePhase; }
    virtual void FixedUpdate() { idlePhases_ |= kFixedUpdatePhase; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // For a component whose work in a phase comes and goes (a state machine whose state has none
    // there): without work it leaves that phase's calls; with work again it is called from the
    // phase's next run. The phases are those of the bits below.
    void SetPhaseWork(unsigned char phase, bool hasWork);
    enum : unsigned char { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4 };

private:
    friend class Engine;
    friend class GameObject;
    // Asks the cache for what the engine's walks read of a component (its flags and places, up
    // to phaseSlot_): that spans two lines for most, as blocks start on 16 bytes.
    static void PrefetchHead(const Component* c) {
        const char* at = reinterpret_cast<const char*>(c);
        __builtin_prefetch(at);
        __builtin_prefetch(at + sizeof(Component) - 1);
    }
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable has not
    // Per-frame phases, as bits: those whose base (empty) method ran, and where the component sits
    // in the engine's list of each phase (its latest place when it appears more than once).
    unsigned char idlePhases_ = 0;
    int phaseSlot_[3] = {-1, -1, -1};
};

// Component's template getters are defined with GameObject.
#include "platform/core/game_object.h"
