/*
 * Does the repair arithmetic on the car's record: Repair lowers the damage in steps, and OnRepair
 * clears the rest.
 */
#include "game/business/service_area_seams.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/cars/car.h"
#include "platform/core/log.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void ServiceAreaSeams::LogMissingOnce(const std::string& seam, const std::string& what) {
    static std::set<std::string> told;
    if (told.insert(seam).second) Log::Info(what);
}

bool CarRepairWork::Repairable(const Car& car) {
    const float damage = car.carData.damageValue;
    return std::isfinite(damage) && damage > 0;
}

bool CarRepairWork::Repair(Car& car, float v) {
    CarData& data = car.carData;
    // A NaN would never compare as 0 or less, so the repair could not end; as 0 it is done at
    // once.
    if (!std::isfinite(data.damageValue)) data.damageValue = 0;
    if (std::isfinite(v) && v > 0) data.damageValue = std::max(0.0f, data.damageValue - v);
    data.UpdateTotalDamageValue();
    return data.damageValue <= 0;
}

void CarRepairWork::OnRepair(Car& car) {
    if (car.dvkController) car.dvkController->Repair();
    CarData& data = car.carData;
    data.damagedParts.clear();
    data.damageValue = 0;
    // Only the paint's share remains in the total.
    data.totalDamageValue = data.paintValue;
    ServiceAreaSeams::updateDamagedParts(car);
}
