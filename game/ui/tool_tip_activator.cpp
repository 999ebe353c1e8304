/*
 * Turns pointer enter and exit on an element into tooltip events, listening only while enabled.
 */
#include "game/ui/tool_tip_activator.h"

#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/widgets/pointer_events.h"

void ToolTipActivator::OnEnable() {
    PointerEventTrigger* trigger = GetComponent<PointerEventTrigger>();
    // An added trigger is not removed on disable, so the next OnEnable finds it instead of adding
    // another.
    if (!trigger) trigger = gameObject()->AddComponent<PointerEventTrigger>();
    trigger_ = trigger;
    enterId_ = trigger->onPointerEnter.AddListener([this](const PointerEventData&) { OnPointerEnter(); });
    exitId_ = trigger->onPointerExit.AddListener([this](const PointerEventData&) { OnPointerExit(); });
}

void ToolTipActivator::OnDisable() {
    // The trigger may already be gone; otherwise both listeners must come off, since their
    // callbacks capture this and the next OnEnable adds new ones.
    if (PointerEventTrigger* trigger = trigger_.get()) {
        trigger->onPointerEnter.RemoveListener(enterId_);
        trigger->onPointerExit.RemoveListener(exitId_);
    }
    trigger_.reset();
}

// The id is a localisation key: the player reads its text, never the key.
void ToolTipActivator::OnPointerEnter() {
    EventManager::UIEvents.OpenToolTip.Invoke(id.empty() ? value : TQHelper::GetLocalize(id));
}

void ToolTipActivator::OnPointerExit() { EventManager::UIEvents.OpenToolTip.Invoke(std::string()); }
