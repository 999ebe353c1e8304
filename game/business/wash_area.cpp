/*
 * Runs one paid wash at a time. StartArea picks the car and opens the panel, PayAndStartWash takes
 * the money and calls StartWash, and AreaStep advances the timer until DoneWash or AbandonJob ends
 * the job. isWash marks the running job and paidPrice_ the sum to give back if it breaks off. Both
 * endings clear the two, release the car if it is still there and apply the pending day cycle
 * last.
 */
#include "game/business/wash_area.h"

#include <string>

#include "game/business/service_area_seams.h"
#include "game/cars/car.h"
#include "game/cars/car_dirt_manager.h"
#include "game/cars/car_settings.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/time_seams.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

namespace {

bool Locked(const Skill* skill) { return !skill || skill->isLock; }

void SetKinematic(Car& car, bool on) {
    if (Rigidbody* body = car.GetComponent<Rigidbody>()) {
        // The speeds are zeroed before the body turns kinematic, so the car brings no old motion
        // into the wash.
        if (on) {
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
        body->setIsKinematic(on);
    }
}

// The car is free to be driven away again.
void Release(Car& car) {
    // The tweens from StartWash must end before the parent is removed: without a parent, local
    // zero is the world's origin, and a tween still running would pull the car there.
    Tweens::Kill(car.gameObject());
    if (car.carSettings) car.carSettings->SetEnterable(true);
    car.transform().SetParent(nullptr, true);
    SetKinematic(car, false);
    car.SetCarState(CarStateBase::ID::Idle);
}

// Without a dirt manager the record's dirtyValue decides; DoneWash makes the same choice when it
// cleans.
bool Washable(const Car& car) { return car.carDirt ? car.carDirt->Washable() : car.carData.dirtyValue > 0; }

}  // namespace

// Worked out afresh on each call, so a skill unlocked in the meantime counts at once: by default
// 100 while priceSkill is locked or null, 65 after.
float WashArea::GetPrice() {
    washPrice = Locked(priceSkill) ? washHighPrice : washLowPrice;
    return washPrice;
}

bool WashArea::CheckCarForStartArea() {
    if (isWash) {
        EventManager::UIEvents.OpenWashPanel.Invoke(this);
        return false;
    }
    Car* car = TriggerCar();
    if (car && Washable(*car)) return true;
    ShowNotUsable();
    return false;
}

void WashArea::StartArea() {
    CarAreaBase::StartArea();
    Car* car = TriggerCar();
    if (!car) return;
    currentCar = car;
    EventManager::UIEvents.OpenWashPanel.Invoke(this);
}

bool WashArea::PayAndStartWash() {
    Car* car = currentCar.get();
    // All refusals come before cash or record change, so a false return costs nothing.
    if (!car || isWash || !Washable(*car)) return false;
    const float cost = GetPrice();
    if (!CashManager::CheckCash(cost)) return false;
    car->carData.expenseIncurred += cost;
    CashManager::AddCash(-cost);
    // Kept before the wash starts, so that AbandonJob knows what to return.
    paidPrice_ = cost;
    StartWash();
    return true;
}

void WashArea::StartWash() {
    Car* car = currentCar.get();
    if (!car) return;
    if (car->carSettings) car->carSettings->SetEnterable(false);
    Machines(true);
    washTime = 0;
    washRatio = 0;
    // The length is fixed here; unlocking the speed skill during a wash does not shorten it.
    washMaxTime = Locked(speedSkill) ? washHighTime : washLowTime;
    isWash = true;
    if (GameObject* parent = carParent.get()) car->transform().SetParent(&parent->transform(), true);
    SetKinematic(*car, true);
    // Local zero and the identity rotation are the pose of carParent when it is set, so the car
    // glides onto it in half a second.
    Tweens::MoveLocal(car->transform(), glm::vec3(0.0f), 0.5f);
    Tweens::RotateLocal(car->transform(), glm::quat(1, 0, 0, 0), 0.5f);
    if (AudioSource* s = workSound.get()) s->Play();
}

void WashArea::AreaStep() {
    CarAreaBase::AreaStep();
    if (!isWash) return;
    if (!currentCar) {
        AbandonJob();
        return;
    }
    // Taken before this step's time is added, so 60 of 120 seconds gives 0.5 and the ratio trails
    // by one step. A length of zero counts as full instead of dividing by zero.
    washRatio = washMaxTime > 0 ? washTime / washMaxTime : 1;
    if (washTime > washMaxTime)
        DoneWash();
    else
        washTime += Time::deltaTime();
}

void WashArea::DoneWash() {
    UpdateAchievement();
    Machines(false);
    Car* car = currentCar.get();
    if (car && car->carDirt)
        car->carDirt->CloseAllDirty();
    else if (car)
        car->carData.dirtyValue = 0;
    isWash = false;
    paidPrice_ = 0;
    washRatio = 1;
    if (AudioSource* s = workSound.get()) s->Stop();
    if (car) Release(*car);
    currentCar.reset();
    if (TimeSeams::AnalyticsEvent)
        TimeSeams::AnalyticsEvent("Car_washed_successfully");
    else
        ServiceAreaSeams::LogMissingOnce("analytics.wash", "WashArea: no analytics yet; the wash is not reported");
    // By now isWash is false, so PaidJobRunning no longer reports a job.
    ApplyPendingDayCycle();
}

void WashArea::AbandonJob() {
    // A wash started through StartWash alone has no price stored and pays nothing back.
    if (paidPrice_ > 0) {
        // The car went before its wash was done: the player gets the money back.
        CashManager::AddCash(paidPrice_);
        Log::Info(name() + ": the car left before its wash was done; " + std::to_string(paidPrice_) + " is paid back");
    }
    // When the area is disabled the car may still stand here and has to be freed; coming from
    // AreaStep it is already gone.
    if (Car* car = currentCar.get()) Release(*car);
    currentCar.reset();
    isWash = false;
    paidPrice_ = 0;
    washTime = 0;
    washRatio = 0;
    Machines(false);
    if (AudioSource* s = workSound.get()) s->Stop();
    ApplyPendingDayCycle();
}

void WashArea::OnDisable() {
    if (isWash) AbandonJob();
}

void WashArea::Machines(bool on) {
    for (const Ref<Animator>& brush : {rotateObject1, rotateObject2})
        if (Animator* a = brush.get()) a->SetBool(kWorkFlag, on);
    if (GameObject* foam = foamParticle.get()) foam->SetActive(on);
}

void WashArea::NewFakeCar(GameObject* placeholder, float seconds) {
    CarAreaBase::NewFakeCar(placeholder, seconds);
    Machines(true);
    if (AudioSource* s = workSound.get()) s->Play();
}

void WashArea::DestoryFakeCar() {
    CarAreaBase::DestoryFakeCar();
    if (isWash) return;  // the brushes, foam and noise belong to the paid wash
    Machines(false);
    if (AudioSource* s = workSound.get()) s->Stop();
}
