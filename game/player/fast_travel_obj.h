#pragma once
// A bus stop of the town. Using it opens the travel panel on this stop; `travelPoint` is where a
// rider who chose this stop gets off.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class FastTravelObj : public Component, public IInteractable {
public:
    bool isInteractable = true;
    InteractID interactID = InteractID::Travel;
    Ref<GameObject> travelPoint;
    int id = 0;  // its place in the travel manager's list

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
};
