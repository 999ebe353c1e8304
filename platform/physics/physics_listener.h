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

    // The base versions tell the physics world that this type has nothing to do with that notice,
    // so it is not built for it again. An override never calls the base.
    virtual void OnCollisionEnter(const Collision&) { idle_ |= 1 << 0; }
    virtual void OnCollisionStay(const Collision&) { idle_ |= 1 << 1; }
    virtual void OnCollisionExit(const Collision&) { idle_ |= 1 << 2; }

    // `other` is the collider on the far side; it is still alive during the call.
    virtual void OnTriggerEnter(Collider* other) {
        (void)other;
        idle_ |= 1 << 3;
    }
    virtual void OnTriggerStay(Collider* other) {
        (void)other;
        idle_ |= 1 << 4;
    }
    virtual void OnTriggerExit(Collider* other) {
        (void)other;
        idle_ |= 1 << 5;
    }

    // Whether the notice (bit: collision enter, stay, exit, then trigger enter, stay, exit) may do
    // something here.
    bool hears(int notice) const { return !(idle_ & (1 << notice)); }

private:
    unsigned char idle_ = 0;
};
