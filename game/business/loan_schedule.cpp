/*
 * Stateless loan sums in which bad input yields zero, or the smallest loan for MaxLoan.
 */
#include "game/business/loan_schedule.h"

#include <algorithm>
#include <cmath>

float LoanSchedule::TotalWithInterest(float amount) {
    if (!std::isfinite(amount) || amount <= 0) return 0;
    return std::round(amount + amount / 10);
}

float LoanSchedule::Instalment(float total) {
    if (!std::isfinite(total) || total <= 0) return 0;
    // A loan of 5003 totals 5503, so the instalment is 1101: four of those, then 1099.
    return std::ceil(std::round(total) / kInstalments);
}

float LoanSchedule::MaxLoan(float cash) {
    if (!std::isfinite(cash) || cash < kMinLoan) return kMinLoan;
    return std::min(cash * 3, kMaxLoan);
}

float LoanSchedule::NextPayment(float due, float remaining) {
    if (!(remaining > 0) || !(due > 0)) return 0;
    return std::min(due, remaining);
}
