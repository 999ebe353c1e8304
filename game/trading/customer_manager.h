#pragma once
// The walk-in customers of the town: it plans visit records for the cars on sale, spawns a
// customer when the next visit falls due while the office is open, and keeps the list of
// customers in the world with the small indicator that one is there.
//
// It takes the office's choice of the next visit through OfficeSeams::handVisit while enabled.
// At night (the clock's night notice) every customer still about ends the visit and leaves.

#include <string>
#include <vector>

#include "game/cars/car_states/customer_data.h"
#include "game/frame/i_time_control.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class CarSellableState;
class Customer;
class CustomerManager;
class Office;
class TimeManager;
class Transform;

class CustomerManager : public Component, public ITimeControl {
public:
    using CustomerData = CustomerManager_CustomerData;

    Ref<Office> office;
    std::string customerPrefab = "Customer";  // the customer's object template
    std::vector<Ref<GameObject>> customerSP;  // spawn points
    Ref<GameObject> exitPoint;
    Ref<GameObject> haveACustomerPanel;
    std::vector<Ref<Customer>> customers;  // in the world now; never a destroyed one
    // The car whose sellable state holds the next visit, and that visit's game hour.
    Ref<Car> carSellableState;
    float sellingTime = 0;
    Ref<TimeManager> timeManager;

    // A visit for `car` at `time` with a price drawn in [min, max] (a low-ball visitor: in
    // [0.8 min, min]), never above the asking price.
    static CustomerData CreateCustomerData(Car* car, float min, float max, bool isDeader, float time);
    // A tutorial visit: the visitor pays the asking price.
    static CustomerData CreateTutorialCustomerData(Car* car, float time);

    void Spawn(const CustomerData& visit);
    void SpawnCustomerForTutorial(const CustomerData& visit);
    // Forgets the customer (and any destroyed one); the indicator goes with the last.
    void RemoveCustomer(Customer* customer);
    void AddCustomer(Customer* customer);

    // The office's choice: the sellable state of the car whose visit comes first, or none.
    void SetNextVisit(CarSellableState* state, float time);

    bool CheckDay() const override { return false; }
    bool CheckNight() const override { return true; }
    bool CheckSleep() const override { return false; }
    bool InitMe() const override { return false; }
    void TimeControl(const TimeManager_DayInfo& info) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    Customer* SpawnOne(const CustomerData& visit);
};
