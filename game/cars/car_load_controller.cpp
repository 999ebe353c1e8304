/*
 * Puts an owned car back from its record in two steps. Load binds the data and sets up the states
 * at once, then a delayed call restores the car as parked or for sale. Both ways detach it from
 * its parent and share LoadDatas for parts, dirt colliders, settings and fuel.
 */
#include "game/cars/car_load_controller.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/frame/event_manager.h"
#include "platform/core/log.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarLoadController::Load(CarData record) {
    car->BindData(std::move(record));
    car->CarStateSetup();
    if (car->carCircleMenu) car->carCircleMenu->Subscribe(true);
    Car* c = car;
    const auto restore = [c] {
        if (c->carData.sellPrice > 0)
            c->carLoadController->SetLoadSell();
        else
            c->carLoadController->SetLoadBuy();
    };
    // A result of 0 means the delayed call was not scheduled, so the restore runs here; otherwise
    // the car would stay half loaded.
    if (car->Invoke(restore, 0.2f) == 0) {
        Log::Warning("CarLoadController: " + car->name() + " is not active; restored at once");
        restore();
    }
}

void CarLoadController::SetLoadBuy() {
    car->transform().SetParent(nullptr);
    car->carStates.isBuying = true;
    LoadDatas(false);
    if (car->dvkController) car->dvkController->OnBuy();
    car->SetCarState(CarStateBase::ID::Idle);  // parked
}

// A car for sale carries both flags, since it is owned as well as offered.
void CarLoadController::SetLoadSell() {
    car->transform().SetParent(nullptr);
    car->carStates.isBuying = true;
    car->carStates.isSelling = true;
    LoadDatas(true);
    if (car->dvkController) car->dvkController->OnBuy();
    car->SetCarState(CarStateBase::ID::Sellable);
    car->carSellableState->UpdateCustomerTime(EventManager::TimeEvents.GetTime.Invoke());
    EventManager::OfficeEvents.ToSellCar.Invoke(car);
}

void CarLoadController::LoadDatas(bool selling) {
    car->carPartsClass->Load();
    CarSeams::dirtCollidersOn(car);
    if (car->carSettings) selling ? car->carSettings->SetLoadSell() : car->carSettings->SetLoadBuy();
    if (car->dvkController) car->dvkController->fuelTank = car->carData.fuelValue;
}
