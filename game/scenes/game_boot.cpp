#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

#include "game/cars/cars_data.h"
#include "game/frame/save_manager.h"
#include "game/scenes/game_scenes.h"

bool BootGame() {
    if (!Localization::Load()) {
        Log::Error("The localisation table could not be read");
        return false;
    }
    if (const std::optional<std::string> problem = SaveManager::LoadKey()) {
        Log::Error("The save settings cannot be used: " + *problem);
        return false;
    }
    if (const std::optional<std::string> problem = CarsData::LoadShipped()) {
        Log::Error("The car catalogue cannot be used: " + *problem);
        return false;
    }
    SceneManager::Register(kEntryScene, "Entry", BuildEntryScene);
    return true;
}
