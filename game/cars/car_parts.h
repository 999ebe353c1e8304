#pragma once
// The body parts of one car, found at set-up among its children (objects named by part id).

#include <vector>

#include "game/cars/car_enums.h"
#include "platform/core/component.h"

class Car;
class CarPartObj;

class CarParts : public Component {
public:
    bool isInit = false;
    Car* car = nullptr;
    std::vector<CarPartObj*> parts;

    void Init(Car* owner);
    // The part object of that id, or nullptr.
    CarPartObj* Find(Car_CarPartID id) const;
    // Adds a CarParts to the car with a CarPartObj on each child named by a part id.
    static CarParts* Build(Car& car);
};
