#pragma once
// The bar counter: using it buys one beer into the inventory for `beerPrice`. Without the money
// nothing is charged and the player is told why.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"

class BarBarman : public Component, public IInteractable {
public:
    InteractID interactID = InteractID::Buy_Beer;
    bool isInteractable = true;
    float beerPrice = 3;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
};
