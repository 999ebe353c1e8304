#pragma once
// Picking a car's lock with a pick from the inventory: the pick is aimed round the lock with the
// mouse, pressed in with the primary button, and must stay inside a hidden window of angles for
// `foundRightTime` before its strength (`LockpickHealth` seconds outside the window) runs out.
// A broken pick is the one used up: the inventory pays it, and only a pick still left there
// comes in for the next try.

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/seam.h"
#include "platform/core/transform_ref.h"
#include "platform/tween/tween.h"

class Animator;
class Camera;
class Car;
class PlayerInventory;
class Transform;

// Who hears of a lock picked open (the police's report of the break-in, placed with the town).
struct LockpickSeams {
    static inline Seam<void(::Car*)> LockOpened{"LockpickSeams::LockOpened"};
    static void Reset() { LockOpened.Reset(); }
};

class LockpickController : public Component {
public:
    static constexpr float kComeInSeconds = 0.3f;
    static constexpr float kPressSeconds = 0.15f;
    static constexpr float kReleaseSeconds = 0.25f;

    Ref<Animator> lockAnim;  // trigger "OpenLock"
    glm::vec3 mousePos{0.0f}, parentPos{0.0f};
    bool isController = false;
    bool isWaitLockPick = false;
    float LockpickHealth = 2.5f;
    int AngleValue = 25;
    float minValue = 0, maxValue = 0;
    float tmpHealth = 0;
    float angleValue = 0;
    bool isPressing = false, trying = false, isFoundRight = false, isInLock = false;
    TransformRef lockPickRotater, lockPick, lockPickBody;
    glm::vec3 waitLockPickPos{0, -0.2f, 0}, defaultLockPickPos{0.0f}, pressLockPickPos{0, 0, 0.05f};
    Ref<GameObject> lockPickRagdoll;
    Tween tween;
    float tmpRotateValue = 0;
    float foundRightTime = 1.5f;
    float foundRightTmpTime = 0;
    Ref<Car> car;
    PlayerInventory* inventory = nullptr;  // the hub's when unset
    Ref<Camera> cam;                        // the main camera when unset
    bool opened = false;  // this car's lock is open

    void SetCar(Car* c);
    // A new pick comes in and a new window is drawn.
    void ResetLock();
    // One frame with the button held or not and the pick aimed at `aim` degrees.
    void Step(float dt, bool pressed, float aim);
    // The rotater's angle about the lock, degrees in [0, 360).
    float RotaterAngle() const;

    // Fills the inventory's seam with the scene's controller.
    static void LinkSeams(LockpickController* controller);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Break();
    void Open();
    PlayerInventory* Inventory() const;
};
