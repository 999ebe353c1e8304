#pragma once
// One wheel of a vehicle: a suspension ray cast down from the object's position, a tyre of the
// given radius, and the torques its vehicle controller puts on it. It belongs to the nearest
// DVK_CarControllerV3 above it; a disabled wheel carries and drives nothing.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/wake_list.h"

class WheelCollider;

// A wheel's steer in degrees, read as a float. A new value wakes the wheel's listeners (the
// suspension rig of a parked car, resting until then).
class WheelSteer {
public:
    explicit WheelSteer(WheelCollider& owner) : owner_(owner) {}
    WheelSteer(const WheelSteer&) = delete;
    WheelSteer& operator=(const WheelSteer&) = delete;
    WheelSteer& operator=(float degrees);
    operator float() const { return value_; }

private:
    WheelCollider& owner_;
    float value_ = 0;
};

class WheelCollider : public Component {
public:
    float radius = 0.34f;
    float suspensionDistance = 0.2f;  // metres of travel below the object's position

    // Set by the controller from its handling preset.
    float frictionSlip = 1.3f;
    float suspensionStiffness = 35;
    float suspensionDamping = 4.0f;
    float suspensionRelaxation = 3.0f;
    float rollInfluence = 0.1f;
    float maxSuspensionForce = 0;  // newtons; 0 lets it carry three times its car's weight

    // Applied at every physics step.
    float motorTorque = 0;  // newton metres, positive drives forward
    float brakeTorque = 0;  // newton metres
    WheelSteer steerAngle{*this};  // degrees, positive turns right

    // Components resting on this wheel's readings: woken when its steer changes.
    WakeList& wakeListeners() { return wakeListeners_; }

    // Read-outs of the last physics step.
    bool isGrounded() const { return grounded_; }
    float rpm() const { return rpm_; }            // signed: positive rolling forward
    float gripShare() const { return grip_; }     // 1 holding, lower while sliding
    glm::vec3 hitPoint() const { return hitPoint_; }
    glm::vec3 hitNormal() const { return hitNormal_; }
    float suspensionLength() const { return suspensionLength_; }
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;

private:
    friend struct VehicleBodyAccess;
    WakeList wakeListeners_;
    bool grounded_ = false;
    float rpm_ = 0;
    float grip_ = 1;
    glm::vec3 hitPoint_{0.0f};
    glm::vec3 hitNormal_{0, 1, 0};
    float suspensionLength_ = 0;
    bool posed_ = false;
    glm::vec3 posePosition_{0.0f};
    glm::quat poseRotation_{1, 0, 0, 0};
};
