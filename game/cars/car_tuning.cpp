/*
 * Carries tuning choices between a car's record and the objects that show or use them. Init finds
 * the plates and the standard lamp colour, and Load then binds the record and applies it. After
 * that, Update calls change the car alone, Set calls also write the record, and Restore calls
 * apply the record again, which is what undoes a preview. Wheel kits take another path: buying one
 * stores a wheel type, which reaches the controller in EnterCar.
 */
#include "game/cars/car_tuning.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car.h"
#include "game/cars/car_number_plate.h"
#include "game/cars/car_wheel.h"
#include "game/frame/tq_helper.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/light.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_light.h"
#include "platform/vehicle/wheel_collider.h"

namespace {
// A NaN or infinite setting becomes the middle value, since clamping would let NaN through.
float Setting(float v) { return std::isfinite(v) ? std::clamp(v, CarTuning::kMinSetting, CarTuning::kMaxSetting) : 0.5f; }
}  // namespace

float CarTuning::TravelFor(float setting) {
    const float s = Setting(setting);
    // A setting of 0.5 gives 0.1 + 0.3 * 0.5 = 0.25 metres.
    return kMinTravel + (kMaxTravel - kMinTravel) * s;
}

int CarTuning::WheelTypeOf(CarKit kit) {
    switch (kit) {
        case CarKit::DefaultKit: return 0;
        case CarKit::RacingKit: return 1;
        case CarKit::DriftKit: return 2;
        // The -1 tells BuyAndUseKit that the kit is a switch and not a wheel type.
        default: return -1;
    }
}

void CarTuning::Init(Car* owner) {
    if (isInit) return;
    isInit = true;
    car = owner;
    carPlates.clear();
    for (CarNumberPlate* plate : gameObject()->GetComponentsInChildren<CarNumberPlate>(/*includeInactive=*/true))
        carPlates.emplace_back(plate);
    // The colour is read before Load repaints the lamps; afterwards the lamp could show the
    // record's colour instead. Without a usable first lamp the default stays.
    if (car && car->dvkController && !car->dvkController->headLights.empty())
        if (DVK_Light* lamp = car->dvkController->headLights.front(); lamp && lamp->lamp)
            standardHeadLight = lamp->lamp->color;
}

void CarTuning::FindWheels() {
    wheels.clear();
    for (CarWheel* w : gameObject()->GetComponentsInChildren<CarWheel>(/*includeInactive=*/true)) wheels.emplace_back(w);
}

void CarTuning::Load() {
    if (!car) return;
    // This points into the car's own record, so later Set calls write straight to it. Until Load
    // has run it is null, and Set calls change just the look.
    carData = &car->carData;
    UpdatePlateNumber(carData->plateNumber);
    UpdatePlateType(carData->plateType);
    UpdateSuspension(carData->frontSuspension, carData->rearSuspension);
    UpdateFrontLight(StoredFrontLight());
    // The rims are looked up on the first Load and kept, and this must come before the wheel model
    // is applied.
    if (wheels.empty()) FindWheels();
    UpdateWheelModel(carData->wheelModelType);
    // UseKit can only turn switches on, so they are cleared first; otherwise a kit no longer in
    // the record would stay active.
    RemoveAllKit();
    for (CarKit kit : carData->currentKits) UseKit(kit);
}

// ---- plates ----

void CarTuning::UpdatePlateNumber(const std::string& text) {
    for (const Ref<CarNumberPlate>& p : carPlates)
        if (p) p->UpdatePlate(text);
}

void CarTuning::UpdatePlateType(int design) {
    for (const Ref<CarNumberPlate>& p : carPlates)
        if (p) p->UpdatePlateType(design);
}

void CarTuning::SetPlateNumber(const std::string& text) {
    if (carData) carData->plateNumber = text;
    UpdatePlateNumber(text);
}

void CarTuning::SetPlateType(int design) {
    if (carData) carData->plateType = design;
    UpdatePlateType(design);
}

void CarTuning::RestorePlateNumber() {
    if (carData) UpdatePlateNumber(carData->plateNumber);
}

void CarTuning::RestorePlateType() {
    if (carData) UpdatePlateType(carData->plateType);
}

// ---- suspension ----

void CarTuning::UpdateSuspension(float front, float rear) {
    DVK_CarControllerV3* dvk = car ? car->dvkController : nullptr;
    if (!dvk) return;
    for (WheelCollider* w : dvk->allWheelColliders)
        if (w) w->suspensionDistance = TravelFor(dvk->IsFrontWheel(*w) ? front : rear);
}

