/*
 * Sells a beer in a fixed order: inventory, then cash, then the exchange, so a refusal at either
 * check leaves both beer and money unchanged.
 */
#include "game/activities/bar_barman.h"

#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "game/player/player_inventory.h"
#include "platform/core/log.h"

void BarBarman::OnInteract() {
    PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    if (!inventory) {
        Log::Warning("BarBarman: no inventory to put a beer in; nothing is sold");
        return;
    }
    if (!CashManager::CheckCash(beerPrice)) {
        EventManager::NewNotification.Invoke(TQHelper::GetLocalize("bar_noMoney"), PlayerInventory::kNoticeSeconds);
        return;
    }
    inventory->AddBeer(1);
    // The price goes in negated: the default of 3 is added as -3.
    CashManager::AddCash(-beerPrice);
    EventManager::NewNotification.Invoke(TQHelper::GetLocalize("bar_beerBought"), PlayerInventory::kNoticeSeconds);
}
