/*
 * Keeps a single loan as three sums: the full debt, what remains of it and the weekly instalment.
 * Request() opens the loan by setting all three and paying the cash out. Each CheckTax() run then
 * moves one instalment from the remaining debt into the bank tax, until CloseLoan() zeroes the
 * sums. Requestable() ties both sides together, because a new loan needs the debt and the bank tax
 * to be gone. Save() and Load() carry the sums through `data` as whole numbers.
 */
#include "game/business/bank_manager.h"

#include <algorithm>
#include <cmath>

#include "game/business/loan_schedule.h"
#include "game/business/saved_money.h"
#include "game/business/tax_manager.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "platform/core/log.h"

void BankManager::OnEnable() {
    EventManager::BankManager.Add(this, [this] { return this; });
}

void BankManager::OnDisable() { EventManager::BankManager.Remove(this); }

bool BankManager::Requestable() const {
    const TaxManager_Tax* due = EventManager::TaxEvents.GetTaxs.Invoke();
    // With no tax record to read, the bank tax counts as paid and only the debt decides.
    const bool bankTaxDue = due && due->bankTax > 0;
    return !bankTaxDue && totalPayment <= 0;
}

bool BankManager::Request(float amount, float totalWithInterest) {
    // Tested again here because time may pass between a caller's own check and this call.
    if (!Requestable()) {
        Log::Info("Bank: a loan or a bank tax is still outstanding; the loan is refused");
        return false;
    }
    const float lent = std::round(amount);
    const float total = SavedMoney::Whole(totalWithInterest);
    // The amount must be finite, still positive after rounding, and no larger than what is to be
    // repaid: 0.4 rounds to 0 and is refused. Without a cash account nothing could be paid out, so
    // no debt may be recorded either. All of this is tested before any field changes, so a refusal
    // leaves the state as it was.
    if (!std::isfinite(amount) || lent <= 0 || total < lent || !CashManager::cash) {
        Log::Warning("Bank: not a loan (amount " + std::to_string(amount) + "); refused");
        return false;
    }
    requestTotalPayment = total;
    totalPayment = total;
    nextPayment = LoanSchedule::Instalment(total);
    CashManager::AddCash(lent);
    Log::Info("Bank: lent " + std::to_string(static_cast<long long>(lent)) + ", to repay " +
              std::to_string(static_cast<long long>(total)));
    return true;
}

void BankManager::CheckTax() {
    // Written as a negated comparison so that a NaN debt also ends here instead of being booked as
    // a tax.
    if (!(totalPayment > 0)) return;
    // One figure is both taken off the debt and booked as tax, so the two stay in step: with 6,000
    // left and a payment of 1,000, 5,000 remains as loan and 1,000 becomes bank tax. After the
    // last instalment the loan is closed, but Requestable() still refuses while that tax is due.
    const float instalment = LoanSchedule::NextPayment(nextPayment, totalPayment);
    totalPayment -= instalment;
    EventManager::TaxEvents.AddTax.Invoke(TaxManager_TaxType::Bank, instalment);
    if (LoanSchedule::Closed(totalPayment)) CloseLoan();
}

void BankManager::CloseLoan() {
    totalPayment = 0;
    requestTotalPayment = 0;
    nextPayment = 0;
}

void BankManager::Save(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("saving bank");
    data.nextPayment = static_cast<int>(SavedMoney::Whole(nextPayment));
    data.requestTotalPayment = static_cast<int>(SavedMoney::Whole(requestTotalPayment));
    data.totalPayment = static_cast<int>(SavedMoney::Whole(totalPayment));
    ToJsonOver(data, gameData.bankSave);
    Log::Info("saving bank is done");
}

void BankManager::Load(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("loading bank");
    const Json& saved = gameData.bankSave;
    data.requestTotalPayment = SavedMoney::Read(saved, "requestTotalPayment", "Bank");
    data.totalPayment = SavedMoney::Read(saved, "totalPayment", "Bank");
    data.nextPayment = SavedMoney::Read(saved, "nextPayment", "Bank");
    requestTotalPayment = static_cast<float>(data.requestTotalPayment);
    totalPayment = static_cast<float>(data.totalPayment);
    nextPayment = static_cast<float>(data.nextPayment);
    // The larger of the two sums is the base, so a partly repaid loan keeps the instalment of its
    // full total: with 10,000 in total and 6,000 left it is worked out from 10,000. A total
    // missing from the save falls back to what remains.
    if (totalPayment > 0 && nextPayment <= 0) {
        // A loan with no instalment would never end: repay it over the usual five weeks.
        nextPayment = LoanSchedule::Instalment(std::max(requestTotalPayment, totalPayment));
        Log::Warning("Bank: the saved loan has no weekly instalment; it is repaid at " +
                     std::to_string(static_cast<long long>(nextPayment)) + " a week");
    }
    // With nothing left to repay, a leftover total or instalment from the save is cleared as well.
    if (totalPayment <= 0) CloseLoan();
    Log::Info("loading bank is done");
}
