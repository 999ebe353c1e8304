#pragma once
// The bank's one loan at a time: its total with interest, what remains and the weekly instalment,
// which the Monday tax run adds to the bank tax. A new loan waits until the last one is repaid
// and no bank tax is outstanding.

#include <string>

#include "game/frame/game_data.h"
#include "game/frame/i_saveable.h"
#include "platform/core/component.h"

// The sub-record bankSave of the save.
struct BankManager_BankDataSave {
    int requestTotalPayment = 0;
    int totalPayment = 0;
    int nextPayment = 0;

    template <class V>
    void Fields(V& v) {
        v("requestTotalPayment", requestTotalPayment);
        v("totalPayment", totalPayment);
        v("nextPayment", nextPayment);
    }
    bool operator==(const BankManager_BankDataSave&) const = default;
};

class BankManager : public Component, public SavedManager<"Bank"> {
public:
    using BankDataSave = BankManager_BankDataSave;

    BankDataSave data;
    float requestTotalPayment = 0;  // the loan's total with interest
    float totalPayment = 0;         // what remains to be repaid
    float nextPayment = 0;          // the weekly instalment

    // No loan remains and no bank tax is due.
    bool Requestable() const;
    // Lends `amount` to be repaid as `totalWithInterest`; false (nothing lent) when a loan or a
    // bank tax is outstanding or the sums are not a loan.
    bool Request(float amount, float totalWithInterest);
    // The weekly run: the next instalment becomes a bank tax.
    void CheckTax();

    // ISaveable
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CloseLoan();
};
