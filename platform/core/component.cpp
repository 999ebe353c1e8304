/*
 * Forwards a component's requests to its game object or to the engine, which owns the routines and
 * lifecycle state.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"

// Runs fn after a scaled delay; a routine so that it ends with its owner.
static Routine InvokeAfter(std::function<void()> fn, float seconds) {
    co_await WaitForSeconds{seconds};
    if (fn) fn();
}

Component::~Component() = default;

bool Object::ownerDestroying() const { return static_cast<const Component*>(this)->isDestroying(); }

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool value) {
    if (enabled_ == value) return;
    // Set before refresh, which reads the flag to decide between OnEnable and OnDisable.
    enabled_ = value;
    Engine::Get().refresh(this);
}

void Component::SetPhaseWork(unsigned char phase, bool hasWork) { Engine::Get().setPhaseWork(this, phase, hasWork); }

RoutineId Component::StartCoroutine(Routine routine) {
    // Invoke comes through here too, so on an inactive component its fn is dropped and never runs.
    if (!live_) return 0;
    return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    Engine::Get().routines().StopOwned(this, id);
}

void Component::StopAllCoroutines() { Engine::Get().routines().StopAll(this); }

RoutineId Component::Invoke(std::function<void()> fn, float seconds) {
    // fn is moved into the coroutine's by-value parameter, so it lives through the wait.
    return StartCoroutine(InvokeAfter(std::move(fn), seconds));
}
