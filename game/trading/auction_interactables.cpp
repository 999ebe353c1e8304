// The hall's seats and its ticket seller.

#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "game/player/player_inventory.h"
#include "game/trading/auction_enter_trigger.h"
#include "game/trading/auction_ticket_saler.h"
#include "game/trading/car_auction_manager.h"
#include "platform/core/log.h"

namespace {
void Notify(const char* key) { EventManager::NewNotification.Invoke(TQHelper::GetLocalize(key), 2); }
}  // namespace

void AuctionEnterTrigger::OnInteract() {
    CarAuctionManager* auction = carAuctionManager.get();
    // A missing manager counts as a closed hall. isOpenToday stays set while the auction runs, so
    // a latecomer can still sit down.
    if (!auction || !auction->isOpenToday) {
        Notify("ui_auction_todayClosed");
        return;
    }
    const PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    // No inventory is treated like having no ticket, so the seat is refused.
    if (!inventory || !inventory->IsHaveAnAuctionTicket()) {
        Notify("ui_auction_buyTicket");
        return;
    }
    auction->EnterArea();
}

void AuctionTicketSaler::OnInteract() {
    CarAuctionManager* auction = carAuctionManager.get();
    PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    // Both are needed: the manager holds the price and the inventory takes the ticket.
    if (!auction || !inventory) {
        Log::Warning("AuctionTicketSaler: no auction or no inventory; no ticket");
        return;
    }
    // AddAuctionTicket reports the outcome as a number: 0 for a ticket already held, 1 for a
    // purchase, and anything else shows the notice about money.
    switch (inventory->AddAuctionTicket(auction->ticketPrice)) {
        case 0: Notify("ui_auction_alreadyHaveTicket"); break;
        case 1:
            Notify("ui_auction_nowBuyingTicket");
            Log::Info("Auction: ticket bought");
            break;
        default: Notify("ui_auction_noMoney"); break;
    }
}
