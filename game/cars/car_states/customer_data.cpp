/*
 * Plans one visit by drawing the visitor's offer from a price window and capping it at the car's
 * asking price.
 */
#include "game/cars/car_states/customer_data.h"

#include <algorithm>

#include "game/cars/car.h"
#include "platform/core/random.h"

CustomerManager_CustomerData CreateCustomerData(Car* car, float min, float max, bool isDeader, float time) {
    if (isDeader) {
        // The old lower bound becomes the upper one before it shrinks: a min of 1000 gives 800 to
        // 1000.
        max = min;
        min = min * 0.8f;
    }
    if (min <= 0) min = 100;
    if (max <= 0) max = 200;
    float price = Random::Range(min, max);
    if (car) price = std::min(price, car->carData.sellPrice);
    return {car, time, price, isDeader};
}
