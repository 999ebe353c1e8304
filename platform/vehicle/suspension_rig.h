#pragma once
// The visual suspension rig of a car model: after every frame each wheel's visual takes its
// collider's simulated pose (suspension travel, steer and spin), and the steering wheel turns by
// the steered wheels' mean angle times `ratio`. The driver's hands read the steering-wheel angle
// and the hand targets of the steering-wheel record.
//
// A visual keeps the turn it had against its collider when first seen (a tyre shape lying on its
// side stays so); the steering wheel turns from its first rotation about its local `axis`.
//
// A parked car's rig rests: once a look found nothing to move while the car's body sleeps, it
// leaves the frame until the body wakes (a push, a teleport, a driver), a wheel's steer changes,
// it is enabled again or Refresh is called. Asleep, the simulated wheels stand still and the body
// does not move, so nothing it shows can change otherwise. Code that changes `wheels` or
// `steerWheel` after the first frame, or moves a visual by hand, calls Refresh.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

class Rigidbody;
class WheelCollider;

struct SuspensionRig_Wheel {
    Ref<WheelCollider> collider;
    Ref<GameObject> visual;
};

// The steering wheel with the points a driver's hands hold (targets 1, 3 and 5 of each hand
// around the rim) and the elbow hints.
struct SuspensionRig_SteeringWheel {
    Ref<GameObject> wheel;
    glm::vec3 axis{0, 0, 1};  // local
    float ratio = 12;         // steering-wheel degrees per degree of wheel steer
    Ref<GameObject> leftIkTarget1, leftIkTarget3, leftIkTarget5;
    Ref<GameObject> rightIkTarget1, rightIkTarget3, rightIkTarget5;
    Ref<GameObject> hintLeft, hintRight;
};

class SuspensionRig : public Component {
public:
    using Wheel = SuspensionRig_Wheel;
    using SteeringWheel = SuspensionRig_SteeringWheel;

    std::vector<Wheel> wheels;
    SteeringWheel steerWheel;

    // Degrees, positive turned right: the steered wheels' mean steer times the ratio.
    float steeringWheelAngle() const { return steeringWheelAngle_; }
    // Poses the visuals and the steering wheel now (it runs by itself after every frame).
    void Refresh();

protected:
    void OnEnable() override { SetPhaseWork(kLateUpdatePhase, true); }
    void LateUpdate() override;

private:
    // Poses everything; true when something was moved or the steering angle changed.
    bool pose();
    void rest();

    struct Rest {
        GameObject* visual = nullptr;
        glm::quat offset{1, 0, 0, 0};
        // The pose last given and where the visual then stood, so a wheel at rest is left alone.
        bool placed = false;
        glm::vec3 givenPosition{0.0f}, shownPosition{0.0f};
        glm::quat givenRotation{1, 0, 0, 0}, shownRotation{1, 0, 0, 0};
    };
    std::vector<Rest> rests_;
    GameObject* steeringOf_ = nullptr;
    glm::quat steeringRest_{1, 0, 0, 0};
    float steeringWheelAngle_ = 0;
    bool steeringPlaced_ = false;
    glm::quat steeringGiven_{1, 0, 0, 0}, steeringShown_{1, 0, 0, 0};
    // The car's body, looked for again once objects were reparented or components added.
    struct Stamp {
        std::uint64_t hierarchy = 0, components = 0;
    };
    Ref<Rigidbody> body_;
    Stamp bodyLookedAt_;
    bool bodyLooked_ = false;

};
