/*
 * Runs one paid repair as a chain: StartArea adopts the parked car, PayAndStartRepair charges for
 * it, LiftStart raises it and sets isWorking, AreaStep takes damage off until DoneRepair, and
 * LiftEnd sets it down. isRepair holds until the damage is gone and liftBusy_ until the car is
 * down; either one makes PaidJobRunning true, which blocks a second job. AbandonJob is the way out
 * when the car vanishes or the bay is disabled in mid-job.
 */
#include "game/business/repair_area.h"

#include <string>

#include "game/business/service_area_seams.h"
#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/skill.h"
#include "game/frame/time_seams.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"

namespace {

// A missing skill counts as locked, which gives the high price and the low speed.
bool Locked(const Skill* skill) { return !skill || skill->isLock; }

Rigidbody* BodyOf(Car& car) { return car.GetComponent<Rigidbody>(); }

void SetKinematic(Car& car, bool on) {
    if (Rigidbody* body = BodyOf(car)) {
        if (on) {
            body->setVelocity(glm::vec3(0.0f));
            body->setAngularVelocity(glm::vec3(0.0f));
        }
        body->setIsKinematic(on);
    }
}

void Play(const Ref<AudioSource>& source, bool on) {
    if (AudioSource* s = source.get()) {
        if (on)
            s->Play();
        else
            s->Stop();
    }
}

// The car stands on its own wheels again, free to be driven away.
void SetDown(Car& car) {
    if (car.carSettings) car.carSettings->SetEnterable(true);
    // Unparented before physics takes over, keeping its world pose; otherwise later lift moves
    // would drag the car along.
    car.transform().SetParent(nullptr, true);
    SetKinematic(car, false);
    car.SetCarState(CarStateBase::ID::Idle);
}

}  // namespace

// Works on the damage left now: 2 points cost 40 at the locked rate of 20 and 30 at 15. The result
// shrinks as the repair goes on, so the sum really charged is kept apart in paidPrice_.
float RepairArea::GetPrice() {
    priceByOneDamage = Locked(priceSkill) ? priceHighByOneDamage : priceLowByOneDamage;
    Car* car = currentCar.get();
    return car ? car->carData.damageValue * priceByOneDamage : 0.0f;
}

bool RepairArea::CheckCarForStartArea() {
    // During a paid job the player only gets the panel back; returning false keeps the area from
    // being started over.
    if (PaidJobRunning()) {
        EventManager::UIEvents.OpenRepairPanel.Invoke(this);
        return false;
    }
    Car* car = TriggerCar();
    if (car && CarRepairWork::Repairable(*car)) return true;
    ShowNotUsable();
    return false;
}

void RepairArea::StartArea() {
    CarAreaBase::StartArea();
    Car* car = TriggerCar();
    if (!car) return;
    currentCar = car;
    if (GameObject* parent = carParent.get()) {
        car->transform().SetPositionAndRotation(parent->transform().position(), parent->transform().rotation());
        if (Rigidbody* body = BodyOf(*car)) body->setVelocity(glm::vec3(0.0f));
    }
    EventManager::UIEvents.OpenRepairPanel.Invoke(this);
}

bool RepairArea::PayAndStartRepair() {
    Car* car = currentCar.get();
    if (!car || PaidJobRunning() || !CarRepairWork::Repairable(*car)) return false;
    // Computed once, so that the check, the car's expenses, the debit and a possible refund all
    // use the same sum.
    const float cost = GetPrice();
    if (!CashManager::CheckCash(cost)) return false;
    car->carData.expenseIncurred += cost;
    CashManager::AddCash(-cost);
    paidPrice_ = cost;
    StartRepair();
    return true;
}

void RepairArea::StartRepair() {
    Car* car = currentCar.get();
    if (!car) return;
    // The base for the progress ratio, so it must be read before the first Repair call lowers the
    // damage.
    startDamage = car->carData.damageValue;
    car->SetCarState(CarStateBase::ID::Repair);
    repairSpeed = Locked(speedSkill) ? repairLowSpeed : repairHighSpeed;
    currentPartID = 1;
    repairRatio = 0;
    currentPartRatio = 0;
    // A car with damage points but no damaged part listed is repaired as one part.
    const std::size_t parts = car->carData.damagedParts.size();
    // The share of the whole per part: four damaged parts give 0.25 each.
    onePartRatio = 1.0f / static_cast<float>(parts > 0 ? parts : 1);
    isRepair = true;
    liftBusy_ = true;
    StartCoroutine(LiftStart());
}

void RepairArea::AreaStep() {
    CarAreaBase::AreaStep();
    // A destroyed car empties its handle. Leaving here also means that the code below can use the
    // car without a null check, since isRepair implies a running job.
    if (PaidJobRunning() && !currentCar) {
        AbandonJob();
        return;
    }
    if (!isRepair || !isWorking) return;
    Car* car = currentCar.get();
    // With 8 points at the start and 6 left the ratio is 0.25. It is taken before this step's
    // repair, so it lags one step until DoneRepair sets it to 1.
    repairRatio = startDamage > 0 ? 1 - car->carData.damageValue / startDamage : 1;
    currentPartRatio = repairRatio / (onePartRatio * static_cast<float>(currentPartID));
    if (repairRatio > onePartRatio * static_cast<float>(currentPartID)) ++currentPartID;
    // repairSpeed is in damage points per second: 2 points take 20 seconds at 0.1 and 5 seconds at
    // 0.4.
    if (CarRepairWork::Repair(*car, Time::deltaTime() * repairSpeed)) DoneRepair();
}

