/*
 * Leads the player from a welcome page to the loan form or the unpaid-bill notice, and from there
 * through a request to the bank's answer. Enabling the panel starts Setup(), which waits a moment
 * and lets Fill() choose the page. UpdateField() turns the typed text into requestValue and
 * requestInterest, and WaitRequest() later sends exactly those two to the manager. The panel only
 * filters input; the manager decides again when the request arrives.
 */
#include "game/business/bank_panel.h"

#include <charconv>
#include <cmath>

#include "game/business/bank_manager.h"
#include "game/business/loan_schedule.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/random.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/text.h"

namespace {
void Show(const Ref<GameObject>& object, bool show) {
    if (GameObject* go = object.get()) go->SetActive(show);
}
void Write(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

// The whole text as one finite number, spaces around it allowed; nothing else is an amount.
bool ParseAmount(const std::string& text, double& value) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const size_t last = text.find_last_not_of(' ');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The parser must stop exactly at the end: " 5000 " passes, while "5,000" stops at the comma
    // and is rejected. It also accepts words such as "inf" and "nan", hence the finite check.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}
}  // namespace

void BankPanel::Start() {
    // May still find no manager this early; Fill() and WaitRequest() ask again.
    if (!bank) bank = EventManager::BankManager.Invoke();
}

void BankPanel::OnEnable() {
    Show(welcomePanel, true);
    Show(mainPanel, false);
    Show(waitPanel, false);
    StartCoroutine(Setup());
}

std::string BankPanel::RangeText(float most) {
    return TQHelper::GetFormatWithDollar(LoanSchedule::kMinLoan) + " - " + TQHelper::GetFormatWithDollar(most);
}

Routine BankPanel::Setup() {
    // If the random value runs from 0 to 1, the welcome stays for 0.3 to 2.3 seconds.
    co_await WaitForSeconds{0.3f + 2 * Random::value()};
    Fill();
}

void BankPanel::Fill() {
    if (!bank) bank = EventManager::BankManager.Invoke();
    const BankManager* manager = bank.get();
    // A missing manager counts as not requestable, so the bill notice is shown rather than a form
    // nobody could answer.
    const bool requestable = manager && manager->Requestable();
    Show(requestPanel, requestable);
    Show(haveBillPanel, !requestable);
    Show(welcomePanel, false);
    Show(mainPanel, true);
    if (!requestable) return;
    // The limit must be set before UpdateField() runs below, which judges the text already in the
    // field against it. No cash account counts as zero cash.
    maxCash = LoanSchedule::MaxLoan(CashManager::cash ? CashManager::cash->cash : 0);
    Write(maxCashText, RangeText(maxCash));
    UpdateField(inputField ? inputField->text : std::string());
}

void BankPanel::UpdateField(const std::string& text) {
    double x = 0;
    const bool inRange = ParseAmount(text, x) && x >= LoanSchedule::kMinLoan && x <= maxCash;
    if (Button* b = requestButton.get()) b->interactable = inRange;
    // Text outside the range leaves requestValue and requestInterest at their last valid figures;
    // the disabled button is what keeps those from being sent.
    if (!inRange) {
        Write(interestCashText, "-");
        Write(weekCashText, "-");
        return;
    }
    // The interest is worked out from the rounded amount, so the sums shown are the ones
    // requested: 7500.4 becomes 7500 first.
    requestValue = std::round(static_cast<float>(x));
    requestInterest = LoanSchedule::TotalWithInterest(requestValue);
    Write(interestCashText, TQHelper::GetFormatWithDollar(requestInterest));
    Write(weekCashText, TQHelper::GetFormatWithDollar(LoanSchedule::Instalment(requestInterest)));
}

void BankPanel::Request() {
    // The wait page goes up at once with its OK button hidden; WaitRequest() swaps the buttons
    // when the answer is due.
    Show(waitPanel, true);
    Show(waitPanelWaitBttn, true);
    Show(waitPanelOKBttn, false);
    Write(answerText, Localization::Get("bank_waiting"));
    StartCoroutine(WaitRequest());
}

Routine BankPanel::WaitRequest() {
    co_await WaitForSeconds{2 * Random::value()};
    Show(waitPanelWaitBttn, false);
    Show(waitPanelOKBttn, true);
    BankManager* manager = bank ? bank.get() : EventManager::BankManager.Invoke();
    // The loan may be refused even though the form was open, since the manager tests its
    // conditions anew. No manager also reads as a refusal.
    lastRequestGranted = manager && manager->Request(requestValue, requestInterest);
    Write(answerText, Localization::Get(lastRequestGranted ? "bank_granted" : "bank_refused"));
}
