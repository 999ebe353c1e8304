/*
 * Gives a wheel's pose from the last stored one, or hanging at full travel before there is one,
 * and lets a change of steer wake the wheel's listeners.
 */
#include "platform/vehicle/wheel_collider.h"

#include "platform/core/game_object.h"

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    if (posed_) {
        position = posePosition_;
        rotation = poseRotation_;
        return;
    }
    // Not simulated yet: hanging at full travel.
    rotation = transform().rotation();
    position = transform().position() - transform().up() * suspensionDistance;
}

WheelSteer& WheelSteer::operator=(float degrees) {
    // Writing the same steer again wakes nobody, so repeated writes leave resting listeners alone.
    if (degrees == value_) return *this;
    value_ = degrees;
    owner_.wakeListeners().Wake();
    return *this;
}
