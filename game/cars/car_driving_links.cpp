/*
 * Fills in static hooks that let the car, the hand tools and the repair area reach doors, lamps,
 * body parts and part managers through the seam headers. The lambdas capture nothing, so each
 * works on the car, settings or hit object it is given, and LinkCarDriving has to run before a
 * hook is used. For one car, initBodyParts has to come before initPartManagers, which prepares the
 * parts and managers, and loadPartManagers then reads the saved record into them.
 */
#include "game/cars/car_driving_links.h"

#include "game/business/service_area_seams.h"
#include "game/cars/car.h"
#include "game/cars/car_damage_manager.h"
#include "game/cars/car_dirt_manager.h"
#include "game/cars/car_dirty.h"
#include "game/cars/car_paint_manager.h"
#include "game/cars/car_door_trigger.h"
#include "game/cars/car_driver.h"
#include "game/cars/car_light_obj.h"
#include "game/cars/car_parts.h"
#include "game/cars/car_right_click_trigger.h"
#include "game/cars/car_settings.h"
#include "game/cars/car_steer_wheel.h"
#include "game/cars/car_trigger.h"
#include "game/cars/car_tuning.h"
#include "game/player/hand_tool_seams.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics_types.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

namespace {
// Gives back the component already on the object, or adds one, so repeated calls don't stack
// duplicates. A null object gives null, which lets callers test for a missing door or trigger in a
// single if.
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
        if (auto* thief = Ensure<CarDoorTrigger>(s->thiefDoor.get())) {
            // The kind is set before Init, so it is in place during the door's whole setup.
            thief->interactID = IInteractable::InteractID::Thief;
            thief->Init(s->car);
        }
        if (auto* menu = Ensure<CarRightClickTrigger>(s->carRightClickTrigger.get())) menu->car = s->car;
        if (auto* own = Ensure<CarTrigger>(s->carTrigger.get())) own->Init(s->car);
    };
    CarSeams::initSteerWheel = [](CarSettings* s) {
        if (!s || !s->car || !s->steerWheel) return;
        auto* wheel = s->steerWheel->GetComponent<Car_SteerWheel>();
        if (!wheel) return;
        // A car without a driver model still gets a working wheel; Init then receives null for the
        // driver.
        wheel->Init(s->driver ? s->driver->GetComponent<Car_Driver>() : nullptr, s->car->dvkController);
    };
    // A lamp that glows takes the renderers of its type's lamp group on the car.
    DVK_Light::lampLookup = [](DVK_Light& light) {
        Car* car = light.car;
        CarLightObj* group = car && car->parts ? car->parts->GetLight(light.lightType) : nullptr;
        // Without a matching group the lamp keeps the renderers and material index it had.
        if (!group) return;
        // Emptied first, so a second lookup replaces the list instead of listing renderers twice.
        light.renderers.clear();
        for (const Ref<Renderer>& r : group->rendererLods)
            if (r) light.renderers.push_back(r.get());
        light.emissionColorID = group->matID;
    };
    CarSeams::initBodyParts = [](Car* car) {
        if (car && !car->parts) car->parts = CarParts::Build(*car);
    };
    // The parts are initialised ahead of the managers that work on them. A manager the car already
    // has is kept, so a repeated call creates no second one.
    CarSeams::initPartManagers = [](Car* car) {
        if (!car) return;
        if (car->parts) car->parts->Init(car);
        if (!car->carDirt) car->carDirt = Ensure<CarDirtManager>(car->gameObject());
        car->carDirt->Init(car);
        if (!car->carPaint) car->carPaint = Ensure<CarPaintManager>(car->gameObject());
        car->carPaint->Init(car);
        if (!car->carDamage) car->carDamage = Ensure<CarDamageManager>(car->gameObject());
        car->carDamage->Init(car);
        if (!car->carTuning) car->carTuning = Ensure<CarTuning>(car->gameObject());
        car->carTuning->Init(car);
    };
    // Paint loads after damage because CarPaintManager::Load leaves parts in the Changed state
    // alone; with the order swapped, it would judge them before the damage was loaded.
    CarSeams::loadPartManagers = [](Car* car) {
        if (!car) return;
        if (car->carDirt) car->carDirt->Load();
        if (car->carDamage) car->carDamage->Load();
        if (car->carPaint) car->carPaint->Load();
        if (car->carTuning) car->carTuning->Load();
    };
    CarSeams::tuningEnterCar = [](Car* car) {
        if (car && car->carTuning) car->carTuning->EnterCar();
    };
    CarSeams::dirtCollidersOn = [](Car* car) {
        if (car && car->carDirt) car->carDirt->AddCollider();
    };
    CarSeams::addDailyDirt = [](Car* car) {
        if (car && car->carDirt) car->carDirt->AddDirty();
    };
    // The sponge and the washer reach a part's dirt through its cleaning collider.
    HandToolSeams::DirtOf = [](GameObject& hit) -> std::optional<float> {
        // An empty result means there is nothing to clean, either because the object has no dirt
        // component or because it is done. That differs from a returned value of 0.
        const CarDirty* dirty = hit.GetComponent<CarDirty>();
        if (!dirty || dirty->isDone) return std::nullopt;
        return dirty->value;
    };
    HandToolSeams::CleanDirt = [](GameObject& hit, float amount) {
        if (CarDirty* dirty = hit.GetComponent<CarDirty>()) dirty->Cleaning(amount);
    };
    // The threshold is read from the controller at each hit, so a changed minimum impulse counts
    // from the next collision.
    CarSeams::collisionDamage = [](Car* car, const Collision& hit) {
        if (car && car->carDamage && car->dvkController)
            car->carDamage->OnCollision(hit, car->dvkController->damage.minimumCollisionImpulse);
    };
    ServiceAreaSeams::updateDamagedParts = [](Car& car) {
        if (car.carDamage) car.carDamage->UpdateParts();
    };
}
