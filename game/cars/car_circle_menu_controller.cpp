/*
 * Locks or opens the slots of a car's radial menu just before it is shown, and carries out the
 * slot the player picks. RightClick refreshes the locks and hands the menu to the UI through an
 * event; the pick comes back through the car's selectIndex hook, which Subscribe ties to
 * SelectMainCircleIndex. Both paths price fuel with RefuelCost, so the lock shown and the sum
 * charged follow one rule.
 */
#include "game/cars/car_circle_menu_controller.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarCircleMenuController::Subscribe(bool on) {
    // Withdrawn first even when subscribing, so a repeated Subscribe(true) leaves one handler and
    // a pick is not carried out, or paid for, twice.
    car->circleMenu.selectIndex.Remove(this);
    if (on) car->circleMenu.selectIndex.Add(this, [this](int slot) { SelectMainCircleIndex(slot); });
}

float CarCircleMenuController::RefuelCost() const {
    const DVK_CarControllerV3* dvk = car->dvkController;
    if (!dvk || dvk->fuelTankCapacity <= 0) return 0;
    const float missing = std::clamp(dvk->fuelTankCapacity - dvk->fuelTank, 0.0f, dvk->fuelTankCapacity);
    // With 50 of 70 units in the tank, 100 * 20 / 70 = 28.571 becomes 28.57.
    return std::round(kRefuelPrice * missing / dvk->fuelTankCapacity * 100) / 100;  // whole cents
}

void CarCircleMenuController::RightClick() {
    if (!car->carStates.isBuying) return;
    auto& slots = car->circleMenu.slots;
    const std::vector<bool> tow = EventManager::OfficeEvents.GetTowSlotStates.Invoke();
    // A slot for which the answer holds no entry keeps the lock it had.
    for (std::size_t i = 0; i < tow.size() && 1 + i < slots.size() && i < 3; ++i) slots[1 + i].isLock = !tow[i];
    const std::vector<bool> repair = EventManager::GetEmptyRepairArea.Invoke();
    for (std::size_t i = 0; i < repair.size() && 4 + i < slots.size() && i < 2; ++i)
        slots[4 + i].isLock = !repair[i];
    // Nothing to add, or not the money for what is missing: the slot stays shut.
    if (slots.size() > 6) {
        const float cost = RefuelCost();
        slots[6].isLock = !car->dvkController || cost <= 0 || !CashManager::CheckCash(cost);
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
    case 6: {
        // Only the fuel added is paid for, and only when it can be paid; it is the car's expense.
        const float cost = RefuelCost();
        // Checked again because cash or fuel may have changed since the menu opened. The cost is
        // taken before filling; afterwards it would be 0.
        if (!car->dvkController || cost <= 0 || !CashManager::CheckCash(cost)) break;
        car->dvkController->fuelTank = car->dvkController->fuelTankCapacity;
        car->carData.fuelValue = 100;
        CashManager::AddCash(-cost);
        car->carData.expenseIncurred += cost;
        break;
    }
    default: break;
    }
}
