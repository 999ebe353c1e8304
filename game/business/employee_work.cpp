// The employee's day: trash to the bin, then washing, then the idle point.
#include <algorithm>

#include "game/business/employee.h"
#include "game/business/office.h"
#include "game/business/staff_seams.h"
#include "game/business/trash_box.h"
#include "game/business/trash_obj.h"
#include "game/cars/car.h"
#include "game/frame/skill.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

// Queues the reset and the first trash search behind kStartDelay, so nothing is cleared before the
// delay runs out. The reset must come first: it empties the handles and the hand that the new
// search goes on to use.
void Employee::StartDay() {
    Tweens::DelayedCall(kStartDelay, [this] {
        Log::Info("Employee: the day's work starts");
        ClearEmployeeDailyData();
        StartCollectTrash();
    })
        .SetUpdate(true)
        .SetTarget(this);
}

// Runs at the start of the day and again from OnIdle, so it has to cope with work left at any
// stage; expired handles are simply skipped.
void Employee::ClearEmployeeDailyData() {
    // Only what still lies on the ground: a piece the player has picked up meanwhile is his.
    for (const Ref<TrashObj>& t : trashs)
        if (TrashObj* piece = t.get(); piece && piece->IsInteractable()) Destroy(piece->gameObject());
    // The carried piece goes whether or not it is interactable, since it is in his hands and not
    // the player's.
    if (TrashObj* carried = carryTrash.get()) Destroy(carried->gameObject());
    trashs.clear();
    carryTrash.reset();
    cars.clear();
    ShowTools(false, false);
    ClearHand();
}

void Employee::ClearHand() {
    if (!handPos) return;
    Transform* hand = &handPos->transform();
    for (int i = 0; i < hand->childCount(); ++i)
        if (Transform* held = hand->GetChild(i)) Destroy(held->gameObject());
}

void Employee::ShowTools(bool sponge, bool machine) {
    if (GameObject* s = spongeObj.get()) s->SetActive(sponge);
    if (GameObject* m = washMachineObj.get()) m->SetActive(machine);
}

// --- trash ------------------------------------------------------------------------------------

void Employee::StartCollectTrash() {
    SetState(ID::CollectTrash);
    workID = ID::CollectTrash;
    CheckTrash();
}

// Takes one piece at a time: the loop breaks at the first usable one, so trashs holds at most one
// entry and the ground is searched again after each throw. Finding nothing is what ends the trash
// work.
void Employee::CheckTrash() {
    StopWalk();
    trashs.clear();
    for (TrashObj* t : FindObjectsOfType<TrashObj>())
        if (!t->gameObject()->isDestroying() && t->IsInteractable()) {
            trashs.emplace_back(t);
            break;
        }
    ClearHand();
    if (trashs.empty()) {
        EndTrashWork();
        return;
    }
    movingTrash = trashs.front();
    // NextRun supplies the number that the routine hands to Current after each frame wait. A
    // walking routine that fails this check leaves at once, without touching the handles it shares
    // with the others.
    StartCoroutine(GoTrash(NextRun()));
}

Routine Employee::GoTrash(int run) {
    subWorkID = SubWorkID::MoveTrash;
    if (TrashObj* t = movingTrash.get()) MoveToPoint(t->transform().position());
    while (true) {
        co_await WaitForEndOfFrame{};
        if (!Current(run, SubWorkID::MoveTrash)) co_return;
        TrashObj* t = movingTrash.get();
        // The handle is read afresh after each wait, because the piece can be picked up or
        // destroyed between two frames.
        if (!t || t->gameObject()->isDestroying() || !t->IsInteractable()) {
            CheckTrash();  // the player took it
            co_return;
        }
        if (!Arrived(kTrashReach)) continue;
        // carryTrash takes the handle before movingTrash is dropped, so ClearEmployeeDailyData can
        // still find the piece during the walk to the box.
        carryTrash = movingTrash;
        t->SetupCarry(handPos ? &handPos->transform() : nullptr);
        useIK = true;
        leftHand = t->leftHandIK;
        rightHand = t->rightHandIK;
        std::erase_if(trashs, [t](const Ref<TrashObj>& r) { return !r || r.get() == t; });
        movingTrash.reset();
        StartCoroutine(GoTrashBox(NextRun()));
        co_return;
    }
}

