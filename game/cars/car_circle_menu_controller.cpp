#include "game/cars/car_circle_menu_controller.h"

#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarCircleMenuController::Subscribe(bool on) {
    car->circleMenu.selectIndex.Remove(this);
    if (on) car->circleMenu.selectIndex.Add(this, [this](int slot) { SelectMainCircleIndex(slot); });
}

void CarCircleMenuController::RightClick() {
    if (!car->carStates.isBuying) return;
    auto& slots = car->circleMenu.slots;
    const std::vector<bool> tow = EventManager::OfficeEvents.GetTowSlotStates.Invoke();
    for (std::size_t i = 0; i < tow.size() && 1 + i < slots.size() && i < 3; ++i) slots[1 + i].isLock = !tow[i];
    const std::vector<bool> repair = EventManager::GetEmptyRepairArea.Invoke();
    for (std::size_t i = 0; i < repair.size() && 4 + i < slots.size() && i < 2; ++i)
        slots[4 + i].isLock = !repair[i];
    if (slots.size() > 6 && car->dvkController) {
        const DVK_CarControllerV3& dvk = *car->dvkController;
        const bool full = dvk.fuelTank >= dvk.fuelTankCapacity;
        slots[6].isLock = !CashManager::CheckCash(kRefuelPrice) && !full && dvk.fuelTank < 100;
    }
    EventManager::UIEvents.OpenCirclePanel.Invoke(car->circleMenu);
}

void CarCircleMenuController::SelectMainCircleIndex(int slot) {
    switch (slot) {
    case 0: EventManager::UIEvents.OpenCarInfoPanel.Invoke(car); break;
    case 1:
    case 2:
    case 3: EventManager::OfficeEvents.AddToCarTowSlot.Invoke(car, slot - 1); break;
    case 4:
    case 5: EventManager::AddCarToRepairArea.Invoke(car, slot - 4); break;
    case 6:
        if (car->dvkController) car->dvkController->fuelTank = car->dvkController->fuelTankCapacity;
        car->carData.fuelValue = 100;
        CashManager::AddCash(-kRefuelPrice);
        break;
    default: break;
    }
}
