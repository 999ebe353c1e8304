#pragma once
// The car's radial menu: information, tow slots, repair areas, refuelling.

#include "game/cars/car_base_helper.h"

class CarCircleMenuController : public CarBaseHelper {
public:
    using CarBaseHelper::CarBaseHelper;
    static constexpr float kRefuelPrice = 100;  // a whole tank
    // What filling the tank costs now: the share of a whole tank's price that is missing.
    float RefuelCost() const;
    void RightClick();
    void SelectMainCircleIndex(int slot);
    // Subscribes or withdraws SelectMainCircleIndex on the car's menu hook (once).
    void Subscribe(bool on);
};
