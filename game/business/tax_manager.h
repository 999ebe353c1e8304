#pragma once
// The dealership's weekly taxes: a share of every car bought or sold (gathered during the week,
// due from the next Monday), a random office tax, the employee's wage tax and the bank's loan
// instalments. Unpaid taxes add up from week to week; the reminder on the screen shows while
// anything is due, and the tablet's tax page pays everything at once.
//
// Every sum is booked in whole money, so the save (whole numbers) keeps exactly what is due.

#include <string>

#include "game/business/tax_manager_tax.h"
#include "game/frame/data_container.h"
#include "game/frame/game_data.h"
#include "game/frame/i_saveable.h"
#include "game/frame/i_time_control.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

enum class TaxManager_TaxType : int { None = 0, Car = 1, Bank = 2, Office = 3 };

// The sub-record taxSave of the save, in this order.
struct TaxManager_TaxDataSave {
    int noAddedCarTax = 0;
    int officeTax = 0;
    int carTax = 0;
    int bankTax = 0;
    int employeeTax = 0;

    template <class V>
    void Fields(V& v) {
        v("noAddedCarTax", noAddedCarTax);
        v("officeTax", officeTax);
        v("carTax", carTax);
        v("bankTax", bankTax);
        v("employeeTax", employeeTax);
    }
    bool operator==(const TaxManager_TaxDataSave&) const = default;
};

class TaxManager : public Component, public SavedManager<"Tax">, public ITimeControl {
public:
    using TaxType = TaxManager_TaxType;
    using Tax = TaxManager_Tax;
    using TaxDataSave = TaxManager_TaxDataSave;

    static constexpr int kEmployeeTax = 500;
    static constexpr int kOfficeTaxMin = 100;
    static constexpr int kOfficeTaxMaxExclusive = 250;

    TaxDataSave data;
    Tax tax;
    float noAddedCarTax = 0;     // car tax gathered this week, due from the next Monday
    float carPercentileTax = 2;  // per cent of a car's price
    Ref<GameObject> taxPanel;    // the reminder; taken from the interface at load
    DataContainer dataContainer = DataContainer::Shipped();

    void AddTax(TaxType type, float amount);
    Tax* GetTax() { return &tax; }
    // All four taxes due are paid; the car tax of this week stays for the next run.
    void PayToAllText();
    // The weekly run, on its own: Monday from day 7 on calls it.
    void WeeklyRun();

    // ITimeControl
    bool CheckDay() const override { return true; }
    bool CheckNight() const override { return false; }
    bool CheckSleep() const override { return false; }
    bool InitMe() const override { return true; }
    void TimeControl(const TimeManager_DayInfo& info) override;

    // ISaveable
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowReminder();
    static bool EmployeeHired();
};
