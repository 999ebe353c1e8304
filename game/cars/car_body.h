#pragma once
// The car's body as the walking player looks at it: talking to it opens the car's information
// panel; looking away closes it.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"

class Car;

class CarBody : public Component, public IInteractable {
public:
    bool isInteractable = true;
    InteractID interactID = InteractID::Talk;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
    void UnInteract();
};
