#pragma once
// The car's driving companion: entering and leaving. The per-frame driving input and the button
// routing come with the driving manager.

#include "game/cars/car_base_helper.h"

class CarInputController : public CarBaseHelper {
public:
    using CarBaseHelper::CarBaseHelper;
    void EnterCar();
    void OpenInCar();
    void ExitCar();
};
