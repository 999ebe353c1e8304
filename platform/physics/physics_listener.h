#pragma once
// Contact and trigger notices. A component that wants them also derives from PhysicsListener:
//     class Bumper : public Component, public PhysicsListener { void OnCollisionEnter(const Collision&) override; };
// Notices go to the components of the collider's object and, when the collider belongs to a
// rigid body on another object, to those of the body's object too; only enabled components on
// active objects hear them. They arrive after each physics step, in a fixed order.

#include "platform/physics/physics_types.h"

class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // `other` is the collider on the far side; it is still alive during the call.
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};
