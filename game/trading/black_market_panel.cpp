/*
 * Sells two items, each once, against the player's cash. Opening stores the dealer and shows the
 * panel, Refresh derives prices and buttons from the inventory, and UnLock makes the sale and
 * refreshes again. What is owned is read from the inventory each time, so the panel holds no sold
 * state of its own.
 */
#include "game/trading/black_market_panel.h"

#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "game/player/player_inventory.h"
#include "game/trading/black_market_man.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"

namespace {

void ShowItem(Text* price, Button* button, bool owned, float cost) {
    if (price) price->text = owned ? TQHelper::GetLocalize("skill_alreadyHaveBttn") : TQHelper::GetFormatWithDollar(cost);
    if (button) button->interactable = !owned;
}

}  // namespace

void BlackMarketPanel::Init(const std::any& argument) {
    // The cast gives null when the argument holds another type, and the panel then closes instead
    // of opening without a dealer.
    if (BlackMarketMan* const* dealer = std::any_cast<BlackMarketMan*>(&argument)) {
        Init(*dealer);
        return;
    }
    Log::Warning("BlackMarketPanel: opened without a dealer");
    Close();
}

void BlackMarketPanel::Init(BlackMarketMan* dealer) {
    man = dealer;
    Open();
    Refresh();
}

void BlackMarketPanel::OnEnable() { Refresh(); }

void BlackMarketPanel::Refresh() {
    const PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    // Without an inventory both items count as not owned and show their prices.
    const bool tablet = inventory && inventory->tabletCount > 0;
    const bool hammer = inventory && inventory->hammerCount > 0;
    ShowItem(tabletPriceText.get(), tabletBttn.get(), tablet, tabletPrice);
    ShowItem(hammerPriceText.get(), hammerBttn.get(), hammer, hammerPrice);
}

void BlackMarketPanel::UnLock(int item) {
    if (item != 0 && item != 1) return;
    PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    if (!inventory) {
        Log::Warning("BlackMarketPanel: there is no inventory; nothing is sold");
        return;
    }
    const bool tablet = item == 0;
    if ((tablet ? inventory->tabletCount : inventory->hammerCount) > 0) return;  // sold once
    const float price = tablet ? tabletPrice : hammerPrice;
    // Ownership and cash are checked before anything changes, so a refused sale leaves both cash
    // and inventory as they were.
    if (!CashManager::CheckCash(price)) return;
    CashManager::AddCash(-price);
    if (tablet)
        inventory->AddTablet();
    else
        inventory->AddHammer();
    inventory->UpdateMenuLocks();
    Log::Info(std::string("BlackMarketPanel: sold the ") + (tablet ? "tablet" : "hammer"));
    Refresh();
}

void BlackMarketPanel::Close() {
    // If the dealer is gone, the same return to the game is raised directly.
    if (BlackMarketMan* dealer = man.get())
        dealer->ExitInteract();
    else
        EventManager::UIEvents.ToGame.Invoke();
}
