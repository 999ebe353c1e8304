#pragma once
// Puts the tunable part of a car's record on the car in the world: number plates, ride height,
// headlight colour, wheel rims and the kits the vehicle controller knows as switches.
//
// The tuning shop previews a choice with an Update... call, stores a bought one with Set... or
// Buy..., and takes a preview back with Restore... (RestoreAll when it closes).
//
// The record keeps the ride height as a setting from 0.01 to 1; a wheel's suspension travel is
// that share of the rig's range (kMinTravel to kMaxTravel), so every setting leaves the car
// standing on its springs.

#include <string>
#include <vector>

#include "game/cars/car_data.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class CarNumberPlate;
class CarWheel;

class CarTuning : public Component {
public:
    using CarKit = CarData::CarKit;

    static constexpr float kMinTravel = 0.1f;  // metres of suspension travel at setting 0
    static constexpr float kMaxTravel = 0.4f;  // at setting 1
    static constexpr float kMinSetting = 0.01f;
    static constexpr float kMaxSetting = 1;

    bool isInit = false;
    Car* car = nullptr;
    CarData* carData = nullptr;
    std::vector<Ref<CarNumberPlate>> carPlates;
    std::vector<Ref<CarWheel>> wheels;
    float suspensionSpeed = 0.1f;
    ::Color standardHeadLight{1, 1, 0.9f, 1};  // the headlights' colour with no colour chosen

    // The wheel's travel for a ride-height setting.
    static float TravelFor(float setting);
    // The wheel type a wheel kit chooses (0 standard, 1 racing, 2 drift); -1 for other kits.
    static int WheelTypeOf(CarKit kit);

    void Init(Car* car);
    // Applies the car's record: plates, suspension, headlight colour, rims, then the kit switches.
    void Load();

    void UpdatePlateNumber(const std::string& text);
    void UpdatePlateType(int design);
    void SetPlateNumber(const std::string& text);
    void SetPlateType(int design);
    void RestorePlateNumber();
    void RestorePlateType();

    void UpdateSuspension(float front, float rear);
    void SetSuspension(float front, float rear);
    void RestoreSuspension();
    // Raise (or lower) the stored rear height by suspensionSpeed a second of this frame.
    void UpRearSuspension();
    void DownRearSuspension();

    void UpdateFrontLight(const ::Color& colour);
    void SetFrontLight(const ::Color& colour);
    void RestoreFrontLight();
    // The record's headlight colour (the standard one when none is chosen).
    ::Color StoredFrontLight() const;

    void UpdateWheelModel(int index);
    void SetWheelModel(int index);
    void RestoreWheelModel();

    void RestoreAll();

    void RemoveAllKit();
    void UseKit(CarKit kit);
    // Adds the kit to the record's fitted kits, then puts it to use.
    void BuyKit(CarKit kit);
    // A wheel kit becomes the car's wheel type; a switch kit turns its switch on.
    void BuyAndUseKit(CarKit kit);
    // The player gets in: the handling of the car's wheel type.
    void EnterCar();

private:
    void FindWheels();
    void ApplyRear(float rear);
};
