/*
 * Builds a car's companions in steps and moves the car between its states. Awake makes the set-up
 * and load controllers; CarStateSetup gathers the part managers and enters the Setup state; from
 * then on SetCarState finds states by id in the map. A role therefore has to run CarStateSetup
 * first, as SetupBuyableCar does. The record in carData drives the breakdown and takes over the
 * controller's fuel before a save.
 */
#include "game/cars/car.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car_settings.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void Car::CarPartsClass::Init() {
    CarSeams::initBodyParts(car);
    if (carSettings) carSettings->Init(car);
    CarSeams::initPartManagers(car);
}

void Car::CarPartsClass::Load() {
    // Until the paint and damage managers apply the record, the car shows its colour and honours
    // a saved breakdown itself.
    if (carSettings) carSettings->ApplyRecordColour();
    car->ApplyBreakdown();
    CarSeams::loadPartManagers(car);
}

void Car::Awake() {
    idleWithState = true;  // a car's own work is its state's; its states seldom tick
    carSetupController = std::make_unique<CarSetupController>(this);
    carLoadController = std::make_unique<CarLoadController>(this);
    // A database linked beforehand is kept; only a missing one is looked up on the car's object.
    if (!carSaveDatabase) carSaveDatabase = GetComponent<CarSaveDatabase>();
}

void Car::OnDisable() {
    // The menu is made in CarStateSetup, so a car disabled before that has none.
    if (carCircleMenu) carCircleMenu->Subscribe(false);
    BaseStateMachine::OnDisable();
}

// A controller that now belongs to another car keeps its hook.
void Car::OnDestroy() {
    // The controller's hook points at this car.
    if (dvkController && dvkController->car == this) dvkController->damage.onCollision = nullptr;
}

// hasData_ tells a bound record from the default one; until it is set, SyncFuelToRecord writes
// nothing.
void Car::BindData(CarData record) {
    carData = std::move(record);
    hasData_ = true;
}

void Car::CarStateSetup() {
    if (carStates.isSetup) return;
    // Set before the Setup state is entered, so that a repeated call, even from within that state,
    // returns at once instead of building everything anew.
    carStates.isSetup = true;
    carPartsClass = std::make_unique<CarPartsClass>();
    carPartsClass->car = this;
    carPartsClass->carStates = &carStates;
    // The pointers are copied as they stand now, so managers to be reached through carPartsClass
    // must be linked to the car before this or set there as well.
    carPartsClass->parts = parts;
    carPartsClass->carSettings = carSettings;
    carPartsClass->carDirt = carDirt;
    carPartsClass->carPaint = carPaint;
    carPartsClass->carDamage = carDamage;
    carPartsClass->carTuning = carTuning;
    carInputController = std::make_unique<CarInputController>(this);
    carCircleMenu = std::make_unique<CarCircleMenuController>(this);
    carSetupState = std::make_unique<CarSetupState>(this);
    // Only Setup is entered in the map here; SetCarState logs an error and keeps the current state
    // for an id not yet added.
    states[CarStateBase::ID::Setup] = carSetupState.get();
    SetState(carSetupState.get());
}

void Car::SetCarState(CarStateBase::ID id) {
    auto it = states.find(id);
    if (it == states.end()) {
        Log::Error("Car: " + name() + " has no state " + std::to_string(static_cast<int>(id)) +
                   " (not set up?)");
        return;
    }
    // Entering Buyable again must run its entry again (a new record is drawn).
    if (id == CarStateBase::ID::Buyable) SetCarState(CarStateBase::ID::None);
    SetState(it->second);
}

// Compares state pointers, as the map is keyed by id. None is also the answer when the current
// state is not in the map.
CarStateBase::ID Car::CurrentStateID() const {
    for (const auto& [id, state] : states)
        if (state == CurrentState()) return id;
    return CarStateBase::ID::None;
}

void Car::SetupBuyableCar(Transform* /*point*/) {
    CarStateSetup();
    SetCarState(CarStateBase::ID::Buyable);
}

void Car::DestroyCar() { Destroy(gameObject()); }

std::string Car::ModelName() const { return backUpCarData ? backUpCarData->GetName() : carData.GetName(); }

void Car::SyncFuelToRecord() {
    if (!dvkController || !hasData_) return;
    const float capacity = dvkController->fuelTankCapacity;
    // Without a capacity there is nothing to divide by, and the record keeps its last value.
    // Otherwise 30 in a tank of 60 is stored as 50.
    if (capacity <= 0) return;
    carData.fuelValue = std::clamp(dvkController->fuelTank / capacity * 100.0f, 0.0f, 100.0f);
}

CarSaveDatabase::CarSaveDatas Car::GetSaveData() {
    // While the car exists its live fuel level is in the controller, so it must reach carData
    // before the save is built from it.
    SyncFuelToRecord();
    return CarSaveDatabase::CarSaveDatas::GetSave(carData, transform());
}

void Car::ApplyBreakdown() {
    if (dvkController) dvkController->SetCarNotUsable(carData.damageValue >= kBreakdownDamage);
}

void Car::EditorBuy() {
    if (carBuyableState) carBuyableState->OnBuy(carData.customerSellPrice);
}

void Car::EditorToSell(float price) {
    carStates.inGarage = true;
    if (carSellableState) carSellableState->ToSell(price);
}

void Car::OnSell(float price) {
    if (carSellableState) carSellableState->OnSell(price);
}

void Car::UnSellEditor() {
    if (carSellableState) carSellableState->UnSell();
}
