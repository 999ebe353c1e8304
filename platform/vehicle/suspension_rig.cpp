#include "platform/vehicle/suspension_rig.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/wheel_collider.h"

void SuspensionRig::Refresh() {
    pose();
    SetPhaseWork(kLateUpdatePhase, true);  // what changed may need more looks
}

void SuspensionRig::LateUpdate() {
    if (!pose()) rest();
}

// Nothing moved: while the body sleeps, nothing will until one of the wakes below.
void SuspensionRig::rest() {
    const Stamp now{Transform::hierarchyVersion(), Engine::Get().componentsVersion()};
    if (!bodyLooked_ || now.hierarchy != bodyLookedAt_.hierarchy || now.components != bodyLookedAt_.components) {
        bodyLooked_ = true;
        bodyLookedAt_ = now;
        body_ = GetComponentInParent<Rigidbody>();
    }
    Rigidbody* body = body_.get();
    if (!body || !body->isActiveAndEnabled() || !body->IsSleeping()) return;
    body->wakeListeners().Add(this, kLateUpdatePhase);
    for (const Wheel& w : wheels)
        if (WheelCollider* c = w.collider.get()) c->wakeListeners().Add(this, kLateUpdatePhase);
    SetPhaseWork(kLateUpdatePhase, false);
}

bool SuspensionRig::pose() {
    bool changed = false;
    rests_.resize(wheels.size());
    float steer = 0;
    int steered = 0;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* collider = wheels[i].collider.get();
        if (!collider) continue;
        // Wheels that do not steer (at 0) would pull the mean toward straight ahead.
        const float angle = collider->steerAngle;
        if (std::isfinite(angle) && angle != 0) {
            steer += angle;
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
        changed = true;
        rest.placed = true;
        rest.givenPosition = position;
        rest.givenRotation = rotation;
        rest.shownPosition = shown.position();
        rest.shownRotation = shown.rotation();
    }
    const float angle = steered > 0 ? steer / static_cast<float>(steered) * steerWheel.ratio : 0;
    changed = changed || !(angle == steeringWheelAngle_);
    steeringWheelAngle_ = angle;

    GameObject* wheel = steerWheel.wheel.get();
    if (wheel != steeringOf_) {
        steeringOf_ = wheel;
        steeringPlaced_ = false;
        if (wheel) steeringRest_ = wheel->transform().localRotation();
    }
    if (wheel && glm::dot(steerWheel.axis, steerWheel.axis) > 1e-8f) {
        // The same sense as the controller's own steering-wheel turn: right is negative about the axis.
        const glm::quat turn = glm::angleAxis(glm::radians(-steeringWheelAngle_), glm::normalize(steerWheel.axis));
        const glm::quat turned = steeringRest_ * turn;
        Transform& t = wheel->transform();
        if (!steeringPlaced_ || turned != steeringGiven_ || t.localRotation() != steeringShown_) {
            t.setLocalRotation(turned);
            steeringPlaced_ = true;
            steeringGiven_ = turned;
            steeringShown_ = t.localRotation();
            changed = true;
        }
    }
    return changed;
}
