#pragma once
// The bank's arithmetic, in whole money so that a save between two instalments changes nothing:
// a loan costs a tenth on top and is repaid in five weekly instalments, the last one being what
// is left, so a loan takes exactly five of them whatever its amount.

struct LoanSchedule {
    static constexpr float kMinLoan = 5000;
    static constexpr float kMaxLoan = 1'000'000;
    static constexpr int kInstalments = 5;

    // The amount with its interest, whole.
    static float TotalWithInterest(float amount);
    // The weekly instalment of a loan whose total is `total`: a fifth, rounded up.
    static float Instalment(float total);
    // The most the bank lends to a player holding `cash`.
    static float MaxLoan(float cash);
    // What the next instalment takes when `remaining` is left and `due` is the weekly amount.
    static float NextPayment(float due, float remaining);
    // What is left below half a unit closes the loan.
    static bool Closed(float remaining) { return remaining < 0.5f; }
};
