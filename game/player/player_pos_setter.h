#pragma once
// A trigger that puts the walking player somewhere else (out of a closed area, back from under the
// map): whoever enters it carrying a FirstPersonMovement is moved to newPos and stopped.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/physics_listener.h"

class PlayerPosSetter : public Component, public PhysicsListener {
public:
    Ref<GameObject> newPos;  // the target: position and rotation

    // Without a target it logs and leaves the player where it is.
    void SetPos(GameObject* player);

    void OnTriggerEnter(Collider* other) override;
};
