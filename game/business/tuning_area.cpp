/*
 * Prices the bay's work and takes a parked car in for tuning. The price getters end in Discounted,
 * so the skill lock is decided in one place. StartArea records the car and the state to give back,
 * parks it, and then raises the event that hands this bay to the panel.
 */
#include "game/business/tuning_area.h"

#include <cmath>
#include <string>

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"

float TuningArea::Discounted(float base, float discount) const {
    if (PriceSkillLocked()) return base;
    // Dividing by -100 turns the discount into a deduction: 120 at 20 per cent is 120 - 24 = 96,
    // and 100 per cent gives 0.
    return base + base * discount / -100.0f;
}

// With no skill assigned the full price applies.
bool TuningArea::PriceSkillLocked() const { return !priceSkill || priceSkill->isLock; }

int TuningArea::KitPriceIndex(CarKit kit) {
    switch (kit) {
        case CarKit::DefaultKit: return 0;
        case CarKit::RacingKit: return 1;
        case CarKit::DriftKit: return 2;
        case CarKit::ABS: return 3;
        case CarKit::TCS: return 4;
        case CarKit::ESP: return 5;
        case CarKit::Turbo: return 6;
        case CarKit::Nos: return 7;
        default: return -1;
    }
}

float TuningArea::GetKitPrice(int priceIndex) const {
    // This also catches the -1 that KitPriceIndex returns for an unsold kit.
    if (priceIndex < 0 || priceIndex >= static_cast<int>(kitPrices.size())) {
        Log::Warning(name() + ": no kit price at index " + std::to_string(priceIndex) + "; that kit is not for sale");
        return -1;
    }
    return Discounted(kitPrices[static_cast<size_t>(priceIndex)], kitPricesDiscount);
}

float TuningArea::GetWheelPrice(int model) const {
    if (model < 0 || model >= static_cast<int>(wheelPrices.size())) {
        Log::Warning(name() + ": no price for wheel model " + std::to_string(model) + "; it is not for sale");
        return -1;
    }
    return Discounted(wheelPrices[static_cast<size_t>(model)], wheelPricesDiscount);
}

void TuningArea::StartArea() {
    CarAreaBase::StartArea();
    if (GameObject* cam = plateCam.get()) cam->SetActive(false);
    if (GameObject* preview = plate.get()) preview->SetActive(false);
    Car* car = TriggerCar();
    if (!car) return;
    currentCar = car;
    // Read before SetCarState below replaces the state; anything but Sellable comes back as Idle.
    returnState = car->CurrentStateID() == CarStateBase::ID::Sellable ? CarStateBase::ID::Sellable : CarStateBase::ID::Idle;
    if (GameObject* parent = carParent.get()) {
        car->transform().SetPositionAndRotation(parent->transform().position(), parent->transform().rotation());
        if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
            // Speed left from driving in would carry the car off the spot it was just placed on.
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
    }
    car->SetCarState(CarStateBase::ID::Tuning);
    EventManager::UIEvents.OpenTuningPanel.Invoke(this);
}

void TuningArea::OpenPlateState(bool on) {
    if (GameObject* cam = plateCam.get()) cam->SetActive(on);
    if (GameObject* preview = plate.get()) preview->SetActive(on);
    if (GameObject* cam = showCarCam.get()) cam->SetActive(!on);
}
