#include "game/cars/center_of_mass_runtime_changer.h"

#include <glm/gtx/norm.hpp>

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"

void CenterOfMassRuntimeChanger::Start() {
    if (!rigidBody) rigidBody = GetComponentInParent<Rigidbody>();
}

void CenterOfMassRuntimeChanger::Update() {
    if (!rigidBody || !Target) return;
    // The centre of mass is kept in the body's own frame, so the marker is read in that frame too
    // (the same as this object's when the changer sits on the body).
    const Transform& body = rigidBody->transform();
    const glm::vec3 target = Target->transform().position();
    if (looked_ && target == lastTarget_ && body.position() == lastBodyPos_ && body.rotation() == lastBodyRot_ &&
        body.lossyScale() == lastBodyScale_ && rigidBody->centerOfMass() == lastCom_)
        return;
    looked_ = true;
    lastTarget_ = target;
    lastBodyPos_ = body.position();
    lastBodyRot_ = body.rotation();
    lastBodyScale_ = body.lossyScale();
    const glm::vec3 local = body.InverseTransformPoint(target);
    if (glm::length2(local - rigidBody->centerOfMass()) >= kMinShiftSquared) rigidBody->setCenterOfMass(local);
    lastCom_ = rigidBody->centerOfMass();
}
