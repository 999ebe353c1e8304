#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

#include "game/scenes/game_scenes.h"

bool BootGame() {
    if (!Localization::Load()) {
        Log::Error("The localisation table could not be read");
        return false;
    }
    SceneManager::Register(kEntryScene, "Entry", BuildEntryScene);
    return true;
}
