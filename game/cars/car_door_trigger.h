#pragma once
// The car's door the player looks at to get in; on the locked door of a car in the street (the
// thief door) the player picks the lock instead.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;

class CarDoorTrigger : public Component, public IInteractable {
public:
    bool isInteractable = true;
    InteractID interactID = InteractID::Enter;
    Ref<Car> car;

    void Init(Car* owner) { car = owner; }
    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
};
