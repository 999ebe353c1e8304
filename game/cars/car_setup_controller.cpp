/*
 * Brings a car into a role by running that role's steps on it in order. Setups that take a record
 * bind it first, because later steps, such as filling the tank from fuelValue, read it from the
 * car. The remaining setups take no record.
 */
#include "game/cars/car_setup_controller.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/frame/event_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarSetupController::SetupBuyableCar(Transform* point) { car->SetupBuyableCar(point); }

void CarSetupController::SetupAuctionCar(CarData record) {
    car->BindData(std::move(record));
    car->CarStateSetup();
    car->SetCarState(CarStateBase::ID::Auction);
}

void CarSetupController::SetupDailyCar() {
    CarSeams::addDailyDirt(car);
    // Hour 7 is where the span of visits begins, so the whole day is planned anew. A car that is
    // not on sale ignores the call.
    if (car->carSellableState) car->carSellableState->UpdateCustomerTime(7);
}

void CarSetupController::SetupDragRace(CarData record) {
    car->BindData(std::move(record));
    car->gameMode = GameMode::DragRace;
    car->CarStateSetup();
    car->carPartsClass->Load();
    if (DVK_CarControllerV3* dvk = car->dvkController) {
        dvk->fuelTank = car->carData.fuelValue;
        dvk->OnBuy();
        dvk->canControl = true;
    }
    // A race car cannot roll over.
    if (Rigidbody* rb = car->GetComponent<Rigidbody>()) rb->setFreezeRotation(true);
}

void CarSetupController::SetupDragRaceModel(CarData record) {
    car->BindData(std::move(record));
    car->CarStateSetup();
    car->carPartsClass->Load();
    if (DVK_CarControllerV3* dvk = car->dvkController) {
        dvk->fuelTank = car->carData.fuelValue;
        dvk->UpdateController();
    }
}

void CarSetupController::SetupTopSpeedPistCar() {
    CarSeams::registerCar(car);
    if (car->carSettings) car->carSettings->EnterCar();
    if (DVK_CarControllerV3* dvk = car->dvkController) {
        // Damage and fuel use are off for this run, whereas CarInCarState::InCar turns damage on.
        dvk->useDamage = false;
        dvk->canControl = true;
        dvk->useFuelConsumption = false;
    }
    CarSeams::tuningEnterCar(car);
    EventManager::UIEvents.OpenDriveCarPanel.Invoke(car);
    car->carStates.inCar = true;
}
