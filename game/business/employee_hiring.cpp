/*
 * Turns a hire request into a checked sequence: find the office, refuse a second hire, check the
 * money, raise the hire event, and charge only after the office's flag confirms it.
 */
#include "game/business/employee_hiring.h"

#include "game/business/office.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "platform/core/log.h"

namespace EmployeeHiring {

bool EmployeeHired() {
    const Office* office = EventManager::OfficeEvents.Office.Invoke();
    return office && office->haveEmployee == 1;
}

bool Hire(float price) {
    const Office* office = EventManager::OfficeEvents.Office.Invoke();
    if (!office) {
        Log::Warning("EmployeeHiring: there is no office to hire for");
        return false;
    }
    if (office->haveEmployee == 1) {
        Log::Info("EmployeeHiring: the office already has its employee");
        return false;
    }
    if (!CashManager::CheckCash(price)) return false;
    EventManager::OfficeEvents.HireEmployee.Invoke();
    // The flag is read again through a new office query, because raising the event alone does not
    // prove that anyone took the employee on.
    if (!EmployeeHired()) {
        Log::Warning("EmployeeHiring: the office did not take the employee; nothing is paid");
        return false;
    }
    CashManager::AddCash(-price);
    return true;
}

}  // namespace EmployeeHiring
