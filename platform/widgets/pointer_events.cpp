/*
 * Tracks one hovered object together with the trigger that heard its enter, so the exit goes to
 * that same trigger even if the tree has changed. MoveTo leaves the old object before it tests the
 * new one, and its first call installs the frame and reset hooks. Refresh, run from the frame hook
 * and before a press, drops a target that can no longer be reached.
 */
#include "platform/widgets/pointer_events.h"

#include "platform/core/engine.h"
#include "platform/input/raw_input.h"
#include "platform/widgets/ui_query.h"
#include "platform/widgets/widget.h"

namespace {
struct PointerState {
    bool installed = false;
    Ref<GameObject> hovered;
    Ref<PointerEventTrigger> trigger;  // the one that heard the enter
};
PointerState& S() {
    static PointerState s;
    return s;
}

PointerEventData here(int button = 0) { return PointerEventData{RawInput::mousePosition(), button}; }

PointerEventTrigger* triggerFor(GameObject* go) {
    for (Transform* t = &go->transform(); t; t = t->parent())
        if (auto* trigger = t->gameObject()->GetComponent<PointerEventTrigger>(); trigger && trigger->isActiveAndEnabled())
            return trigger;
    return nullptr;
}

// Walks upwards from the object. An enabled group with blocksRaycasts off makes it unreachable;
// one with ignoreParentGroups ends the walk, but only after the other groups on its object are
// checked.
bool blocked(GameObject* go) {
    for (Transform* t = &go->transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts) return true;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return false;
}

void leave() {
    PointerState& s = S();
    // The state is cleared before the exit is raised, so a listener that calls Refresh finds
    // nothing hovered and causes no second exit.
    Ref<PointerEventTrigger> old = s.trigger;
    s.hovered.reset();
    s.trigger.reset();
    if (old) old->onPointerExit.Invoke(here());
}

void install() {
    PointerState& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::Get().AddFrameStartHook([] { Pointer::Refresh(); }, true);
    Engine::Get().AddResetHook([] { Pointer::Reset(); });
}
}  // namespace

bool Pointer::MoveTo(GameObject* target, std::string* why) {
    install();
    PointerState& s = S();
    if (target && target == s.hovered.get()) return true;
    leave();
    if (!target) return true;
    if (!UIQuery::IsShown(target)) {
        if (why) *why = "hidden";
        return false;
    }
    if (blocked(target)) {
        if (why) *why = "blocked";
        return false;
    }
    s.hovered = target;
    s.trigger = triggerFor(target);
    if (PointerEventTrigger* t = s.trigger.get()) t->onPointerEnter.Invoke(here());
    return true;
}

bool Pointer::Down(int button) {
    PointerState& s = S();
    Refresh();
    if (!s.hovered) return false;
    if (PointerEventTrigger* t = s.trigger.get()) t->onPointerDown.Invoke(here(button));
    return true;
}

GameObject* Pointer::hovered() { return S().hovered.get(); }

void Pointer::Refresh() {
    PointerState& s = S();
    GameObject* go = s.hovered.get();
    // Both must be empty to stop here: if the hovered object is gone while a trigger above it
    // remains, that trigger is still owed its exit.
    if (!s.hovered && !s.trigger) return;
    if (!go || go->isDestroying() || !UIQuery::IsShown(go) || blocked(go)) leave();
}

void Pointer::Reset() {
    PointerState& s = S();
    s.hovered.reset();
    s.trigger.reset();
}
