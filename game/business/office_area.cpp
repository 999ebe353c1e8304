#include "game/business/office_area.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

Car* OfficeArea::CarOfTrigger(const Collider* collider) {
    if (!collider) return nullptr;
    GameObject* go = collider->gameObject();
    Car* car = collider->GetComponentInParent<Car>();
    if (!car || !car->carSettings || car->carSettings->carTrigger.get() != go) return nullptr;
    return car;
}

// Stay rather than enter: a car bought while standing on the grounds is marked as well.
void OfficeArea::OnTriggerStay(Collider* other) {
    Car* car = CarOfTrigger(other);
    if (car && car->carStates.isBuying) car->carStates.inGarage = true;
}

void OfficeArea::OnTriggerExit(Collider* other) {
    if (Car* car = CarOfTrigger(other)) car->carStates.inGarage = false;
}
