/*
 * Shows the wage and handles two payments: a random gift, paid directly, and a hire, which
 * EmployeeHiring checks and charges. Closing only raises the event that returns to the game.
 */
#include "game/business/homeless_panel.h"

#include "game/business/employee_hiring.h"

#include "game/business/office.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/save_id.h"
#include "game/frame/tq_helper.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/widgets/text.h"

namespace {
// Replaces the first {0} only; a text without the placeholder comes back unchanged.
std::string WithAmount(std::string format, const std::string& amount) {
    if (const size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, amount);
    return format;
}
}  // namespace

void HomelessPanel::OnEnable() {
    if (Text* t = wageText.get())
        t->text = WithAmount(Localization::Get("ui_homeless_weeklyWage"), TQHelper::GetFormatWithDollar(employeeStartCash));
}

void HomelessPanel::GiveMoney() {
    // Whole coins from 5 to 29, as the integer range leaves out its upper bound. Too little cash
    // means no gift at all, not a smaller one.
    const float coins = static_cast<float>(Random::Range(5, 30));
    if (!CashManager::CheckCash(coins)) return;
    CashManager::AddCash(-coins);
}

bool HomelessPanel::Hire() {
    const float price = static_cast<float>(employeeStartCash);
    // Paid only once the office has really taken the employee on.
    if (!EmployeeHiring::Hire(price)) return false;
    // Hire has already taken the money; this only adds the price to the day's spending.
    CashManager::AddDailyTotal(SaveID::DailySpend, price);
    EventManager::NewNotification.Invoke(Localization::Get("ui_employee_hireNotification"), 3.0f);
    Close();
    return true;
}

void HomelessPanel::Close() { EventManager::UIEvents.ToGame.Invoke(); }
