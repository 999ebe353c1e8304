/*
 * Works on one shared asset and a list of displayers. AddCash and InitCash store a new amount and
 * end in UpdateDisplayers, which has each live displayer pull its text back through GetCash. Money
 * written straight into the asset therefore shows only at the next refresh. The day's sums go to
 * Prefs instead and touch neither the asset nor the texts.
 */
#include "game/frame/cash_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/frame/cash_displayer.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"

void CashManager::AddCash(float v) {
    if (!cash) {
        Log::Warning("CashManager: no money asset yet; " + std::to_string(v) + " not added");
        return;
    }
    if (!std::isfinite(v)) {
        Log::Error("CashManager: refused to add a money amount that is not a number (" + std::to_string(v) + ")");
        return;
    }
    float sum = cash->cash + v;
    if (!std::isfinite(sum)) {
        Log::Warning("CashManager: money past the largest amount; kept at the largest amount");
        sum = std::numeric_limits<float>::max();
    }
    cash->cash = sum;
    EventManager::AudioEvents.PlayCash.Invoke();
    // A payment larger than the money is not refused, it empties the purse: 50 and v = -80 give
    // -30, which ends as 0. CheckCash is the test to make beforehand.
    if (cash->cash <= 0) cash->cash = 0;
    UpdateDisplayers();
}

bool CashManager::CheckCash(float v) {
    if (!cash) return false;
    // The flag counts only for this test; AddCash still subtracts from an infinite purse.
    if (cash->infinity) return true;
    return v <= cash->cash;
}

void CashManager::InitCash(float v) {
    if (!cash) {
        Log::Warning("CashManager: no money asset yet; the loaded money is not set");
        return;
    }
    if (!std::isfinite(v) || v < 0) {
        Log::Error("CashManager: loaded money " + std::to_string(v) + " is not a valid amount; set to 0");
        v = 0;
    }
    cash->cash = v;
    UpdateDisplayers();
}

bool CashManager::AddDailyTotal(SaveID id, float amount) {
    const std::string key = SaveIDKey(id);
    if (!std::isfinite(amount) || amount < 0) {
        Log::Error("CashManager: refused to add " + std::to_string(amount) + " to " + key);
        return false;
    }
    float sum = Prefs::GetFloat(key, 0);
    if (!std::isfinite(sum)) {
        Log::Error("CashManager: the stored " + key + " is not a number; it starts again from 0");
        sum = 0;
    }
    sum += amount;
    if (!std::isfinite(sum)) sum = std::numeric_limits<float>::max();
    Prefs::SetFloat(key, sum);
    return true;
}

std::string CashManager::GetCash() {
    if (!cash) return "?";
    return TQHelper::GetFormatWithDollar(cash->cash);
}

void CashManager::AddCashDisplayer(CashDisplayer* displayer) {
    if (!displayer) return;
    const bool listed = std::any_of(displayers.begin(), displayers.end(),
                                    [displayer](const Ref<CashDisplayer>& d) { return d.get() == displayer; });
    if (!listed) displayers.emplace_back(displayer);
    // Reached for a displayer already listed too, so adding it again just refreshes its text.
    if (cash) displayer->UpdateText();
}

void CashManager::RemoveCashDisplayer(CashDisplayer* displayer) {
    // Entries whose displayer is gone are swept out in the same pass.
    std::erase_if(displayers, [displayer](const Ref<CashDisplayer>& d) { return !d || d.get() == displayer; });
}

std::optional<int> CashManager::CashForSave() {
    if (!cash) return std::nullopt;
    return ToWhole(cash->cash);
}

int CashManager::ToWhole(float v) {
    if (std::isnan(v)) return 0;
    // 2^31 is exact in float; INT_MAX is not.
    constexpr float kLimit = 2147483648.0f;
    // Casting a float outside the int range is undefined, so both ends are cut off first; inside
    // it 12.9 gives 12 and -12.9 gives -12.
    if (v >= kLimit) return std::numeric_limits<int>::max();
    if (v <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(v);  // drops the fraction
}

void CashManager::Reset() {
    // Gives up this reference only; another holder keeps the asset alive.
    cash.reset();
    displayers.clear();
}

void CashManager::UpdateDisplayers() {
    // A displayer's refresh must not change the list under us.
    const std::vector<Ref<CashDisplayer>> snapshot = displayers;
    for (const Ref<CashDisplayer>& d : snapshot)
        if (CashDisplayer* displayer = d.get()) displayer->UpdateText();
}
