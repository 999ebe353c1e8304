#pragma once
// The fuel pump: the player parks the car at the pump, talks to the attendant and holds the fill
// button of the fuel panel. Fuel costs a price per unit, the lower one once the price skill is
// unlocked, and flows at `addValue` units a second.

#include "game/business/car_area_base.h"
#include "game/cars/car_state_base.h"

class AudioSource;
class Skill;

class GasStationArea : public CarAreaBase {
public:
    Skill* priceSkill = nullptr;
    float fuelLowPrice = 0.5f;
    float fuelHighPrice = 1;
    Ref<AudioSource> workSound;
    float addValue = 2;  // fuel units a second

    GasStationArea() { areaID = AreaID::GasStation; }

    bool PriceSkillLocked() const;
    // The price of one unit of fuel now.
    float GetPrice() const { return PriceSkillLocked() ? fuelHighPrice : fuelLowPrice; }
    float GetAddValue() const { return addValue; }

    // What the served car was doing before it came in: a car on sale stays on sale.
    CarStateBase_ID returnState = CarStateBase_ID::Idle;

    bool CheckCarForStartArea() override { return true; }
    void StartArea() override;
};
