#pragma once
// A piece of scrap metal knocked out of a wreck or lying in the junkyard. Picking it up puts one
// piece of metal in the player's inventory.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"

class RustMetalPart : public Component, public IInteractable {
public:
    bool isInteractable = true;
    InteractID interactID = InteractID::Collect_Trash;
    float mainSpeed = 1;    // forward scale of the push
    float speed = 4;        // upward push
    float rightSpeed = 1.5f;  // sideways range of the push
    float openTime = 0.3f;  // seconds the collider stays off after the push

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;

    // Throws the piece out of the wreck.
    void Jump();
};
