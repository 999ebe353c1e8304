/*
 * Brings the game to the point where its first scene can be built. The shipped content is loaded
 * in a chain of checks, and the first failure is logged and ends the start-up with false. After
 * that come the car and player templates, the links between game modules, and the table that ties
 * each scene number to a name and a builder function. The order matters where one step reads what
 * another has loaded, as the body check and the car templates do with the catalogue.
 */
#include "game/player/tutorial_manager.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"

#include "game/cars/car_body_shapes.h"
#include "game/cars/car_driving_links.h"
#include "game/cars/rust_links.h"
#include "game/cars/cars_data.h"
#include "game/frame/save_manager.h"
#include "game/mobile/phone_layer.h"
#include "game/player/input_reader.h"
#include "game/player/player_template.h"
#include "game/scenes/car_template.h"
#include "game/scenes/game_scenes.h"
#include "game/trading/car_buying_area.h"
#include "game/trading/customer.h"
#include "game/trading/tablet_panel.h"
#include "game/scenes/town_layout.h"
#include "game/scenes/vehicle_links.h"
#include "game/store/store_links.h"
#include "game/scenes/race_layout.h"
#include "game/activities/drag_race_return.h"

// Nothing is rolled back on failure: if the race map cannot be loaded, the platform and tutorial
// links have already been made, but no scene has been registered.
bool BootGame() {
    if (!Localization::Load()) {
        Log::Error("The localisation table could not be read");
        return false;
    }
    // The loaders return an empty optional on success and a message on failure, so entering the
    // branch means an error.
    if (const std::optional<std::string> problem = SaveManager::LoadKey()) {
        Log::Error("The save settings cannot be used: " + *problem);
        return false;
    }
    if (const std::optional<std::string> problem = CarsData::LoadShipped()) {
        Log::Error("The car catalogue cannot be used: " + *problem);
        return false;
    }
    if (const std::optional<std::string> problem = CarBodyShapes::LoadShipped()) {
        Log::Error("The car bodies cannot be used: " + *problem);
        return false;
    }
    // Compares two loaded tables, so it has to follow both loads; an empty string means that
    // nothing is missing.
    if (const std::string missing = CarBodyShapes::Shipped().Missing(CarsData::Shipped()); !missing.empty()) {
        Log::Error("The car bodies do not cover the catalogue:\n" + missing);
        return false;
    }
    if (const std::optional<std::string> problem = TownLayout::LoadShipped()) {
        Log::Error("The town cannot be built: " + *problem);
        return false;
    }
    if (const std::optional<std::string> problem = InputReader::LoadShipped()) {
        Log::Error("The input actions cannot be used: " + *problem);
        return false;
    }
    LinkPlatformBuild();
    TutorialManager::LinkSeams();
    if (const std::optional<std::string> problem = RaceLayout::LoadShipped()) {
        Log::Error("The race map cannot be built: " + *problem);
        return false;
    }
    PlayerTemplate::Register();
    RegisterCarTemplates(CarsData::Shipped());
    LinkVehiclesToGame();
    LinkCarDriving();
    CarBuyingArea::LinkToCars();
    Customer::LinkToCars();
    TabletPanel::LinkToOpeners();
    LinkStoreToGame();
    LinkRustToHammer();
    SceneManager::Register(kEntryScene, "GameEntry", BuildEntryScene);
    SceneManager::Register(kMainMenuScene, "MainMenu", BuildMainMenuScene);
    SceneManager::Register(kTownScene, "City", BuildTownScene);
    SceneManager::Register(kDragRaceScene, "DragRace_Airport", BuildDragRaceScene);
    // Scene builders are registered without arguments, so the lambda fixes the track number: 0
    // here, 1 for the second track.
    SceneManager::Register(kTopSpeedScene, "TopSpeed", [] { BuildTopSpeedScene(0); });
    SceneManager::Register(kTopSpeedScene2, "TopSpeed2", [] { BuildTopSpeedScene(1); });
    RegisterPhoneScenes();
    DragRaceReturn::Link();
    return true;
}
