#include "game/frame/placeholder_saveables.h"

#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/player/input_manager.h"
#include "platform/core/log.h"

void PlaceholderSaveable::Load(GameData&) { Log::Info(DataID() + ": not built yet; its saved state is kept as it is"); }

void PlaceholderSaveable::Save(GameData&) {
    Log::Info(DataID() + ": not built yet; its saved state is written back unchanged");
}

void TutorialManager::OnEnable() {
    EventManager::TutorialManager.Add(this, [this] { return this; });
}
void TutorialManager::OnDisable() { EventManager::TutorialManager.Remove(this); }

void TutorialManager::InitTutorial() { Log::Info("Tutorial: not built yet; the first day is not prepared"); }

// Without the guided first day a new game would stay frozen (clock locked, controls asleep):
// start the day the way the sleep panel's next-day button does and hand over the controls.
void TutorialManager::StartNewGameTut() {
    Log::Info("Tutorial: not built yet; the day starts without it");
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) {
        time->LockTime(false);
        time->ClickStartDay();
    } else {
        Log::Error("Tutorial: there is no time manager; the clock does not start");
    }
    if (InputManager* input = InputManager::Instance) input->EnableInput(InputManager_InputType::Player);
}
