#pragma once
// A trigger volume that knows which car stands in it. On a service area's bay it is given the
// area's id; `triggerCar` is the car whose own car trigger (CarSettings::carTrigger) overlaps
// it, held by a checked handle, so a car that was sold or destroyed reads as gone at once.
//
// The car's own trigger is recognised through its CarSettings, so cars need no component of
// their own for this.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/physics_listener.h"

class Car;
class Collider;
enum class CarAreaBase_AreaID : int;

class CarTrigger : public Component, public PhysicsListener {
public:
    bool isCar = false;      // this is a car's own trigger
    bool isTrigger = false;  // a car's own trigger overlaps this one
    Ref<Car> car;            // the car this trigger belongs to (isCar)
    Ref<Car> triggerCar;     // the car standing in this trigger, or none
    CarAreaBase_AreaID areaID{};

    void Init(Car* owner);
    void Init(CarAreaBase_AreaID area);

    // The car standing in it now (none once that car is gone).
    Car* TriggerCar() const;

    void OnTriggerEnter(Collider* other) override;
    // Stay as well as enter: a car placed in the bay by hand, or set down by the lift, counts.
    void OnTriggerStay(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
};
