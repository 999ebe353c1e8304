/*
 * Using the bed locks it, runs the clock's Sleep(), and schedules the unlock after minSleepTime
 * seconds. Without a clock it logs an error and stays usable.
 */
#include "game/business/bed.h"

#include "game/frame/event_manager.h"
#include "game/player/tutorial_id.h"
#include "game/frame/time_manager.h"
#include "platform/core/log.h"

namespace {
constexpr auto kTutorialSleep = TutorialManager_TutorialID::Sleep;
}

void Bed::Start() {
    if (!timeManager) timeManager = EventManager::TimeEvents.TimeManager.Invoke();
}

void Bed::OnInteract() {
    if (!isInteractable) return;
    TimeManager* time = timeManager ? timeManager.get() : EventManager::TimeEvents.TimeManager.Invoke();
    if (!time) {
        Log::Error("Bed: there is no clock; the player cannot sleep");
        return;
    }
    // Locked before Sleep() runs, so a second use cannot start another night on top of this one.
    isInteractable = false;
    time->Sleep();
    Invoke([this] { isInteractable = true; }, static_cast<float>(minSleepTime));
    EventManager::InteractTutorialItem.Invoke(kTutorialSleep);
}
