/*
 * Runs a private sale from drawing the car's record to handing the car over. BuyableEnter binds a
 * fresh record made from the template and shows the seller, so entering again replaces the record.
 * StartTalkSeller and EndTalkSeller bracket the talk and hide the player in between. OnBuy makes
 * its checks before it changes anything, then settles the money and moves the car to Idle.
 */
#include "game/cars/car_states/car_buyable_state.h"

#include <cmath>

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/pool_manager.h"
#include "game/frame/save_id.h"
#include "platform/core/log.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

namespace {
void ShowPlayer(bool show) {
    if (GameObject* player = EventManager::PlayerEvents.Player.get()) player->SetActive(show);
}
}  // namespace

void CarBuyableState::BuyableEnter() {
    Car& c = *car;
    // Without a template nothing is bound, and carData keeps its earlier value, null on a first
    // entry.
    if (!c.backUpCarData) {
        Log::Error("CarBuyableState: " + c.name() + " has no template to draw a record from");
        return;
    }
    c.BindData(CarData::CreateBuyableData(*c.backUpCarData));
    // This points into the car, so the state does not own the record.
    carData = &c.carData;
    c.carPartsClass->Load();
    if (c.dvkController) {
        c.dvkController->fuelTank = carData->fuelValue;
        c.dvkController->UpdateController();
    }
    if (c.carSettings) c.carSettings->SetBuyable(true);
}

void CarBuyableState::StartTalkSeller() {
    CarSeams::sellerTalking(car, true);
    EventManager::UIEvents.OpenCarBuyPanel.Invoke(car);
    ShowPlayer(false);
}

void CarBuyableState::EndTalkSeller() {
    CarSeams::sellerTalking(car, false);
    // A seller who leaves after talking takes the car along, through the pool. The player is shown
    // again either way.
    const bool vanish = CarSeams::sellerDestroyAfterTalking(car);
    if (vanish) {
        if (PoolManager::Instance)
            PoolManager::Instance->Destory(car);
        else
            Log::Warning("CarBuyableState: no pool for " + car->name());
    }
    ShowPlayer(true);
}

bool CarBuyableState::OnBuy(float price) {
    Car& c = *car;
    if (!std::isfinite(price) || price <= 0) {
        Log::Error("CarBuyableState: refused to buy " + c.name() + " at an invalid price");
        return false;
    }
    if (!CashManager::CheckCash(price)) {
        Log::Warning("CarBuyableState: not enough money to buy " + c.carData.GetName() + " for " +
                     std::to_string(price));
        return false;
    }
    c.transform().SetParent(nullptr);
    c.carData.buyPrice = price;
    c.carStates.isBuying = true;
    CarSeams::dirtCollidersOn(car);
    if (c.carSettings) c.carSettings->OnBuy();
    if (c.dvkController) c.dvkController->OnBuy();
    // Cash gets the negative amount and the daily spending the positive one: a price of 5000
    // passes -5000 here and 5000 below.
    CashManager::AddCash(-price);
    CashManager::AddDailyTotal(SaveID::DailySpend, price);
    EventManager::TaxEvents.AddTax.Invoke(kTaxTypeCar, price);
    EventManager::OfficeEvents.BuyCar.Invoke(car);
    EventManager::InteractTutorialItem.Invoke(kTutorialBuyCar);
    ShowPlayer(true);
    if (c.carCircleMenu) c.carCircleMenu->Subscribe(true);
    c.SetCarState(CarStateBase::ID::Idle);
    return true;
}
