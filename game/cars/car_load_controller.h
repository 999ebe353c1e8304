#pragma once
// Restores an owned car from its saved record.

#include "game/cars/car_base_helper.h"

class CarData;

class CarLoadController : public CarBaseHelper {
public:
    using CarBaseHelper::CarBaseHelper;
    void Load(CarData record);
    void SetLoadBuy();
    void SetLoadSell();
    void LoadDatas(bool selling);
};
