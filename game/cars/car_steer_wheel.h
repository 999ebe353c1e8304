#pragma once
// The steering wheel of a car the player drives: it keeps the driver's hand targets on the rim
// (the right hand on the back of the seat when reversing) and plays the right hand's short moves
// to the horn and to the gear lever. The driver (Car_Driver) puts the hands at the targets.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

class Car_Driver;
class DVK_CarControllerV3;

class Car_SteerWheel : public Component {
public:
    static constexpr float kHandMove = 0.1f;   // seconds for each horn move of the hand
    static constexpr float kHornHold = 0.3f;   // the hand stays on the horn this long
    static constexpr float kGearMove = 0.2f;
    static constexpr float kGearHold = 0.3f;

    Ref<GameObject> left, right;          // hand points on the rim (they turn with the wheel)
    Ref<GameObject> leftHand, rightHand;  // the driver's hand targets
    Ref<GameObject> hornPosition, hornPosition1, gearPosition, rightBackPosition;
    bool isHorn = false;
    bool isGear = false;
    DVK_CarControllerV3* car = nullptr;
    Tween s;  // the running hand animation

    // Takes the driver's hand targets and points and registers itself with the controller.
    void Init(Car_Driver* driver, DVK_CarControllerV3* controller);
    // The hand presses the horn, which sounds once it is there; ignored while a move runs.
    void Horn();
    // The hand goes to the gear lever for a moment (the controller's gear change).
    void Gear();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void MoveRightHand(const Ref<GameObject>& to, float seconds, std::function<void()> then);
    int serial_ = 0;  // the latest move, so a stopped one never ends a newer one
};
