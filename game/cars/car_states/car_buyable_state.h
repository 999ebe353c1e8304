#pragma once
// A private seller offers the car; the player buys it.

#include "game/cars/car_state_base.h"

class CarData;

class CarBuyableState : public CarStateBase {
public:
    explicit CarBuyableState(Car* car) : CarStateBase(car, "CarBuyableState") {}
    CarData* carData = nullptr;  // the record drawn on entry (the car's own)

    void OnEnter() override { BuyableEnter(); }
    void BuyableEnter();
    void StartTalkSeller();
    void EndTalkSeller();
    // False (logged, nothing changed) when the price is not a finite sum above 0 that the player
    // can pay.
    bool OnBuy(float price);
};
