#include "game/trading/customer_manager.h"

#include <algorithm>

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/trading/customer.h"
#include "game/ui/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

CustomerManager::CustomerData CustomerManager::CreateCustomerData(Car* car, float min, float max, bool isDeader,
                                                                  float time) {
    return ::CreateCustomerData(car, min, max, isDeader, time);
}

CustomerManager::CustomerData CustomerManager::CreateTutorialCustomerData(Car* car, float time) {
    return {car, time, car ? car->carData.sellPrice : 0.0f, false};
}

void CustomerManager::Start() {
    timeManager = EventManager::TimeEvents.TimeManager.Invoke();
    if (!haveACustomerPanel)
        if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) haveACustomerPanel = ui->miniPanels.haveACustomerPanel;
}

void CustomerManager::Spawn(const CustomerData& visit) {
    if (CustomerManagerSeams::spawn) {
        CustomerManagerSeams::spawn(*this, visit, 1);
        return;
    }
    static bool told = false;
    if (!told) Log::Warning("CustomerManager: customers cannot walk yet; nobody comes for a visit");
    told = true;
}

void CustomerManager::SpawnCustomerForTutorial(const CustomerData& visit) {
    if (CustomerManagerSeams::spawn) {
        CustomerManagerSeams::spawn(*this, visit, 3);
        return;
    }
    Spawn(visit);
}

void CustomerManager::AddCustomer(Customer* customer) {
    if (!customer) return;
    if (std::find(customers.begin(), customers.end(), customer) == customers.end()) customers.push_back(customer);
    if (GameObject* panel = haveACustomerPanel.get()) panel->SetActive(true);
}

void CustomerManager::RemoveCustomer(Customer* customer) {
    std::erase_if(customers, [customer](const Ref<Customer>& c) { return !c || c.get() == customer; });
    if (customers.empty())
        if (GameObject* panel = haveACustomerPanel.get()) panel->SetActive(false);
}
