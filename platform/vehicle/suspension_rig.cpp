#include "platform/vehicle/suspension_rig.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/vehicle/wheel_collider.h"

void SuspensionRig::Refresh() {
    rests_.resize(wheels.size());
    float steer = 0;
    int steered = 0;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* collider = wheels[i].collider.get();
        if (!collider) continue;
        // Wheels that do not steer (at 0) would pull the mean toward straight ahead.
        if (std::isfinite(collider->steerAngle) && collider->steerAngle != 0) {
            steer += collider->steerAngle;
            ++steered;
        }
        GameObject* visual = wheels[i].visual.get();
        if (!visual) continue;
        Rest& rest = rests_[i];
        if (rest.visual != visual) {  // first seen: remember its turn against the collider
            rest.visual = visual;
            rest.offset = glm::inverse(collider->transform().rotation()) * visual->transform().rotation();
            rest.placed = false;
        }
        glm::vec3 position;
        glm::quat rotation;
        collider->GetWorldPose(position, rotation);
        rotation = rotation * rest.offset;
        Transform& shown = visual->transform();
        // The same pose as last time with the visual still where it was left (a parked car):
        // placing it again would change nothing but cost the subtree's refresh.
        if (rest.placed && position == rest.givenPosition && rotation == rest.givenRotation &&
            shown.position() == rest.shownPosition && shown.rotation() == rest.shownRotation)
            continue;
        shown.SetPositionAndRotation(position, rotation);
        rest.placed = true;
        rest.givenPosition = position;
        rest.givenRotation = rotation;
        rest.shownPosition = shown.position();
        rest.shownRotation = shown.rotation();
    }
    steeringWheelAngle_ = steered > 0 ? steer / static_cast<float>(steered) * steerWheel.ratio : 0;

    GameObject* wheel = steerWheel.wheel.get();
    if (wheel != steeringOf_) {
        steeringOf_ = wheel;
        if (wheel) steeringRest_ = wheel->transform().localRotation();
    }
    if (wheel && glm::dot(steerWheel.axis, steerWheel.axis) > 1e-8f) {
        // The same sense as the controller's own steering-wheel turn: right is negative about the axis.
        const glm::quat turn = glm::angleAxis(glm::radians(-steeringWheelAngle_), glm::normalize(steerWheel.axis));
        wheel->transform().setLocalRotation(steeringRest_ * turn);
    }
}
