#include "game/cars/car_door_trigger.h"

#include "game/cars/car.h"

void CarDoorTrigger::OnInteract() {
    Car* c = car.get();
    if (!c || c->isDestroying() || interactID != InteractID::Enter || !c->carInputController) return;
    c->carInputController->EnterCar();
}