void RepairArea::DoneRepair() {
    UpdateAchievement();
    isWorking = false;
    if (Car* car = currentCar.get()) CarRepairWork::OnRepair(*car);
    isRepair = false;
    // The work is delivered, so a car lost while the lift comes down is no longer refunded.
    paidPrice_ = 0;
    repairRatio = 1;
    StartCoroutine(LiftEnd());
    if (TimeSeams::AnalyticsEvent)
        TimeSeams::AnalyticsEvent("Car_repaired_successfully");
    else
        ServiceAreaSeams::LogMissingOnce("analytics.repair", "RepairArea: no analytics yet; the repair is not reported");
}

// The car is looked up again after a wait because it may be destroyed meanwhile; the inner block
// keeps the raw pointers from outliving the first one.
Routine RepairArea::LiftStart() {
    {
        Car* car = currentCar.get();
        GameObject* lift = liftParent.get();
        if (!car || !lift) co_return;
        // Nobody gets into a car on the lift.
        if (car->carSettings) car->carSettings->SetEnterable(false);
        car->transform().SetParent(&lift->transform(), true);
        SetKinematic(*car, true);
    }
    co_await WaitForSeconds{0.05f};
    if (Car* car = currentCar.get()) {
        Tweens::MoveLocal(car->transform(), glm::vec3(0.0f), 0.5f);
        Tweens::RotateLocal(car->transform(), glm::quat(1, 0, 0, 0), 0.5f);
    }
    co_await WaitForSeconds{0.5f};
    Play(startSound, true);
    MoveLift(kLiftHeight, kLiftSeconds);
    co_await WaitForSeconds{kLiftSeconds};
    PlaceMechanic(workPos, 0.5f);
    co_await WaitForSeconds{0.5f};
    SetWorkLook(true);
    // Set last, as AreaStep repairs nothing before it. The waits add up to 0.05 + 0.5 + 5 + 0.5,
    // about six seconds after payment.
    isWorking = true;
}

Routine RepairArea::LiftEnd() {
    PlaceMechanic(idlePos, 0.5f);
    SetWorkLook(false);
    co_await WaitForSeconds{0.5f};
    Play(startSound, true);
    MoveLift(0, kLiftSeconds);
    co_await WaitForSeconds{kLiftSeconds};
    if (Car* car = currentCar.get()) SetDown(*car);
    // No wait may come between these two lines: an empty currentCar with liftBusy_ still set looks
    // to AreaStep like a vanished car.
    currentCar.reset();
    liftBusy_ = false;
    ApplyPendingDayCycle();
}

void RepairArea::AbandonJob() {
    // Stopped first, or a lift routine still waiting could later set isWorking or release the next
    // car.
    StopAllCoroutines();
    if (isRepair && paidPrice_ > 0) {
        // The car is gone before its repair was done: the player gets the money back.
        CashManager::AddCash(paidPrice_);
        Log::Info(name() + ": the car left before its repair was done; " + std::to_string(paidPrice_) +
                  " is paid back");
    }
    // The car can still exist here, as when the bay is disabled, and must not stay kinematic on
    // the lift.
    if (Car* car = currentCar.get()) SetDown(*car);
    currentCar.reset();
    isRepair = false;
    isWorking = false;
    liftBusy_ = false;
    paidPrice_ = 0;
    PlaceMechanic(idlePos, 0);
    MoveLift(0, 0);
    SetWorkLook(false);
    ApplyPendingDayCycle();
}

void RepairArea::OnDisable() {
    // Routines stop with the bay: a job cut short this way is settled, never left half done.
    if (PaidJobRunning()) AbandonJob();
}

// Puts on the look of work only; no job flag is set here, so nothing is charged or repaired.
void RepairArea::NewFakeCar(GameObject* placeholder, float seconds) {
    CarAreaBase::NewFakeCar(placeholder, seconds);
    PlaceMechanic(workPos, 0);
    MoveLift(kLiftHeight, 0.1f);
    SetWorkLook(true);
}

void RepairArea::DestoryFakeCar() {
    CarAreaBase::DestoryFakeCar();
    if (PaidJobRunning()) return;  // the lift, the mechanic and the noise belong to the job
    PlaceMechanic(idlePos, 0);
    MoveLift(0, 0.1f);
    SetWorkLook(false);
}

void RepairArea::PlaceMechanic(const Ref<GameObject>& point, float seconds) {
    GameObject* mechanic = employee.get();
    GameObject* target = point.get();
    if (!mechanic || !target) return;
    Transform& t = mechanic->transform();
    if (seconds <= 0) {
        t.SetPositionAndRotation(target->transform().position(), target->transform().rotation());
        return;
    }
    Tweens::Move(t, target->transform().position(), seconds);
    Tweens::Rotate(t, target->transform().rotation(), seconds);
}

void RepairArea::SetWorkLook(bool working) {
    animWork = working;
    Play(workSound, working);
    if (GameObject* sparks = sparkEffect.get()) sparks->SetActive(working);
}

void RepairArea::MoveLift(float height, float seconds) {
    GameObject* lift = liftParent.get();
    if (!lift) return;
    Transform& t = lift->transform();
    glm::vec3 to = t.localPosition();
    to.y = height;
    // Ends a move still running, which would otherwise pull the lift towards its old height.
    Tweens::Kill(lift);
    if (seconds <= 0)
        t.setLocalPosition(to);
    else
        Tweens::MoveLocal(t, to, seconds);
}
