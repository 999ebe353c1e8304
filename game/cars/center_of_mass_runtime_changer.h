#pragma once
// Keeps a rigid body's centre of mass on a marker: whenever the marker (Target) moves, the centre
// of mass follows it, so a designer or a tuning step can shift a car's balance while it runs.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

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

private:
    // Where the marker and the body stood at the last look, and the centre of mass it left: while
    // none of them changes there is nothing to work out again (a parked car).
    bool looked_ = false;
    glm::vec3 lastTarget_{0.0f};
    glm::vec3 lastBodyPos_{0.0f};
    glm::quat lastBodyRot_{1, 0, 0, 0};
    glm::vec3 lastBodyScale_{1.0f};
    glm::vec3 lastCom_{0.0f};
};
