/*
 * Turns notification events into timed copies of a template under the list. OnEnable subscribes
 * and OnDisable unsubscribes with the same owner, so events reach CreateNotification only in
 * between. That method fills the label, starts the growth tween and schedules the removal, so
 * nothing here has to track live notices.
 */
#include "game/ui/notification_panel.h"

#include <cmath>

#include "game/frame/event_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/tween/tween.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

void NotificationPanel::OnEnable() {
    EventManager::NewNotification.Add(this, [this](const std::string& text, float seconds) {
        CreateNotification(text, seconds);
    });
}

void NotificationPanel::OnDisable() { EventManager::NewNotification.Remove(this); }

GameObject* NotificationPanel::CreateNotification(const std::string& text, float seconds) {
    GameObject* list = parent.get();
    if (!list || notificationSlot.empty() || !Templates::Has(notificationSlot)) {
        Log::Warning("NotificationPanel: no notification template or list; \"" + text + "\" is not shown");
        return nullptr;
    }
    GameObject* slot = Templates::Instantiate(notificationSlot, glm::vec3(0.0f), glm::quat(1, 0, 0, 0),
                                              &list->transform());
    if (!slot) return nullptr;
    // The search goes child by child and stops at the first label, leaving later labels with the
    // template's text.
    for (Transform* child : slot->transform().children())
        if (Text* label = child->gameObject()->GetComponentInChildren<Text>(/*includeInactive=*/true)) {
            label->text = text;
            break;
        }
    if (Widget* rect = slot->GetComponent<Widget>()) {
        // The tween runs on after this method returns, so its callbacks hold a Ref and check it
        // each time instead of keeping a raw pointer.
        const Ref<Widget> handle(rect);
        Tweens::To([handle] { return handle ? handle->sizeDelta.y : 0.0f; },
                   [handle](float h) {
                       if (Widget* w = handle.get()) w->sizeDelta.y = h;
                   },
                   kSlotHeight, kGrowSeconds)
            .SetTarget(slot);
    }
    // A bad duration must not leave the notice on screen for ever.
    const float shown = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    Destroy(slot, shown);
    // The returned object is already due for destruction, so callers must not count on it beyond
    // its seconds.
    return slot;
}
