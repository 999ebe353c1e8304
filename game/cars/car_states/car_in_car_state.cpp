/*
 * Puts the player at the wheel: the controller takes control, the walking player is hidden and the
 * driving panel opens. Marking the car as occupied waits 0.1 seconds, and the routine's id is kept
 * so that CancelOpenInCar can stop it.
 */
#include "game/cars/car_states/car_in_car_state.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/frame/event_manager.h"
#include "game/frame/settings_manager.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarInCarState::InCar() {
    Car& c = *car;
    CarSeams::registerCar(car);
    if (c.carSettings) c.carSettings->EnterCar();
    if (DVK_CarControllerV3* dvk = c.dvkController) {
        dvk->canControl = true;
        if (SettingsManager::instance && SettingsManager::instance->settings.exitCarToOffEngine) dvk->StartEngine();
        dvk->useDamage = true;
    }
    CarSeams::tuningEnterCar(car);
    EventManager::PlayerEvents.MyTransform.Invoke(&c.transform());
    if (GameObject* player = EventManager::PlayerEvents.Player.get()) player->SetActive(false);
    EventManager::UIEvents.OpenDriveCarPanel.Invoke(car);
    // Stops a call still pending from an earlier entry, so two never overlap.
    CancelOpenInCar();
    openInCar_ = c.Invoke(
        [this] {
            // Cleared first, so a cancel made during OpenInCar does not stop the running routine.
            openInCar_ = 0;
            if (car->carInputController) car->carInputController->OpenInCar();
        },
        0.1f);
    EventManager::PlayerEvents.EnterCar.Invoke(car);
}

void CarInCarState::CancelOpenInCar() {
    if (openInCar_) car->StopCoroutine(openInCar_);
    openInCar_ = 0;
}
