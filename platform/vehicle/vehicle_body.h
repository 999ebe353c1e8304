#pragma once
// The Bullet raycast vehicle under a DVK_CarControllerV3: its chassis is the car's Rigidbody and
// its wheels the car's WheelColliders, read again at every physics substep (torques, suspension,
// grip, position relative to the centre of mass). A sleeping chassis costs nothing; a vehicle
// whose wheels are all disabled does not touch the car. Internal to the vehicle package.

#include <memory>
#include <vector>

#include "platform/core/ref.h"

class Rigidbody;
class WheelCollider;

class VehicleBody {
public:
    // Needs a chassis the physics world has built (else valid() is false).
    VehicleBody(Rigidbody* chassis, std::vector<WheelCollider*> wheels);
    ~VehicleBody();
    VehicleBody(const VehicleBody&) = delete;
    VehicleBody& operator=(const VehicleBody&) = delete;

    bool valid() const;  // false once the chassis is gone
    Rigidbody* chassis() const { return chassis_.get(); }
    // Wheels back to their rest length (after a teleport).
    void ResetSuspension();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Ref<Rigidbody> chassis_;
    std::vector<Ref<WheelCollider>> wheels_;
    bool lost_ = false;
};