Routine Employee::GoTrashBox(int run) {
    subWorkID = SubWorkID::MoveTrashBox;
    if (TrashBox* box = trashBox.get()) MoveToPoint(box->transform().position());
    while (true) {
        co_await WaitForEndOfFrame{};
        if (!Current(run, SubWorkID::MoveTrashBox)) co_return;
        TrashBox* box = trashBox.get();
        // Without a box this test is false on the first pass, so he does not wait for an arrival
        // that cannot happen: the hands are released, nothing is thrown and the search goes on.
        if (box && !Arrived(kTrashBoxReach)) continue;
        StopWalk();
        useIK = false;
        leftHand.reset();
        rightHand.reset();
        if (box) box->ThrowTrash(carryTrash.get(), true);
        carryTrash.reset();
        CheckTrash();
        co_return;
    }
}

// The turn from trash to washing. workID is set before CheckCar because the player's car events
// are judged by it, not by the walking step in subWorkID.
void Employee::EndTrashWork() {
    if (!CanWash()) {
        GoIdle();
        return;
    }
    SetState(ID::WashCar);
    workID = ID::WashCar;
    CheckCar();
}

// --- washing ----------------------------------------------------------------------------------

void Employee::CheckCar() {
    // The walk and tools of the previous job are cleared before a new car is chosen. The list is
    // rebuilt from the office's cars each time; with no office it stays empty and the washing
    // ends.
    StopWalk();
    ShowTools(false, false);
    cars.clear();
    if (Office* o = office.get())
        for (const Ref<Car>& c : o->allCars)
            if (EmployeeController::IsReadyCar(c.get())) cars.push_back(c);
    if (cars.empty()) {
        EndWashWork();
        return;
    }
    // The upper bound is not drawn itself: three ready cars give index 0, 1 or 2. The empty list
    // has to be ruled out above.
    movingCar = cars[static_cast<size_t>(Random::Range(0, static_cast<int>(cars.size())))];
    StartCoroutine(GoCarCoroutine(NextRun()));
}

Routine Employee::GoCarCoroutine(int run) {
    subWorkID = SubWorkID::MoveCar;
    if (Car* car = movingCar.get()) MoveToPoint(car->transform().position());
    while (true) {
        co_await WaitForEndOfFrame{};
        if (!Current(run, SubWorkID::MoveCar)) co_return;
        Car* car = movingCar.get();
        // Readiness is asked again each frame of the walk, so a car that is entered, cleaned or
        // destroyed on the way is given up and another one is chosen.
        if (!EmployeeController::IsReadyCar(car)) {
            movingCar.reset();
            CheckCar();
            co_return;
        }
        if (!Arrived(kCarReach)) continue;
        StartWashCar();
        co_return;
    }
}

void Employee::StartWashCar() {
    StopWalk();
    // washingCar takes the handle before movingCar is dropped, so OnPlayerEnterCar can still
    // recognise this car as his.
    washCarState->washingCar = movingCar;
    Car* car = movingCar.get();
    std::erase_if(cars, [car](const Ref<Car>& c) { return !c || c.get() == car; });
    movingCar.reset();
    StartCoroutine(WashCarCoroutine(NextRun()));
}

