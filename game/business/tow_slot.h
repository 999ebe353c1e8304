#pragma once
// One parking place of the tow lot. Its trigger volume knows the car standing in it; a car towed
// here counts as standing in it at once, before the physics has seen it arrive.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/physics_listener.h"

class Car;
class Collider;

class TowSlot : public Component, public PhysicsListener {
public:
    Ref<Car> car;

    // The car standing here now (none once it is gone).
    Car* CurrentCar() const;
    // Shown (unlocked) and nobody standing in it.
    bool IsFree() const;

    void OnTriggerEnter(Collider* other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};
