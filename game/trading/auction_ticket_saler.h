#pragma once
// The ticket seller, standing at the hall on auction days: one ticket per auction day.

#include "game/player/i_interactable.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class CarAuctionManager;

class AuctionTicketSaler : public Component, public IInteractable {
public:
    Ref<CarAuctionManager> carAuctionManager;

    InteractID Interact_ID() const override { return InteractID::BuyTicket; }
    bool IsInteractable() const override { return true; }
    void IsInteractable(bool) override {}
    void OnInteract() override;
};
