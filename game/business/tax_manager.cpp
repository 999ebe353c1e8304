/*
 * Gathers what the dealership owes and moves it from a waiting sum to the sums due. Through the
 * hub, AddTax books bank tax as due at once, but car tax into noAddedCarTax, which WeeklyRun later
 * moves into tax.carTax. Load registers with the time manager, whose notices arrive in TimeControl
 * and start the weekly run or refresh the reminder. Save and Load carry the sums through data, the
 * whole-number copy.
 */
#include "game/business/tax_manager.h"

#include <algorithm>
#include <cmath>

#include "game/business/bank_manager.h"
#include "game/business/office.h"
#include "game/business/saved_money.h"
#include "game/frame/event_manager.h"
#include "game/frame/time_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

void TaxManager::OnEnable() {
    TaxEvents& hub = EventManager::TaxEvents;
    hub.TaxManager.Add(this, [this] { return this; });
    hub.AddTax.Add(this, [this](TaxType type, float amount) { AddTax(type, amount); });
    // Hands out a pointer to the live record, so a holder sees later bookings too.
    hub.GetTaxs.Add(this, [this] { return GetTax(); });
    hub.PayToTaxs.Add(this, [this] { PayToAllText(); });
}

void TaxManager::OnDisable() {
    TaxEvents& hub = EventManager::TaxEvents;
    hub.TaxManager.Remove(this);
    hub.AddTax.Remove(this);
    hub.GetTaxs.Remove(this);
    hub.PayToTaxs.Remove(this);
}

void TaxManager::AddTax(TaxType type, float amount) {
    // NaN, infinity, zero and negative amounts are dropped, so a booking cannot lower a sum.
    if (!std::isfinite(amount) || amount <= 0) return;
    switch (type) {
    case TaxType::Bank: tax.bankTax = SavedMoney::Whole(tax.bankTax + std::round(amount)); break;
    case TaxType::Car:
        // At 2 per cent, a price of 12345 gives 246.9, booked as 247.
        noAddedCarTax = SavedMoney::Whole(noAddedCarTax + std::round(carPercentileTax * amount / 100));
        break;
    // Office tax is not booked this way; WeeklyRun adds it.
    default: break;
    }
}

void TaxManager::PayToAllText() {
    tax.carTax = 0;
    tax.officeTax = 0;
    tax.bankTax = 0;
    tax.employeeTax = 0;
    ShowReminder();
}

bool TaxManager::EmployeeHired() {
    const Office* office = EventManager::OfficeEvents.Office.Invoke();
    return office && office->haveEmployee == 1;
}

void TaxManager::TimeControl(const TimeManager_DayInfo& info) {
    using InfoType = TimeManager_DayInfo::InfoType;
    // The totalDay test keeps a Monday in the first days of a game free of taxes.
    if (info.infoType == InfoType::Day && info.day == TimeManager_Day::Monday && info.totalDay > 6)
        WeeklyRun();
    else if (info.infoType == InfoType::InitMe)
        ShowReminder();
}

void TaxManager::WeeklyRun() {
    // The bank goes first, so whatever it books through AddTax during this call counts in the
    // reminder below.
    if (BankManager* bank = EventManager::BankManager.Invoke()) bank->CheckTax();
    // Adds 100 to 249, as the upper bound is exclusive.
    tax.officeTax = SavedMoney::Whole(tax.officeTax + static_cast<float>(Random::Range(kOfficeTaxMin, kOfficeTaxMaxExclusive)));
    tax.carTax = SavedMoney::Whole(tax.carTax + noAddedCarTax);
    if (EmployeeHired()) tax.employeeTax = std::min(tax.employeeTax + kEmployeeTax, SavedMoney::kMax);
    // Cleared once it has been added to the due car tax; otherwise the same cars would be taxed
    // again next Monday.
    noAddedCarTax = 0;
    Log::Info("Tax: the weekly taxes are due");
    ShowReminder();
}

void TaxManager::ShowReminder() {
    // Until Load has taken the panel from the interface, there is nothing to switch and the call
    // does nothing.
    if (GameObject* panel = taxPanel.get()) panel->SetActive(tax.HaveTax());
}

void TaxManager::Save(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("Saving Tax!");
    // Booked sums are whole already; rounding only guards against a value set from outside.
    data.bankTax = static_cast<int>(SavedMoney::Whole(tax.bankTax));
    data.carTax = static_cast<int>(SavedMoney::Whole(tax.carTax));
    data.officeTax = static_cast<int>(SavedMoney::Whole(tax.officeTax));
    data.noAddedCarTax = static_cast<int>(SavedMoney::Whole(noAddedCarTax));
    data.employeeTax = std::clamp(tax.employeeTax, 0, SavedMoney::kMax);
    // Written over what was read, so fields this game does not know stay in the file.
    ToJsonOver(data, gameData.taxSave);
    Log::Info("Saving Tax is done");
}

void TaxManager::Load(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("Loading Tax");
    if (TimeManager* time = EventManager::TimeEvents.TimeManager.Invoke()) time->RegisterOnDay(this);
    if (UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke()) taxPanel = ui->miniPanels.taxPanel;
    const float ratio = dataContainer.taxConfig.carTaxRatio;
    // A ratio that is not finite or lies outside 0 to 100 falls back to 2; 0 is accepted and books
    // no car tax.
    carPercentileTax = std::isfinite(ratio) && ratio >= 0 && ratio <= 100 ? ratio : 2;
    const Json& saved = gameData.taxSave;
    data.noAddedCarTax = SavedMoney::Read(saved, "noAddedCarTax", "Tax");
    data.officeTax = SavedMoney::Read(saved, "officeTax", "Tax");
    data.carTax = SavedMoney::Read(saved, "carTax", "Tax");
    data.bankTax = SavedMoney::Read(saved, "bankTax", "Tax");
    data.employeeTax = SavedMoney::Read(saved, "employeeTax", "Tax");
    noAddedCarTax = static_cast<float>(data.noAddedCarTax);
    tax.officeTax = static_cast<float>(data.officeTax);
    tax.carTax = static_cast<float>(data.carTax);
    tax.bankTax = static_cast<float>(data.bankTax);
    tax.employeeTax = data.employeeTax;
    Log::Info("Loading Tax is done");
}
