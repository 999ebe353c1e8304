/*
 * Runs the lock-picking attempt as a small state machine driven once a frame. Update turns the
 * mouse position into an angle and hands it to Step, which aims, presses, releases or holds the
 * pick according to the button and the flags isController, trying and isInLock. Holding ends in
 * Open or Break, and both report to the inventory. Enabling the component calls ResetLock, which
 * Break calls again while picks remain. Tween callbacks set some of the flags, so each new
 * movement first kills the previous tween.
 */
#include "game/activities/lockpick_controller.h"

#include <cmath>

#include "game/cars/car.h"
#include "game/frame/event_manager.h"
#include "game/player/player_inventory.h"
#include "platform/anim/animator.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace {
// fmod keeps the sign of its input, so negatives are shifted up: -30 becomes 330 and 370 becomes
// 10.
float Wrap(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}
void SetAngle(Transform* t, float degrees) {
    if (t) t->setLocalRotation(Transform::FromEuler(glm::vec3(0, 0, degrees)));
}
}  // namespace

PlayerInventory* LockpickController::Inventory() const {
    return inventory ? inventory : EventManager::PlayerEvents.Inventory.Invoke();
}

// The seam holds a Ref and checks it on each call, so a call after the controller is gone does
// nothing.
void LockpickController::LinkSeams(LockpickController* controller) {
    Ref<LockpickController> ref = controller;
    InventorySeams::SetLockPickCar = [ref](Car* c) {
        if (LockpickController* l = ref.get()) l->SetCar(c);
    };
}

void LockpickController::SetCar(Car* c) {
    car = c;
    opened = false;
}

void LockpickController::OnEnable() {
    EventManager::UIEvents.OpenCursor.Invoke(true);
    ResetLock();
}

// The tween's callbacks use this component, so the tween must not run on after it is disabled.
void LockpickController::OnDisable() {
    tween.Kill();
    EventManager::UIEvents.OpenCursor.Invoke(false);
}

void LockpickController::ResetLock() {
    tween.Kill();
    isController = false;
    isWaitLockPick = true;
    // Clearing trying also matters when the button is still down: the next Step then counts as a
    // fresh press.
    trying = isInLock = isPressing = isFoundRight = false;
    if (Transform* pick = lockPick.get()) {
        pick->gameObject()->SetActive(true);
        pick->setLocalPosition(waitLockPickPos);
        tween = Tweens::MoveLocal(*pick, defaultLockPickPos, kComeInSeconds)
                    .SetTarget(this)
                    .OnComplete([this] {
                        isWaitLockPick = false;
                        isController = true;
                    });
    } else {
        // Without a pick transform there is no tween to hand over control, so it is given at once.
        isWaitLockPick = false;
        isController = true;
    }
    if (Transform* body = lockPickBody.get()) body->gameObject()->SetActive(true);
    if (GameObject* pieces = lockPickRagdoll.get()) pieces->SetActive(false);
    const int a = Random::Range(0, 360);
    // The window must not cross 360, because Step compares plain numbers. With AngleValue 25, a
    // draw of 100 gives 100 to 125, while 350 would pass 360 and is moved back to 300 to 325.
    if (a + AngleValue > 360) {
        minValue = static_cast<float>(a - 2 * AngleValue);
        maxValue = static_cast<float>(a - AngleValue);
    } else {
        minValue = static_cast<float>(a);
        maxValue = static_cast<float>(a + AngleValue);
    }
    tmpHealth = LockpickHealth;
    foundRightTmpTime = 0;
}

float LockpickController::RotaterAngle() const { return Wrap(angleValue); }

void LockpickController::Update() {
    Camera* view = cam ? cam.get() : Camera::main();
    // Without a camera or rotater the aim stays at the present angle, so Step turns nothing.
    float aim = angleValue;
    if (view && lockPickRotater) {
        parentPos = view->WorldToScreenPoint(lockPickRotater->position());
        mousePos = Input::mousePosition();
        aim = glm::degrees(std::atan2(mousePos.y - parentPos.y, mousePos.x - parentPos.x));
    }
    Step(Time::deltaTime(), Input::GetMouseButton(0), aim);
}

void LockpickController::Step(float dt, bool pressed, float aim) {
    if (!isController) return;
    isPressing = pressed;
    // Adding 540 before fmod and taking 180 after gives a turn between -180 and 180. From 350 to
    // an aim of 10 that is +20, so this frame turns by 10 and Wrap yields 0.
    if (!pressed && !trying) {
        // Half the remaining turn each frame, the short way round.
        float delta = std::fmod(aim - angleValue + 540.0f, 360.0f) - 180.0f;
        angleValue = Wrap(angleValue + delta * 0.5f);
        SetAngle(lockPickRotater.get(), angleValue);
        return;
    }
    // The angle is frozen from here until release, since only the aiming branch changes it. The
    // hold time restarts with each press, but tmpHealth does not: one second spent outside the
    // window leaves 1.5 of 2.5 for later presses.
    if (pressed && !trying) {
        trying = true;
        foundRightTmpTime = 0;
        tmpRotateValue = angleValue;
        if (Transform* pick = lockPick.get()) {
            tween.Kill();
            tween = Tweens::MoveLocal(*pick, pressLockPickPos, kPressSeconds).SetTarget(this).OnComplete([this] {
                // Nothing is tested until the pick is fully in, and a release before then has
                // already cleared trying.
                if (trying) isInLock = true;
            });
        } else {
            isInLock = true;
        }
        return;
    }
    if (!pressed && trying) {
        trying = false;
        isInLock = false;
        if (Transform* pick = lockPick.get()) {
            tween.Kill();
            tween = Tweens::MoveLocal(*pick, defaultLockPickPos, kReleaseSeconds).SetTarget(this);
        }
        return;
    }
    if (!isInLock) return;
    const float at = RotaterAngle();
    isFoundRight = at > minValue && at < maxValue;
    static constexpr float kJiggle[] = {10, 20, 30};
    if (Transform* pick = lockPick.get())
        pick->setLocalRotation(Transform::FromEuler(glm::vec3(0, 0, tmpRotateValue + kJiggle[Random::Ambient().Range(0, 3)])));
    if (isFoundRight) {
        foundRightTmpTime += dt;
        if (foundRightTmpTime >= foundRightTime) Open();
    } else {
        tmpHealth -= dt;
        if (tmpHealth <= 0) Break();
    }
}

void LockpickController::Open() {
    isController = false;
    opened = true;
    if (Animator* a = lockAnim.get()) a->SetTrigger("OpenLock");
    Log::Info("Lock-pick: the lock is open");
    if (Car* opened = car.get()) LockpickSeams::LockOpened(opened);
    if (PlayerInventory* inv = Inventory()) inv->SuccesLockPick();
}

void LockpickController::Break() {
    isController = false;
    trying = isInLock = false;
    if (GameObject* pieces = lockPickRagdoll.get()) pieces->SetActive(true);
    if (Transform* body = lockPickBody.get()) body->gameObject()->SetActive(false);
    Log::Info("Lock-pick: the pick broke");
    PlayerInventory* inv = Inventory();
    if (!inv) return;
    // The count is read again after the payment: with two picks one is left and the lock resets,
    // with one the attempt fails.
    if (inv->lockPickCount > 0) inv->AddLockPick(-1);  // the pick in the lock is the one used up
    if (inv->lockPickCount > 0)
        ResetLock();
    else
        inv->FailLockPick();
}
