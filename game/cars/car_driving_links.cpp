#include "game/cars/car_driving_links.h"

#include "game/business/service_area_seams.h"
#include "game/cars/car.h"
#include "game/cars/car_damage_manager.h"
#include "game/cars/car_door_trigger.h"
#include "game/cars/car_parts.h"
#include "game/cars/car_right_click_trigger.h"
#include "game/cars/car_settings.h"
#include "game/cars/car_trigger.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_types.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

namespace {
template <class T>
T* Ensure(GameObject* go) {
    if (!go) return nullptr;
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}
}  // namespace

void LinkCarDriving() {
    CarSeams::initDoors = [](CarSettings* s) {
        if (!s || !s->car) return;
        if (auto* door = Ensure<CarDoorTrigger>(s->enterDoor.get())) door->Init(s->car);
        if (auto* menu = Ensure<CarRightClickTrigger>(s->carRightClickTrigger.get())) menu->car = s->car;
        if (auto* own = Ensure<CarTrigger>(s->carTrigger.get())) own->Init(s->car);
    };
    CarSeams::initBodyParts = [](Car* car) {
        if (car && !car->parts) car->parts = CarParts::Build(*car);
    };
    CarSeams::initPartManagers = [](Car* car) {
        if (!car) return;
        if (car->parts) car->parts->Init(car);
        if (!car->carDamage) car->carDamage = Ensure<CarDamageManager>(car->gameObject());
        car->carDamage->Init(car);
    };
    CarSeams::loadPartManagers = [](Car* car) {
        if (car && car->carDamage) car->carDamage->Load();
    };
    CarSeams::collisionDamage = [](Car* car, const Collision& hit) {
        if (car && car->carDamage && car->dvkController)
            car->carDamage->OnCollision(hit, car->dvkController->damage.minimumCollisionImpulse);
    };
    ServiceAreaSeams::updateDamagedParts = [](Car& car) {
        if (car.carDamage) car.carDamage->UpdateParts();
    };
}
