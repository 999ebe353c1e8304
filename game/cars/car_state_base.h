#pragma once
// The base of the car's states. Each state holds its car; the base's enter, tick and exit only run
// the shared state's own steps.

#include <string>

#include "game/frame/base_state_machine.h"

class Car;

enum class CarStateBase_ID : int {
    None = 0,
    Setup = 1,
    Buyable = 2,
    Idle = 3,
    Sellable = 4,
    Auction = 5,
    InCar = 6,
    Tuning = 7,
    Repair = 8,
    Paint = 9,
    GasStation = 10,
    DragRace = 11,
};

class CarStateBase : public BaseState {
public:
    using ID = CarStateBase_ID;
    CarStateBase(Car* car, std::string stateName) : BaseState(std::move(stateName)), car(car) {}
    Car* car;
};
