#pragma once
// The hall's seats: with a ticket on an auction day the player sits down and the auction panel
// opens; otherwise a notice says what is missing.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class CarAuctionManager;

class AuctionEnterTrigger : public Component, public IInteractable {
public:
    Ref<CarAuctionManager> carAuctionManager;

    InteractID Interact_ID() const override { return InteractID::Sit; }
    bool IsInteractable() const override { return true; }
    void IsInteractable(bool) override {}
    void OnInteract() override;
};
