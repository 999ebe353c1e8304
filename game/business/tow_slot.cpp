/*
 * Keeps a reference to the car in the place, set by trigger notices and by TowManager::AddCar, and
 * checks it again whenever it is asked for.
 */
#include "game/business/tow_slot.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace {

// The car whose own car trigger `collider` is, or null for any other collider.
Car* CarOfTrigger(const Collider* collider) {
    if (!collider) return nullptr;
    Car* c = collider->GetComponentInParent<Car>();
    // Only the car's one trigger counts, so another of its colliders leaving the volume does not
    // free the place.
    if (!c || !c->carSettings || c->carSettings->carTrigger.get() != collider->gameObject()) return nullptr;
    return c;
}

}  // namespace

Car* TowSlot::CurrentCar() const {
    Car* c = car.get();
    // A car being destroyed or switched off no longer holds the place, even if no exit notice
    // came.
    return c && !c->isDestroying() && c->gameObject()->activeInHierarchy() ? c : nullptr;
}

bool TowSlot::IsFree() const { return gameObject()->activeInHierarchy() && !CurrentCar(); }

void TowSlot::OnTriggerStay(Collider* other) {
    if (Car* c = CarOfTrigger(other)) car = c;
}

void TowSlot::OnTriggerExit(Collider* other) {
    Car* c = CarOfTrigger(other);
    // If car B is recorded, car A leaving changes nothing.
    if (c && c == car.get()) car.reset();
}
