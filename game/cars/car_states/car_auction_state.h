#pragma once
// The car stands in an auction room until somebody wins it.

#include "game/cars/car_state_base.h"

class CarAuctionState : public CarStateBase {
public:
    explicit CarAuctionState(Car* car) : CarStateBase(car, "CarAuctionState") {}
    void OnEnter() override { AuctionEnter(); }
    void AuctionEnter();
    // The winner's car is bought in place; the auction takes the money. False (logged, nothing
    // changed) for a price that is not a finite sum above 0.
    bool OnBuy(float price);
};
