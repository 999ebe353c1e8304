#pragma once
// The player has put an owned car up for sale: walk-in customers are scheduled for it until it is
// sold or taken off sale.

#include <vector>

#include "game/cars/car_state_base.h"
#include "game/cars/car_states/customer_data.h"
#include "platform/core/ref.h"
#include "platform/core/seam.h"

class Customer;

class CarSellableState : public CarStateBase {
public:
    using CustomerData = CustomerManager_CustomerData;
    explicit CarSellableState(Car* car) : CarStateBase(car, "CarSellableState") {}

    std::vector<Ref<Customer>> toComesCustomers;  // weak: a customer that went reads empty
    std::vector<CustomerData> customerTimes;  // sorted by comeTime
    int minCustomer = 0;
    int maxCustomer = 0;

    // The customer manager's visit planner; the rule of CreateCustomerData until it is replaced.
    static inline Seam<CustomerData(Car*, float, float, bool, float)> createCustomerData{
        "CarSellableState::createCustomerData", SeamStartsWith{}, &::CreateCustomerData};

    // False (nothing changed) outside the sale area, when already on sale, or for a price of 0 or
    // less (logged).
    bool ToSell(float price);
    void UpdateCustomerTime(float now);
    void AddCustomer(const Ref<Customer>& customer);
    // A customer that leaves (bought the car, or went) is forgotten.
    void RemoveCustomer(const Customer* customer);
    void AllCustomerToFree();
    // False (logged, nothing changed: the car stays on sale) for a price that is not a finite sum
    // above 0.
    bool OnSell(float price);
    void UnSell();

    // The customers' price window of the car: [low, high].
    static void PriceWindow(const class CarData& data, float& low, float& high);
};
