/*
 * Asks for the tax record through an event hook each time it draws or pays, so a payment uses the
 * current amounts and not the ones on screen. Paying tests the total against the cash, books it as
 * daily spending, takes the money and only then invokes PayToTaxs.
 */
#include "game/trading/tablet_tax_panel.h"

#include <cmath>

#include "game/business/tax_manager_tax.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/save_id.h"
#include "game/frame/tq_helper.h"
#include "platform/core/log.h"
#include "platform/widgets/text.h"

namespace {

TaxManager_Tax* DueTaxes() {
    TaxManager_Tax* tax = EventManager::TaxEvents.GetTaxs.Invoke();
    if (!tax) {
        // Static, so the warning comes once per run however often the page asks.
        static bool told = false;
        if (!told) Log::Warning("Tablet_TaxPanel: no tax manager yet; no taxes are due");
        told = true;
    }
    return tax;
}

void Money(const Ref<Text>& text, float value) {
    if (Text* t = text.get()) t->text = value > 0 ? TQHelper::GetFormatWithDollar(value) : "-";
}

float Total(const TaxManager_Tax& t) { return t.officeTax + t.carTax + t.bankTax + static_cast<float>(t.employeeTax); }

}  // namespace

void Tablet_TaxPanel::OnEnable() { Refresh(); }

void Tablet_TaxPanel::Refresh() {
    // A default record stands in for a missing manager, so the drawing below needs no null checks.
    const TaxManager_Tax tax = [] {
        const TaxManager_Tax* due = DueTaxes();
        return due ? *due : TaxManager_Tax{};
    }();
    Money(officeTax, tax.officeTax);
    Money(carText, tax.carTax);
    Money(bankText, tax.bankTax);
    if (Text* t = employeeText.get()) t->text = tax.employeeTax > 0 ? TQHelper::GetFormatWithDollar(tax.employeeTax) : "-";
    Money(totalText, Total(tax));
}

bool Tablet_TaxPanel::PayToAllTax() {
    const TaxManager_Tax* due = DueTaxes();
    if (!due) return false;
    const float total = Total(*due);
    // Written as !(total > 0) because a NaN total would slip past total <= 0.
    if (!(total > 0) || !std::isfinite(total) || !CashManager::CheckCash(total)) return false;
    CashManager::AddDailyTotal(SaveID::DailySpend, total);
    CashManager::AddCash(-total);
    EventManager::TaxEvents.PayToTaxs.Invoke();
    for (const Ref<Text>* text : {&officeTax, &carText, &bankText, &employeeText, &totalText})
        if (Text* t = text->get()) t->text = "-";
    return true;
}
