/*
 * One pending choice, a car and an hour, is stored by SetNextVisit and consumed by Update once the
 * clock has passed that hour. Update removes the visit from the car's list, spawns a customer if
 * the office is open, then asks the office to choose again. Customers report their own departure
 * through RemoveCustomer, and the indicator panel follows whether the list is empty.
 */
#include "game/trading/customer_manager.h"

#include <algorithm>

#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/trading/customer.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"

namespace {
constexpr int kTutorialCustomers = 3;
// In seconds of waiting at the car this is about 277 hours, against the usual 120 seconds.
constexpr float kTutorialPatience = 1000000;
}  // namespace

CustomerManager::CustomerData CustomerManager::CreateCustomerData(Car* car, float min, float max, bool isDeader,
                                                                  float time) {
    // The leading :: picks the free function; without it this method would call itself endlessly.
    return ::CreateCustomerData(car, min, max, isDeader, time);
}

CustomerManager::CustomerData CustomerManager::CreateTutorialCustomerData(Car* car, float time) {
    return {car, time, car ? car->carData.sellPrice : 0.0f, false};
}

void CustomerManager::OnEnable() {
    // The lambda captures this, so OnDisable must clear the slot before the manager goes. There is
    // one slot: enabling a second manager replaces the first.
    OfficeSeams::handVisit = [this](CarSellableState* state, float time) { SetNextVisit(state, time); };
}

void CustomerManager::OnDisable() { OfficeSeams::handVisit = nullptr; }

void CustomerManager::Start() {
    timeManager = EventManager::TimeEvents.TimeManager.Invoke();
    if (TimeManager* time = timeManager.get())
        time->RegisterOnDay(this);
    else
        Log::Warning("CustomerManager: no time manager; customers stay on at night");
    if (!office) office = EventManager::OfficeEvents.Office.Invoke();
    if (!haveACustomerPanel)
        if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) haveACustomerPanel = ui->miniPanels.haveACustomerPanel;
    // The office may have chosen before this manager took its choices.
    if (Office* o = office.get()) o->UpdateSellCar();
}

void CustomerManager::TimeControl(const TimeManager_DayInfo& info) {
    if (info.infoType != TimeManager_DayInfo::InfoType::Night) return;
    // OnNight takes each customer out of the list, so walk a copy.
    const std::vector<Ref<Customer>> leaving = customers;
    for (const Ref<Customer>& c : leaving)
        if (Customer* customer = c.get()) customer->OnNight();
}

void CustomerManager::SetNextVisit(CarSellableState* state, float time) {
    carSellableState = state ? state->car : nullptr;
    // Without a state the old hour stays, which does no harm because Update returns when there is
    // no car.
    if (state) sellingTime = time;
}

void CustomerManager::Update() {
    Car* car = carSellableState.get();
    if (!car || !car->carSellableState) return;
    if (!timeManager) timeManager = EventManager::TimeEvents.TimeManager.Invoke();
    const TimeManager* clock = timeManager.get();
    // The comparison is strict: a visit at 14.5 falls due on the first frame whose clock is above
    // 14.5. Without a clock the choice stays pending.
    if (!clock || !(clock->clock > sellingTime)) return;
    std::vector<CustomerData>& visits = car->carSellableState->customerTimes;
    Office* o = office ? office.get() : EventManager::OfficeEvents.Office.Invoke();
    if (!visits.empty()) {
        // Copied, because erase would invalidate a reference. The front entry is taken as the
        // chosen visit, since SetNextVisit passes no index, so the list must keep the earliest
        // visit first.
        const CustomerData visit = visits.front();
        visits.erase(visits.begin());
        // A visit that falls due while the office is closed is dropped.
        if (o && o->isOpen) Spawn(visit);
    }
    // Cleared before UpdateSellCar, which may hand over the next choice through handVisit; in the
    // reverse order that new choice would be wiped.
    carSellableState = nullptr;
    if (o) o->UpdateSellCar();
}

Customer* CustomerManager::SpawnOne(const CustomerData& visit) {
    if (customerSP.empty()) {
        Log::Warning("CustomerManager: no spawn points; nobody comes for a visit");
        return nullptr;
    }
    const GameObject* at = customerSP[static_cast<size_t>(Random::Range(0, static_cast<int>(customerSP.size())))].get();
    GameObject* go = Templates::Instantiate(customerPrefab, at ? at->transform().position() : transform().position());
    Customer* customer = go ? go->GetComponent<Customer>() : nullptr;
    if (!customer) {
        // An object without a Customer component would otherwise remain in the scene with nothing
        // to send it away.
        if (go) Destroy(go);
        Log::Warning("CustomerManager: the template '" + customerPrefab + "' makes no customer");
        return nullptr;
    }
    // Without a mesh, Init can run through GoPoint, OnCar and OnFree to Destroy before it returns,
    // so the customer is listed only afterwards.
    customer->Init(this, visit);
    // Placed at once (no mesh) at a car that is gone, it has already left.
    if (!customer->gameObject()->isDestroying()) AddCustomer(customer);
    return customer;
}

void CustomerManager::Spawn(const CustomerData& visit) { SpawnOne(visit); }

void CustomerManager::SpawnCustomerForTutorial(const CustomerData& visit) {
    // All of them share one visit, hence the same car and price. Init does not touch angryTime, so
    // the patience can be set after it.
    for (int i = 0; i < kTutorialCustomers; ++i)
        if (Customer* customer = SpawnOne(visit)) customer->SetAngryTime(kTutorialPatience);
}

void CustomerManager::AddCustomer(Customer* customer) {
    if (!customer) return;
    if (std::find(customers.begin(), customers.end(), customer) == customers.end()) customers.push_back(customer);
    if (GameObject* panel = haveACustomerPanel.get()) panel->SetActive(true);
}

void CustomerManager::RemoveCustomer(Customer* customer) {
    // Dead references go too, since a leftover one would keep the list from being empty and the
    // panel on. A customer may call this twice, from OnFree and again from LeaveLists, so an
    // absent one is simply ignored.
    std::erase_if(customers, [customer](const Ref<Customer>& c) { return !c || c.get() == customer; });
    if (customers.empty())
        if (GameObject* panel = haveACustomerPanel.get()) panel->SetActive(false);
}
