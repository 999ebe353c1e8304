#pragma once
// The employee's calls into the car dirt, which comes with its own code, and the town's way of
// showing him. The dirt seams start with a working rule on the car's record (dirt 0-100; the
// amount is a share of a full wash) that the car dirt replaces once it exists.

#include <algorithm>

#include "game/cars/car.h"
#include "platform/core/seam.h"

struct StaffSeams {
    static bool RecordWashable(Car* car) { return car && car->carData.dirtyValue > 0; }
    static void RecordWash(Car* car, float amount) {
        if (car) car->carData.dirtyValue = std::max(0.0f, car->carData.dirtyValue - amount * 100.0f);
    }

    // The car can still be washed (CarDirtManager.Washable).
    static inline Seam<bool(Car*)> carWashable{"StaffSeams::carWashable", SeamStartsWith{}, &RecordWashable};
    // Washes it by `amount` (CarDirtManager.EmployeeWash).
    static inline Seam<void(Car*, float amount)> employeeWash{"StaffSeams::employeeWash", SeamStartsWith{}, &RecordWash};
    // The employee stands in the town, or not.
    static inline Seam<void(bool shown)> showEmployee{"StaffSeams::showEmployee"};

    static void Reset() {
        carWashable.Reset();
        employeeWash.Reset();
        showEmployee.Reset();
    }
};
