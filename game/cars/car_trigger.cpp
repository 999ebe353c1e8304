#include "game/cars/car_trigger.h"

#include "game/business/office_area.h"
#include "game/cars/car.h"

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
    Car* c = OfficeArea::CarOfTrigger(other);
    if (!c || c == car.get()) return;
    isTrigger = true;
    triggerCar = c;
}

void CarTrigger::OnTriggerExit(Collider* other) {
    Car* c = OfficeArea::CarOfTrigger(other);
    if (!c || c != triggerCar.get()) return;
    isTrigger = false;
    triggerCar.reset();
}
