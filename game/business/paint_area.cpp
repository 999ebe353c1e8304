/*
 * Serves the parked car, quotes the prices and runs the spray effect. StartArea places the car and
 * opens the paint panel with this booth as its argument; the panel then asks for prices and calls
 * Paint or PaintParts, and AreaStep ends the spray and its sound when the countdown runs out.
 */
#include "game/business/paint_area.h"

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/tq_helper.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

bool PaintArea::PriceSkillLocked() const { return !priceSkill || priceSkill->isLock; }

void PaintArea::StartArea() {
    CarAreaBase::StartArea();
    Car* car = TriggerCar();
    if (!car) return;
    // Set before the panel opens, since the panel takes its car from here.
    currentCar = car;
    if (GameObject* parent = carParent.get()) {
        car->transform().SetPositionAndRotation(parent->transform().position(), parent->transform().rotation());
        if (Rigidbody* body = car->GetComponent<Rigidbody>()) {
            // Moving the car does not stop it; speed left in the body would carry it off its
            // place.
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
    }
    car->SetCarState(CarStateBase::ID::Paint);
    EventManager::UIEvents.OpenPaintPanel.Invoke(this);
}

float PaintArea::GetPriceOnePart() {
    priceByOnePart = PriceSkillLocked() ? priceHighByOnePart : priceLowByOnePart;
    return priceByOnePart;
}

float PaintArea::GetPriceAllCar() {
    priceAllCar = PriceSkillLocked() ? priceHighAllCar : priceLowAllCar;
    return priceAllCar;
}

float PaintArea::GetPricePolish() const { return PriceSkillLocked() ? priceHighPolish : priceLowPolish; }

void PaintArea::Paint(const Color& colour) {
    UpdateAchievement();
    if (GameObject* spray = paintParticle.get()) {
        if (Renderer* r = spray->GetComponent<Renderer>())
            r->material().SetColor(kSprayColor, {colour.r * 3, colour.g * 3, colour.b * 3, colour.a * 3});
        spray->SetActive(true);
    }
    if (AudioSource* s = workSound.get()) s->Play();
    // A job started during a spray begins the full two seconds again.
    sprayLeft_ = kSpraySeconds;
}

void PaintArea::PaintParts() {
    Car* car = currentCar.get();
    Paint(car ? TQHelper::GetColorByHex(car->carData.currentColorHex) : Color::white());
}

void PaintArea::AreaStep() {
    CarAreaBase::AreaStep();
    // Zero or less means no spray is running, so the stop below runs once, on the step that
    // crosses zero.
    if (sprayLeft_ <= 0) return;
    sprayLeft_ -= Time::deltaTime();
    if (sprayLeft_ > 0) return;
    if (GameObject* spray = paintParticle.get()) spray->SetActive(false);
    if (AudioSource* s = workSound.get()) s->Stop();
}
