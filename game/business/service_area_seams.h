#pragma once
// Calls from the service areas into the car's damage manager and the damage map, which fill them;
// unset, the areas do without and say so once in the log.
//
// The car's damage manager: while unset, the repair works on the car's record as the damage
// manager would (damage points, damaged parts) and only the parts' damaged look is not redrawn.

#include <functional>

#include "platform/core/seam.h"
#include <string>

class Car;
class CarData;
class GameObject;

struct ServiceAreaSeams {
    // CarDamageManager.UpdateParts: the body parts show the record's damaged parts.
    static inline Seam<void(Car&)> updateDamagedParts{"ServiceAreaSeams::updateDamagedParts"};
    // CarDamagePanel.Init on the damage map placed in `map` (the repair panel's carDamagePanel).
    static inline Seam<void(GameObject& map, const CarData&)> fillDamageMap{"ServiceAreaSeams::fillDamageMap"};

    static void Reset() {
        updateDamagedParts.Reset();
        fillDamageMap.Reset();
    }

    // Logs `what` once per run for each seam name.
    static void LogMissingOnce(const std::string& seam, const std::string& what);
};

// The damage manager's repair side, on the car's record (damageValue, damagedParts).
struct CarRepairWork {
    // There is damage to repair.
    static bool Repairable(const Car& car);
    // Takes v off the damage points, not below 0; true once none is left.
    static bool Repair(Car& car, float v);
    // The car is whole again: usable, no damaged part, no damage points; the paint is left.
    static void OnRepair(Car& car);
};
