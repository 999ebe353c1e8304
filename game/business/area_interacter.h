#pragma once
// The master of a service area: talking to him is the area's InteractArea.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class CarAreaBase;

class AreaInteracter : public Component, public IInteractable {
public:
    Ref<CarAreaBase> area;
    bool isInteractable = true;
    InteractID interactID = InteractID::Talk;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
};
