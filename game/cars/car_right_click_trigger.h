#pragma once
// The volume round an owned car that opens its radial menu when the player uses it.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;

class CarRightClickTrigger : public Component, public IInteractable {
public:
    bool isInteractable = true;
    Ref<Car> car;  // else the car it sits under

    InteractID Interact_ID() const override { return InteractID::Car; }
    bool IsInteractable() const override { return true; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

protected:
    void OnEnable() override;
};
