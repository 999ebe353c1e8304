/*
 * Ties the dashboard and the breakdown warning to one car. Both Init overloads end in Open, and
 * Update then polls the car's controller.
 */
#include "game/ui/drive_panel.h"

#include "game/cars/car.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_ui_dashboard_display.h"

void DrivePanel::Init(Car* forCar) {
    car = forCar;
    if (DVK_UIDashboardDisplay* display = uiDisplayer.get()) display->Init(forCar);
    Open();
}

void DrivePanel::Init(const std::any& argument) {
    // The cast gives null unless the argument holds exactly a Car*, so a wrong type and a null car
    // both reach the warning.
    if (Car* const* driven = std::any_cast<Car*>(&argument); driven && *driven) {
        Init(*driven);
        return;
    }
    Log::Warning("DrivePanel: opened without a car; the dashboard stays as it was");
    Open();
}

void DrivePanel::Update() {
    GameObject* warning = carNotUsable.get();
    if (!warning) return;
    const Car* c = car.get();
    const bool notUsable = c && c->dvkController && c->dvkController->carIsNotUsable;
    // Switches only on a change; without a car or controller the warning is hidden.
    if (warning->activeSelf() != notUsable) warning->SetActive(notUsable);
}
