#pragma once
// The dealership grounds as a trigger volume: an owned car whose car trigger stands inside is
// "in the garage" (it may be put on sale, the employee may wash it); leaving clears the mark.

#include "platform/core/component.h"
#include "platform/physics/physics_listener.h"

class Car;
class Collider;

class OfficeArea : public Component, public PhysicsListener {
public:
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;

    // The car whose car trigger `collider` is, or null for any other collider.
    static Car* CarOfTrigger(const Collider* collider);
};
