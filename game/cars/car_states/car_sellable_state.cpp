/*
 * Puts a car on sale, plans the customers' visits and ends the sale by selling or withdrawing.
 * ToSell stores the price and sets isSelling, without which UpdateCustomerTime plans nothing. Each
 * planned visit carries the price window worked out from the car's value and condition. OnSell and
 * UnSell both release the customers and empty the plan; the first then destroys the car, the
 * second returns it to Idle.
 */
#include "game/cars/car_states/car_sellable_state.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace {
constexpr float kFirstHour = 7;
constexpr float kLastHour = 20;
constexpr float kLeadTime = 0.2f;  // a visit must be at least this far ahead
constexpr float kWindow = 0.07f;

void DrawVisits(CarSellableState& s, int count, bool deader, float now, float low, float high) {
    for (int i = 0; i < count; ++i) {
        const float time = Random::Range(kFirstHour, kLastHour);
        // With now at 15, a draw of 15.1 falls short of 15.2 and is dropped. Fewer visits remain
        // the later it is, and a call at 21 plans none.
        if (time < now + kLeadTime) continue;  // dropped, not redrawn
        s.customerTimes.push_back(CarSellableState::createCustomerData(s.car, low, high, deader, time));
    }
}
}  // namespace

void CarSellableState::PriceWindow(const CarData& d, float& low, float& high) {
    const float V = d.marketValue, I = d.modifiedIncurred, dmg = d.damageValue, p = d.paintValue;
    // This comes to 1.4 V + 1.05 I - 14.25 dmg - 6.175 p. For V 10000, I 1000, dmg 10 and p 20, B
    // is 15050 - 142.5 - 123.5 = 14784, and the window runs from 13749.12 to 15818.88.
    const float B = V + 0.40f * V + I + 0.05f * I - (15 * dmg - 0.05f * 15 * dmg) - (6.5f * p - 0.05f * 6.5f * p);
    low = B - kWindow * B;
    high = B + kWindow * B;
}

bool CarSellableState::ToSell(float price) {
    Car& c = *car;
    // A car outside the garage or already on sale is refused without a log line.
    if (!c.carStates.inGarage || c.carStates.isSelling) return false;
    if (!std::isfinite(price) || price <= 0) {
        Log::Warning("CarSellableState: refused to put " + c.name() + " on sale without a price");
        return false;
    }
    c.SetCarState(CarStateBase::ID::Sellable);
    c.carData.sellPrice = price;
    // Must be set before UpdateCustomerTime below, which returns at once for a car not on sale.
    c.carStates.isSelling = true;
    if (c.carSettings) c.carSettings->SetSelling();
    UpdateCustomerTime(EventManager::TimeEvents.GetTime.Invoke());
    EventManager::InteractTutorialItem.Invoke(kTutorialToSell);
    EventManager::OfficeEvents.ToSellCar.Invoke(car);
    return true;
}

void CarSellableState::UpdateCustomerTime(float now) {
    if (!car->carStates.isSelling) return;
    float low = 0, high = 0;
    PriceWindow(car->carData, low, high);
    customerTimes = {};
    DrawVisits(*this, Random::Range(8, 12), false, now, low, high);
    DrawVisits(*this, Random::Range(3, 5), true, now, low, high);
    // The two draws are merged by arrival time; equal times keep the order in which they were
    // drawn.
    std::stable_sort(customerTimes.begin(), customerTimes.end(),
                     [](const CustomerData& a, const CustomerData& b) { return a.comeTime < b.comeTime; });
}

void CarSellableState::AddCustomer(const Ref<Customer>& customer) {
    if (customer && std::find(toComesCustomers.begin(), toComesCustomers.end(), customer) == toComesCustomers.end())
        toComesCustomers.push_back(customer);
}

void CarSellableState::RemoveCustomer(const Customer* customer) {
    // References that have become empty are cleared out along with the given customer.
    std::erase_if(toComesCustomers, [customer](const Ref<Customer>& c) { return !c || c.get() == customer; });
}

void CarSellableState::AllCustomerToFree() {
    minCustomer = 0;
    maxCustomer = 0;
    // A copy: a customer that leaves at once takes itself off the list.
    const std::vector<Ref<Customer>> customers = toComesCustomers;
    for (const Ref<Customer>& ref : customers) {
        Customer* customer = ref.get();
        if (!customer) continue;
        CarSeams::freeCustomer(customer);
    }
    toComesCustomers.clear();
    customerTimes.clear();
}

bool CarSellableState::OnSell(float price) {
    Car& c = *car;
    if (!std::isfinite(price) || price <= 0) {
        Log::Error("CarSellableState: refused to sell " + c.name() + " at an invalid price");
        return false;
    }
    c.SetCarState(CarStateBase::ID::None);
    // The customers are released while the car still exists; DestroyCar comes last.
    AllCustomerToFree();
    CashManager::AddDailyTotal(SaveID::DailyEarning, price);
    EventManager::TaxEvents.AddTax.Invoke(kTaxTypeCar, price);
    EventManager::OfficeEvents.SellCar.Invoke(car);
    EventManager::InteractTutorialItem.Invoke(kTutorialOnSell);
    c.DestroyCar();
    return true;
}

void CarSellableState::UnSell() {
    Car& c = *car;
    c.carStates.isSelling = false;
    c.carData.sellPrice = 0;
    if (c.carSettings) c.carSettings->SetUnSelling();
    AllCustomerToFree();
    EventManager::OfficeEvents.RemoveSellCar.Invoke(car);
    c.SetCarState(CarStateBase::ID::Idle);
}