void CarTuning::SetSuspension(float front, float rear) {
    if (carData) {
        // The clamped value is stored, so an input of 3 is kept as 1. TravelFor clamps the raw
        // input in the same way, so wheel and record agree.
        carData->frontSuspension = Setting(front);
        carData->rearSuspension = Setting(rear);
    }
    UpdateSuspension(front, rear);
}

void CarTuning::RestoreSuspension() {
    if (carData) UpdateSuspension(carData->frontSuspension, carData->rearSuspension);
}

void CarTuning::ApplyRear(float rear) {
    if (!carData) return;
    // The floor here is 0.1, higher than the 0.01 that SetSuspension accepts: a stored rear of
    // 0.05 goes to 0.1 on the first step, even when lowering.
    carData->rearSuspension = std::clamp(rear, 0.1f, 1.0f);
    UpdateSuspension(carData->frontSuspension, carData->rearSuspension);
}

void CarTuning::UpRearSuspension() {
    // Scaled by frame time, so the speed does not depend on the frame rate: at 0.1 a second, a
    // frame of 0.02 seconds adds 0.002.
    if (carData) ApplyRear(carData->rearSuspension + suspensionSpeed * Time::deltaTime());
}

void CarTuning::DownRearSuspension() {
    if (carData) ApplyRear(carData->rearSuspension - suspensionSpeed * Time::deltaTime());
}

// ---- headlights ----

::Color CarTuning::StoredFrontLight() const {
    // An empty string means that no colour was chosen, so it is not passed to the hex conversion.
    if (!carData || carData->headLightColorHex.empty()) return standardHeadLight;
    return TQHelper::GetColorByHex(carData->headLightColorHex);
}

void CarTuning::UpdateFrontLight(const ::Color& colour) {
    DVK_CarControllerV3* dvk = car ? car->dvkController : nullptr;
    if (!dvk) return;
    for (DVK_Light* lamp : dvk->headLights)
        if (lamp) lamp->UpdateLight(colour);
}

void CarTuning::SetFrontLight(const ::Color& colour) {
    if (carData) carData->headLightColorHex = TQHelper::GetHexByColor(colour);
    UpdateFrontLight(colour);
}

void CarTuning::RestoreFrontLight() { UpdateFrontLight(StoredFrontLight()); }

// ---- rims ----

void CarTuning::UpdateWheelModel(int index) {
    for (const Ref<CarWheel>& w : wheels)
        if (w) w->Init(index);
}

void CarTuning::SetWheelModel(int index) {
    if (carData) carData->wheelModelType = index;
    UpdateWheelModel(index);
}

void CarTuning::RestoreWheelModel() {
    if (carData) UpdateWheelModel(carData->wheelModelType);
}

// Kits are left out because they have no preview to take back.
void CarTuning::RestoreAll() {
    RestoreSuspension();
    RestorePlateNumber();
    RestorePlateType();
    RestoreFrontLight();
    RestoreWheelModel();
}

// ---- kits ----

void CarTuning::RemoveAllKit() {
    DVK_CarControllerV3* dvk = car ? car->dvkController : nullptr;
    if (!dvk) return;
    dvk->useNOS = dvk->useTurbo = dvk->ABS = dvk->TCS = dvk->ESP = false;
}

void CarTuning::UseKit(CarKit kit) {
    DVK_CarControllerV3* dvk = car ? car->dvkController : nullptr;
    if (!dvk) return;
    switch (kit) {
        case CarKit::ABS: dvk->ABS = true; break;
        case CarKit::TCS: dvk->TCS = true; break;
        case CarKit::ESP: dvk->ESP = true; break;
        case CarKit::Nos: dvk->useNOS = true; break;
        case CarKit::Turbo: dvk->useTurbo = true; break;
        // Wheel kits in the record's list land here and change nothing; their effect comes from
        // currentWheelType.
        default: break;
    }
}

void CarTuning::BuyKit(CarKit kit) {
    if (carData) carData->AddKit(kit);
    BuyAndUseKit(kit);
}

void CarTuning::BuyAndUseKit(CarKit kit) {
    const int wheelType = WheelTypeOf(kit);
    if (wheelType >= 0) {
        // Only the record changes now; the handling follows at the next EnterCar.
        if (carData) carData->currentWheelType = wheelType;
        return;
    }
    UseKit(kit);
}

void CarTuning::EnterCar() {
    if (!car || !car->dvkController) return;
    car->dvkController->SetHandlingPreset(car->carData.currentWheelType);
}
