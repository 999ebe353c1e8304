/*
 * Shows a timed text on interaction, or nothing without a LanguageSenteces instance.
 */
#include "game/business/repair_door.h"

#include "game/frame/event_manager.h"

void RepairDoor::OnInteract() {
    if (!LanguageSenteces::Instance) return;
    EventManager::NewNotification.Invoke(LanguageSenteces::Instance->GetText(senteces), kNoticeSeconds);
}
