#include "game/activities/top_speed_pist_entryer.h"

#include "game/business/office.h"
#include "game/cars/car.h"
#include "game/cars/car_trigger.h"
#include "game/frame/event_manager.h"
#include "platform/core/localization.h"

void TopSpeedPistEntryer::OnInteract() {
    CarTrigger* trigger = carTrigger.get();
    Car* car = trigger ? trigger->TriggerCar() : nullptr;
    // Only a car of the player's own is taken onto the track: its records are the player's.
    const Office* office = EventManager::OfficeEvents.Office.Invoke();
    if (!car || !office || !office->Owns(car)) {
        EventManager::NewNotification.Invoke(Localization::Get("topSpeed_noCar"), kNoticeSeconds);
        return;
    }
    rangeCar = car;
    EventManager::UIEvents.OpenTopSpeedPanel.Invoke(this);
}
