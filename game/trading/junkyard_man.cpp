/*
 * Passes an interaction on to the player's inventory, which is looked up at that moment and sells
 * its metal; without one, a warning is logged.
 */
#include "game/trading/junkyard_man.h"

#include "game/frame/event_manager.h"
#include "game/player/player_inventory.h"
#include "platform/core/log.h"

void JunkyardMan::OnInteract() {
    if (PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke())
        inventory->SellAllMetal();
    else
        Log::Warning("JunkyardMan: there is no inventory; nothing is sold");
}
