#pragma once
// The set-up of a car: its states, its links to the controller and settings, and the model's
// figures copied into the controller.

#include "game/cars/car_state_base.h"

class CarSetupState : public CarStateBase {
public:
    explicit CarSetupState(Car* car) : CarStateBase(car, "CarSetupState") {}
    void OnEnter() override;

    void SetupCarStates();
    void SetupCar();
    void EqualizeData();
};
