#pragma once
// The tuning bay: the player parks a car, talks to the master and buys kits, a ride height, a
// headlight colour, a number plate or a wheel model in the tuning panel.
//
// Every price has a base and a per-cent discount that applies once the price skill is unlocked:
// base x (1 - discount / 100).

#include <vector>

#include "game/business/car_area_base.h"
#include "game/cars/car_state_base.h"
#include "game/cars/car_data.h"

class AudioSource;
class Skill;

class TuningArea : public CarAreaBase {
public:
    using CarKit = CarData::CarKit;

    std::vector<float> kitPrices = std::vector<float>(8, 0.0f);  // by price index (KitPriceIndex)
    float kitPricesDiscount = 20;
    std::vector<float> wheelPrices;  // by wheel model
    float wheelPricesDiscount = 20;
    float suspensionPrice = 120, suspensionDiscount = 20;
    float lightPrice = 80, lightDiscound = 20;
    float platePrice = 30, plateDiscound = 100;
    Skill* priceSkill = nullptr;
    Ref<AudioSource> kitSound;
    Ref<GameObject> plateCam;
    Ref<GameObject> plate;  // the shop's plate preview

    TuningArea() { areaID = AreaID::Tuning; }

    // A base price with its discount applied when the price skill is unlocked.
    float Discounted(float base, float discount) const;
    bool PriceSkillLocked() const;
    // The price index of a kit (0-7 in the panel's slot order), or -1 for a kit the shop does not sell.
    static int KitPriceIndex(CarKit kit);
    // -1 (logged) for an index with no price: such a thing is not for sale.
    float GetKitPrice(int priceIndex) const;
    float GetKitPrice(CarKit kit) const { return GetKitPrice(KitPriceIndex(kit)); }
    float GetWheelPrice(int model) const;
    float GetSuspensionPrice() const { return Discounted(suspensionPrice, suspensionDiscount); }
    float GetLightPrice() const { return Discounted(lightPrice, lightDiscound); }
    float GetPlatePrice() const { return Discounted(platePrice, plateDiscound); }

    // What the served car was doing before it came in: a car on sale stays on sale.
    CarStateBase_ID returnState = CarStateBase_ID::Idle;

    bool CheckCarForStartArea() override { return true; }
    void StartArea() override;
    // The plate camera and preview while the plate tab is open, the car camera otherwise.
    void OpenPlateState(bool on);
    // Counts one tuning service.
    void BuyTuning() { UpdateAchievement(); }
};
