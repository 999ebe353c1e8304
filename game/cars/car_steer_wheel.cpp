/*
 * Each frame the driver's hand targets are placed on the rim, while horn and gear gestures move
 * the right one through chained tweens. The flags isHorn and isGear keep Update off the right hand
 * during a gesture. Each gesture takes a new serial number, and its later steps stop once that
 * number is no longer the latest. A gear change interrupts a horn press, but a horn press gives
 * way to either gesture.
 */
#include "game/cars/car_steer_wheel.h"

#include "game/cars/car_driver.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

namespace {
void Follow(GameObject* hand, GameObject* point) {
    if (hand && point) hand->transform().SetPositionAndRotation(point->transform().position(), point->transform().rotation());
}
}  // namespace

void Car_SteerWheel::Init(Car_Driver* driver, DVK_CarControllerV3* controller) {
    if (driver) {
        leftHand = driver->leftHand;
        rightHand = driver->rightHand;
        hornPosition = driver->hornPosition;
        hornPosition1 = driver->hornPosition1;
        gearPosition = driver->gearPosition;
        rightBackPosition = driver->rightBackPosition;
    }
    car = controller;
    if (car) car->steerWheel = this;
}

void Car_SteerWheel::OnDestroy() {
    s.Kill();
    // Cleared only while it still names this wheel, so another wheel that registered later keeps
    // its place.
    if (car && car->steerWheel == this) car->steerWheel = nullptr;
}

void Car_SteerWheel::Update() {
    if (!car || !car->canControl) return;
    Follow(leftHand.get(), left.get());
    // The left hand has already been placed, so it stays on the rim during a gesture.
    if (isHorn || isGear) return;
    Follow(rightHand.get(), car->direction == -1 ? rightBackPosition.get() : right.get());
}

void Car_SteerWheel::MoveRightHand(const Ref<GameObject>& to, float seconds, std::function<void()> then) {
    GameObject* hand = rightHand.get();
    if (!hand) {
        // Without a hand there is nothing to animate, but the next step still runs, so the horn
        // sounds and the flags are cleared in the end.
        if (then) then();
        return;
    }
    // The pose is blended toward the point as it is now, so the hand keeps up with a moving car.
    const glm::vec3 fromPos = hand->transform().position();
    const glm::quat fromRot = hand->transform().rotation();
    Ref<GameObject> handRef(hand), target = to;
    // The getter and setter share this value, and it must outlive this call, hence the shared
    // pointer. It runs from 0 to 1; at 0.5 the hand is halfway between its starting pose and the
    // point's present pose.
    auto progress = std::make_shared<float>(0.0f);
    s = Tweens::To([progress] { return *progress; },
                   [progress, handRef, target, fromPos, fromRot](float t) {
                       *progress = t;
                       GameObject* h = handRef.get();
                       GameObject* p = target.get();
                       if (!h || !p) return;
                       h->transform().SetPositionAndRotation(glm::mix(fromPos, p->transform().position(), t),
                                                             glm::slerp(fromRot, p->transform().rotation(), t));
                   },
                   1.0f, seconds)
            .SetTarget(this);
    if (then) s.OnComplete(std::move(then));
}

void Car_SteerWheel::Horn() {
    if (isHorn || isGear) return;
    isHorn = true;
    const int serial = ++serial_;
    MoveRightHand(hornPosition1, kHandMove, [this, serial] {
        // If the horn began as 4 and a gear change made the number 5, this step sees 4 against 5
        // and ends the chain. Uninterrupted, the horn sounds after 0.2 seconds and the whole
        // gesture takes 0.6.
        if (serial != serial_) return;
        MoveRightHand(hornPosition, kHandMove, [this, serial] {
            if (serial != serial_) return;
            if (car) car->DVK_InputManager_OnHorn();
            s = Tweens::DelayedCall(kHornHold, [this, serial] {
                    if (serial != serial_) return;
                    MoveRightHand(right, kHandMove, [this, serial] {
                        if (serial == serial_) isHorn = false;
                    });
                }).SetTarget(this);
        });
    });
}

void Car_SteerWheel::Gear() {
    // The running move is stopped first, so two tweens never pull at the hand. isHorn is cleared
    // here because the horn's last step will no longer do it.
    s.Kill();
    isHorn = false;
    isGear = true;
    const int serial = ++serial_;
    MoveRightHand(gearPosition, kGearMove, [this, serial] {
        if (serial != serial_) return;
        s = Tweens::DelayedCall(kGearHold, [this, serial] {
                // No move back is needed: with the flag down, the next Update that has control
                // puts the hand back on the rim.
                if (serial == serial_) isGear = false;
            }).SetTarget(this);
    });
}
