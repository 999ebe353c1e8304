#pragma once
// The black-market dealer: talking to him opens his panel (the tablet and the hammer, once each).

#include "game/player/i_interactable.h"
#include "platform/core/component.h"

class BlackMarketMan : public Component, public IInteractable {
public:
    bool isInteractable = true;

    InteractID Interact_ID() const override { return InteractID::BlackMarketMan; }
    bool IsInteractable() const override { return isInteractable; }
    void IsInteractable(bool value) override { isInteractable = value; }
    void OnInteract() override;
    void ExitInteract();
};