Routine Employee::WashCarCoroutine(int run) {
    subWorkID = SubWorkID::WashCar;
    SetState(ID::WashCar);
    // Speed and tool are settled once for the whole wash; a change made meanwhile counts from the
    // next car.
    const float speed = WashSpeed();
    const bool machine = speedWashSkill && !speedWashSkill->isLock;
    ShowTools(!machine, machine);
    UpdateAnimator();
    if (AudioSource* sound = washSound.get()) sound->Play();
    while (true) {
        co_await WaitForEndOfFrame{};
        if (!Current(run, SubWorkID::WashCar)) {
            if (AudioSource* sound = washSound.get()) sound->Stop();
            co_return;
        }
        Car* car = washCarState->washingCar.get();
        if (!EmployeeController::IsReadyCar(car)) {
            // Driven off, sold or gone: the handle is dropped and another car is looked for. A car
            // he has just washed clean ends the same way.
            const bool washedClean = car && !car->gameObject()->isDestroying() && !StaffSeams::carWashable(car);
            // IsReadyCar also asks whether the car is washable, so one that became clean between
            // two frames fails the test above although it is still standing there.
            if (washedClean) {
                EndWashCar();
            } else {
                if (AudioSource* sound = washSound.get()) sound->Stop();
                washCarState->washingCar.reset();
                CheckCar();
            }
            co_return;
        }
        StaffSeams::employeeWash(car, speed * Time::deltaTime());
        // Asked right after the washing step, so the frame that removes the last dirt also ends
        // the job.
        if (!StaffSeams::carWashable(car)) {
            EndWashCar();
            co_return;
        }
    }
}

void Employee::EndWashCar() {
    if (AudioSource* sound = washSound.get()) sound->Stop();
    washCarState->washingCar.reset();
    CheckCar();
}

// Trash work is left alone, and during washing only the car he is washing or walking to matters.
// The entered car must already read as inCar, because CheckCar filters by that flag and could
// otherwise choose the same car again.
void Employee::OnPlayerEnterCar(Car* car) {
    if (!CanWash() || !gameObject()->activeInHierarchy()) return;
    switch (workID) {
    case ID::CollectTrash: return;
    case ID::WashCar:
        if (car && (car == washingCar() || car == movingCar.get())) {
            if (car == washingCar()) {
                if (AudioSource* sound = washSound.get()) sound->Stop();
                washCarState->washingCar.reset();
            }
            movingCar.reset();
            CheckCar();
        }
        return;
    default: CheckCar(); return;
    }
}

void Employee::OnPlayerExitCar(Car*) {
    if (!CanWash() || !gameObject()->activeInHierarchy()) return;
    if (workID == ID::Idle) {
        // Back to washing while there is a car for him; none leaves him at his idle point.
        Office* o = office.get();
        // The cars are tested before CheckCar is called, because CheckCar with nothing to wash
        // would stop his walk and run the end of the washing work.
        if (!o || std::none_of(o->allCars.begin(), o->allCars.end(),
                               [](const Ref<Car>& c) { return EmployeeController::IsReadyCar(c.get()); }))
            return;
        SetState(ID::WashCar);
        workID = ID::WashCar;
        CheckCar();
    }
}

// --- idle -------------------------------------------------------------------------------------

void Employee::GoIdle() {
    // Set before the walk begins, so a player leaving a car can call him back to washing while he
    // is still on his way.
    workID = ID::Idle;
    StartCoroutine(MoveIdle(NextRun()));
}

Routine Employee::MoveIdle(int run) {
    subWorkID = SubWorkID::MoveIdle;
    if (GameObject* point = idlePoint.get()) MoveToPoint(point->transform().position());
    while (true) {
        co_await WaitForEndOfFrame{};
        if (!Current(run, SubWorkID::MoveIdle)) co_return;
        // With no idle point there is nothing to reach, and he settles where he stands after the
        // first frame.
        if (idlePoint && !Arrived(kIdleReach)) continue;
        OnIdle();
        co_return;
    }
}

void Employee::OnIdle() {
    Log::Info("Employee: idle at his point");
    StopWalk();
    subWorkID = SubWorkID::Idle;
    if (GameObject* point = idlePoint.get()) {
        // Arrived accepts any spot within kIdleReach, so this short glide covers the rest of the
        // distance. The Idle state is entered only when the glide ends.
        Tweens::Move(transform(), point->transform().position(), kSettleSeconds).SetEase(Ease::Linear).OnComplete([this] {
            UpdateAnimator();
            SetState(ID::Idle);
        });
        Tweens::Rotate(transform(), point->transform().rotation(), kSettleSeconds).SetEase(Ease::Linear);
    } else {
        UpdateAnimator();
        SetState(ID::Idle);
    }
    // Does not wait for the glide: leftovers, tools and the hand are cleared while he is still
    // settling.
    ClearEmployeeDailyData();
}
