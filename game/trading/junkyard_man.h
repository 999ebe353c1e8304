#pragma once
// The scrap dealer at the junkyard: talking to him sells all the metal the player carries.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"

class JunkyardMan : public Component, public IInteractable {
public:
    InteractID interactID = InteractID::Talk;

    InteractID Interact_ID() const override { return interactID; }
    bool IsInteractable() const override { return true; }
    void IsInteractable(bool) override {}
    void OnInteract() override;
};
