#pragma once
// Sets a car up for each of its roles.

#include "game/cars/car_base_helper.h"

class CarData;
class Transform;

class CarSetupController : public CarBaseHelper {
public:
    using CarBaseHelper::CarBaseHelper;
    void SetupBuyableCar(Transform* point);
    void SetupAuctionCar(CarData record);
    void SetupDailyCar();
    void SetupDragRace(CarData record);
    void SetupDragRaceModel(CarData record);
    void SetupTopSpeedPistCar();
};
