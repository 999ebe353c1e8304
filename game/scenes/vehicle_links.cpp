#include "game/scenes/vehicle_links.h"

#include "game/cars/car.h"
#include "game/frame/settings_helper.h"
#include "game/ui/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/vehicle/dvk_scene_manager.h"
#include "platform/vehicle/dvk_settings.h"

namespace {
// The owner under which the gearbox switch is subscribed (the link lives as long as the program).
const int kGearboxLink = 0;
}  // namespace

void LinkVehiclesToGame() {
    SettingsHelper::vehicleAutoGear.Remove(&kGearboxLink);
    SettingsHelper::vehicleAutoGear.Add(&kGearboxLink,
                                        [](bool on) { DVK_Settings::Instance().useAutomaticGear = on; });
    DVK_Settings::Instance().useAutomaticGear = SettingsHelper::autoGear;

    // A driven car is put at the pose by its controller, its speed cleared; anything else is moved
    // by the caller.
    UISeams::MoveDrivenCar = [](Transform& player, const glm::vec3& position, const glm::quat& rotation) {
        Car* car = player.gameObject()->GetComponent<Car>();
        if (!car || !car->dvkController) return false;
        DVK_SceneManager::Transport(car->dvkController, position, rotation);
        return true;
    };
}
