/*
 * Moves the player into and out of a car by switching the car's state and flags. ExitCar runs in a
 * fixed order: release the camera and driving input, bring the player back, stop the controls,
 * store the fuel, then announce the exit.
 */
#include "game/cars/car_input_controller.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/frame/event_manager.h"
#include "game/frame/settings_manager.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarInputController::EnterCar() { car->SetCarState(CarStateBase::ID::InCar); }

void CarInputController::OpenInCar() { car->carStates.inCar = true; }

void CarInputController::ExitCar() {
    // A player who leaves before the car counts as occupied leaves it unoccupied.
    if (car->carInCarState) car->carInCarState->CancelOpenInCar();
    // Comes first so that the car camera is parked and player input is back before the player
    // object is shown.
    CarSeams::deRegisterCar(car);
    GameObject* player = EventManager::PlayerEvents.Player.get();
    EventManager::PlayerEvents.MyTransform.Invoke(player ? &player->transform() : nullptr);
    EventManager::UIEvents.ToGame.Invoke();
    if (player) {
        player->SetActive(true);
        if (car->carSettings && car->carSettings->exitPoint)
            player->transform().setPosition(car->carSettings->exitPoint->transform().position());
    }
    if (DVK_CarControllerV3* dvk = car->dvkController) {
        if (SettingsManager::instance && SettingsManager::instance->settings.exitCarToOffEngine) dvk->KillEngine();
        dvk->canControl = false;
        dvk->useDamage = false;
    }
    if (car->carSettings) car->carSettings->ExitCar();
    car->carStates.inCar = false;
    car->SyncFuelToRecord();  // fuel burnt or bought on the way is the car's
    car->SetCarState(CarStateBase::ID::Idle);
    // Sent last, so listeners find the car idle and its record up to date.
    EventManager::PlayerEvents.ExitCar.Invoke(car);
}
