#pragma once
// States that only mark what the car is doing: the service areas and races act on the car
// themselves.

#include "game/cars/car_state_base.h"

class CarNoneState : public CarStateBase {
public:
    explicit CarNoneState(Car* car) : CarStateBase(car, "CarNoneState") {}
};
class CarIdleState : public CarStateBase {
public:
    explicit CarIdleState(Car* car) : CarStateBase(car, "CarIdleState") {}
};
class CarTuningState : public CarStateBase {
public:
    explicit CarTuningState(Car* car) : CarStateBase(car, "CarTuningState") {}
};
class CarRepairState : public CarStateBase {
public:
    explicit CarRepairState(Car* car) : CarStateBase(car, "CarRepairState") {}
};
class CarPaintState : public CarStateBase {
public:
    explicit CarPaintState(Car* car) : CarStateBase(car, "CarPaintState") {}
};
class CarGasStationState : public CarStateBase {
public:
    explicit CarGasStationState(Car* car) : CarStateBase(car, "CarGasStationState") {}
};
class CarDragRaceState : public CarStateBase {
public:
    explicit CarDragRaceState(Car* car) : CarStateBase(car, "CarDragRaceState") {}
};
// A pattern for new states; never made.
class CarStateExample : public CarStateBase {
public:
    explicit CarStateExample(Car* car) : CarStateBase(car, "CarStateExample") {}
};
