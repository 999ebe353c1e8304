/*
 * Physics callbacks keep a record of the car standing in this volume, counting just a car's own
 * trigger collider and not its other colliders. Enter and stay both set the record, and exit
 * clears it for the recorded car.
 */
#include "game/cars/car_trigger.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "platform/physics/collider.h"

namespace {

// The car whose own car trigger `collider` is, or null for any other collider.
Car* CarOfTrigger(const Collider* collider) {
    if (!collider) return nullptr;
    Car* c = collider->GetComponentInParent<Car>();
    // Other colliders under the same car also find it as their parent, so the object itself must
    // match.
    if (!c || !c->carSettings || c->carSettings->carTrigger.get() != collider->gameObject()) return nullptr;
    return c;
}

}  // namespace

void CarTrigger::Init(Car* owner) {
    car = owner;
    isCar = true;
}

void CarTrigger::Init(CarAreaBase_AreaID area) { areaID = area; }

Car* CarTrigger::TriggerCar() const {
    Car* c = triggerCar.get();
    return c && !c->isDestroying() ? c : nullptr;
}

void CarTrigger::OnTriggerEnter(Collider* other) { OnTriggerStay(other); }

void CarTrigger::OnTriggerStay(Collider* other) {
    Car* c = CarOfTrigger(other);
    if (!c || c == car.get()) return;
    isTrigger = true;
    triggerCar = c;
}

void CarTrigger::OnTriggerExit(Collider* other) {
    Car* c = CarOfTrigger(other);
    // Another car leaving must not clear the one recorded.
    if (!c || c != triggerCar.get()) return;
    isTrigger = false;
    triggerCar.reset();
}
