/*
 * Holds a car in place while it is up for auction and makes it the player's once won. AuctionEnter
 * fills the tank from the record, hides the seller and freezes the body; OnBuy releases the body,
 * marks the purchase and reports the price as daily spending and tax.
 */
#include "game/cars/car_states/car_auction_state.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include <cmath>

#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarAuctionState::AuctionEnter() {
    Car& c = *car;
    c.carPartsClass->Load();
    if (c.dvkController) {
        c.dvkController->fuelTank = c.carData.fuelValue;
        c.dvkController->UpdateController();
    }
    if (c.carSettings) c.carSettings->SetBuyable(false);
    // A kinematic body is not moved by gravity or collisions; OnBuy lifts this again.
    if (Rigidbody* rb = c.GetComponent<Rigidbody>()) rb->setIsKinematic(true);
}

bool CarAuctionState::OnBuy(float price) {
    Car& c = *car;
    // The finite check is needed because NaN fails every comparison and would pass the price test
    // alone.
    if (!std::isfinite(price) || price <= 0) {
        Log::Error("CarAuctionState: refused to buy " + c.name() + " at an invalid price");
        return false;
    }
    c.CarStateSetup();
    c.transform().SetParent(nullptr);
    c.carData.buyPrice = price;
    c.carStates.isBuying = true;
    CarSeams::dirtCollidersOn(car);
    CashManager::AddDailyTotal(SaveID::DailySpend, price);
    EventManager::TaxEvents.AddTax.Invoke(kTaxTypeCar, price);
    EventManager::OfficeEvents.BuyCar.Invoke(car);
    if (Rigidbody* rb = c.GetComponent<Rigidbody>()) rb->setIsKinematic(false);
    if (c.carSettings) c.carSettings->OnBuy();
    if (c.dvkController) c.dvkController->OnBuy();
    // Owned from now on, so its radial menu answers.
    if (c.carCircleMenu) c.carCircleMenu->Subscribe(true);
    return true;
}
