/*
 * Receives a car at the pump: it remembers the car's state, sets it in place at rest, stops the
 * engine and opens the fuel panel, which later reads the price and returnState from here.
 */
#include "game/business/gas_station_area.h"

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

// A missing skill counts as locked, so the high price applies.
bool GasStationArea::PriceSkillLocked() const { return !priceSkill || priceSkill->isLock; }

void GasStationArea::StartArea() {
    CarAreaBase::StartArea();
    Car* car = TriggerCar();
    if (!car) return;
    currentCar = car;
    // Must be read before the state becomes GasStation below, or the sale would be forgotten.
    returnState = car->CurrentStateID() == CarStateBase::ID::Sellable ? CarStateBase::ID::Sellable : CarStateBase::ID::Idle;
    if (GameObject* parent = carParent.get()) {
        car->transform().SetPositionAndRotation(parent->transform().position(), parent->transform().rotation());
        if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
    }
    // Nobody fills a tank with the engine running: it would burn what the pump pours.
    if (car->dvkController) car->dvkController->KillEngine();
    EventManager::UIEvents.OpenGasStationPanel.Invoke(this);
    car->SetCarState(CarStateBase::ID::GasStation);
}
