#include "game/cars/car_door_trigger.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/frame/event_manager.h"

void CarDoorTrigger::OnInteract() {
    Car* c = car.get();
    if (!c || c->isDestroying()) return;
    if (interactID == InteractID::Thief) {
        // The locked door of someone else's car: the lock-pick opens it. The player's own car
        // has its key.
        if (c->carStates.isBuying) {
            if (c->carSettings) c->carSettings->SetThiefable(false);
            return;
        }
        EventManager::PlayerEvents.OpenLockPick.Invoke(c);
        return;
    }
    if (interactID != InteractID::Enter || !c->carInputController) return;
    c->carInputController->EnterCar();
}
