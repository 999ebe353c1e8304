#pragma once
// Keeps a rigid body's centre of mass on a marker: whenever the marker (Target) moves, the centre
// of mass follows it, so a designer or a tuning step can shift a car's balance while it runs.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Rigidbody;

class CenterOfMassRuntimeChanger : public Component {
public:
    static constexpr float kMinShiftSquared = 1e-10f;  // smaller moves are left alone

    Rigidbody* rigidBody = nullptr;
    Ref<GameObject> Point;
    Ref<GameObject> Target;

protected:
    void Start() override;
    void Update() override;
};
