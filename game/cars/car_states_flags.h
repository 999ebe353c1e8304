#pragma once
// What a car is doing, as plain flags (all false at start).

struct CarStates {
    bool isSetup = false;     // set-up ran
    bool isBuying = false;    // the player owns the car
    bool inCar = false;       // the player sits in it
    bool isSelling = false;   // on sale
    bool inGarage = false;    // inside the office's sale area (the office sets it)
    bool isExitable = false;
    bool isEnterable = false;
    bool isRustCar = false;
};
