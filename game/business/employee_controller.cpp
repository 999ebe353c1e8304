/*
 * Filters out missing or dying cars before any state is read, so callers may pass an expired
 * handle's null.
 */
#include "game/business/employee_controller.h"

#include "game/business/staff_seams.h"
#include "game/cars/car.h"
#include "platform/core/game_object.h"

bool EmployeeController::IsReadyCar(Car* car) {
    if (!car || car->gameObject()->isDestroying()) return false;
    return car->carStates.inGarage && !car->carStates.inCar && StaffSeams::carWashable(car);
}
