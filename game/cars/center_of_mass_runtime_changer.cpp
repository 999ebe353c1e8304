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
    const glm::vec3 local = rigidBody->transform().InverseTransformPoint(Target->transform().position());
    if (glm::length2(local - rigidBody->centerOfMass()) >= kMinShiftSquared) rigidBody->setCenterOfMass(local);
}
