#pragma once
// One planned customer visit for a car on sale. The customer manager owns the type; it lives here
// at global scope until that manager exists (it will alias it: using CustomerData = ...).

class Car;

struct CustomerManager_CustomerData {
    Car* car = nullptr;
    float comeTime = 0;    // game hour, 7 to 20
    float tradePrice = 0;  // the most this visitor pays
    bool isDeader = false;  // a low-ball visitor
};

// A visit for `car` at `time` with an offer drawn in [min, max] (a low-ball visitor draws in
// [0.8 min, min]); a bound of 0 or less stands for 100 (lower) or 200 (upper); the offer never
// exceeds the car's asking price.
CustomerManager_CustomerData CreateCustomerData(Car* car, float min, float max, bool isDeader, float time);
