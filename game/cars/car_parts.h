#pragma once
// The body parts of one car, found at set-up among its children (objects named by part id), and
// its lamp groups.

#include <vector>

#include "game/cars/car_enums.h"
#include "platform/core/component.h"
#include "platform/vehicle/dvk_light.h"

class Car;
class CarLightObj;
class CarPartObj;

class CarParts : public Component {
public:
    bool isInit = false;
    Car* car = nullptr;
    std::vector<CarPartObj*> parts;
    std::vector<CarLightObj*> lights;  // the lamp groups found anywhere under the car

    void Init(Car* owner);
    // The part object of that id, or nullptr.
    CarPartObj* Find(Car_CarPartID id) const;
    // The first lamp group of that light type, or nullptr.
    CarLightObj* GetLight(DVK_Light::LightType type) const;
    // Adds a CarParts to the car with a CarPartObj on each child named by a part id.
    static CarParts* Build(Car& car);
};
