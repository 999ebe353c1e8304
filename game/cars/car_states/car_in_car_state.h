#pragma once
// The player drives the car.

#include "game/cars/car_state_base.h"
#include "platform/core/routine.h"

class CarInCarState : public CarStateBase {
public:
    explicit CarInCarState(Car* car) : CarStateBase(car, "CarInCarState") {}
    void OnEnter() override { InCar(); }
    void InCar();
    // The delayed "occupied" mark; leaving the car first cancels it.
    void CancelOpenInCar();

private:
    RoutineId openInCar_ = 0;
};
