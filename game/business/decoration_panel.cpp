/*
 * Turns clicks in the decoration editor into calls on the area being edited, then redraws the
 * buttons from what that area reports back. Control runs downwards: an area is chosen first, then
 * a room and a part and a variant, or else a market item, and each choice clears the ones below
 * it. The area owns the real selection; the indexes kept here mirror it for the panel. Purchases
 * of variants are paid for here, while market items are paid for inside the area.
 */
#include "game/business/decoration_panel.h"

#include "game/business/decoration_area.h"
#include "game/business/decoration_manager.h"
#include "game/business/furniture.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/tq_helper.h"
#include "game/store/steam_stats_id.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "platform/widgets/widget.h"

namespace {

// An empty reference is passed over, so callers need not check whether a slot was filled in.
void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}
void Show(const Ref<Button>& b, bool shown) {
    if (Button* button = b.get()) button->gameObject()->SetActive(shown);
}
Text* FirstText(const Ref<Button>& b) {
    Button* button = b.get();
    if (!button) return nullptr;
    Transform* child = button->transform().GetChild(0);
    return child ? child->gameObject()->GetComponent<Text>() : nullptr;
}
// The label under a part's or item's icon.
Text* SecondText(const Ref<Button>& b) {
    Button* button = b.get();
    Transform* child = button ? button->transform().GetChild(1) : nullptr;
    return child ? child->gameObject()->GetComponent<Text>() : nullptr;
}
Image* FirstImage(const Ref<Button>& b) {
    Button* button = b.get();
    if (!button) return nullptr;
    Transform* child = button->transform().GetChild(0);
    return child ? child->gameObject()->GetComponent<Image>() : nullptr;
}

}  // namespace

void DecorationPanel::Init(const std::any& argument) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The held
    // type must be exactly DecorationManager*; anything else goes back to the game.
    if (DecorationManager* const* manager = std::any_cast<DecorationManager*>(&argument)) {
        Init(*manager);
        return;
    }
    Log::Warning("DecorationPanel: opened without a decoration manager");
    EventManager::UIEvents.ToGame.Invoke();
}

void DecorationPanel::Init(DecorationManager* manager) {
    decorationManager = manager;
    if (!manager || manager->areas.empty()) {
        Log::Warning("DecorationPanel: there is nothing to decorate");
        EventManager::UIEvents.ToGame.Invoke();
        return;
    }
    // Groups without an area are hidden, while a locked area keeps its group in view, faded and
    // not clickable.
    for (size_t i = 0; i < managerBttns.size(); ++i) {
        GameObject* group = managerBttns[i].get();
        if (!group) continue;
        const DecorationArea* area = i < manager->areas.size() ? manager->areas[i].get() : nullptr;
        group->SetActive(area != nullptr);
        const bool usable = area && !area->isLock;
        if (Button* b = group->GetComponent<Button>()) b->interactable = usable;
        if (CanvasGroup* fade = group->GetComponent<CanvasGroup>()) {
            fade->interactable = usable;
            fade->alpha = usable ? 1.0f : kLockedAlpha;
        }
    }
    // Emptied first, so that SelectManager does not call Close on an area left from an earlier
    // opening.
    currentManager.reset();
    SelectManager(0);
    Open();
}

// True hides a panel and false leaves it as it is; nothing is ever shown from here.
void DecorationPanel::HideSubPanels(bool parts, bool variants, bool market, bool sign) {
    if (parts) Show(furnitureMainPanel, false);
    if (variants) Show(furniturePanel, false);
    if (market) Show(marketPanel, false);
    if (sign) Show(signPanel, false);
}

void DecorationPanel::ShowMarketButtons(bool buy, bool use, bool notUse) {
    Show(marketBuyBttn, buy);
    Show(marketUseBttn, use);
    Show(marketNotUseBttn, notUse);
}

// Every check comes before the previous area is closed, so a refused choice leaves the current one
// open. Choosing the area already open closes it and starts it again from its main view.
void DecorationPanel::SelectManager(int areaIndex) {
    DecorationManager* manager = decorationManager.get();
    if (!manager || areaIndex < 0 || areaIndex >= static_cast<int>(manager->areas.size())) return;
    DecorationArea* area = manager->areas[static_cast<size_t>(areaIndex)].get();
    if (!area) return;
    if (area->isLock) {
        Log::Info("DecorationPanel: that area cannot be decorated yet");
        return;
    }
    if (DecorationArea* previous = currentManager.get()) previous->Close();
    currentManager = area;
    area->GoMain();
    HideSubPanels(true, true, true, true);
    // The room buttons are a fixed set: with four buttons and two rooms, the last two are hidden.
    // A room beyond the last button would have none to open it.
    for (size_t i = 0; i < rooms.size(); ++i) {
        const bool used = i < area->rooms.size();
        Show(rooms[i], used);
        if (Text* t = FirstText(rooms[i]); t && used) t->text = area->rooms[i].roomName;
    }
    Show(marketBttn, !area->marketsItems.empty());
    ShowMarketButtons(false, false, false);
    selectedRoomIndex = -1;
    selectedFurnitureIndex = -1;
    selectedFurnitureTypeIndex = -1;
}

// Works as a toggle, because the area closes a room that is selected a second time. Back relies on
// this by passing the open room's own index.
void DecorationPanel::SelectedRoom(int roomIndex) {
    DecorationArea* area = currentManager.get();
    if (!area) return;
    const bool open = area->SelectRoom(roomIndex);
    Show(furnitureMainPanel, open);
    HideSubPanels(false, true, true, true);
    // A negative index clears the market choice, so a room and a market item are not selected
    // together.
    area->SelectMarketItem(-1);
    ShowMarketButtons(false, false, false);
    selectedFurnitureIndex = -1;
    if (!open) {
        selectedRoomIndex = -1;
        return;
    }
    selectedRoomIndex = roomIndex;
    // Indexing here relies on SelectRoom returning true only for an index within the area's rooms.
    const DecorationArea::Room& room = area->rooms[static_cast<size_t>(roomIndex)];
    for (size_t i = 0; i < furnitures.size(); ++i) {
        const bool used = i < room.parts.size();
        Show(furnitures[i], used);
        if (!used) continue;
        if (Image* icon = FirstImage(furnitures[i]))
            if (const Furniture* part = room.parts[i].get()) icon->sprite = part->furnitureIcon;
        if (Text* t = SecondText(furnitures[i]))
            if (const Furniture* part = room.parts[i].get()) {
                // A part "Sign" looks up "decorationPart_Sign"; without such an entry, the label
                // shows the plain ID.
                const std::string key = "decorationPart_" + part->partID;
                t->text = Localization::Has(key) ? Localization::Get(key) : part->partID;
            }
    }
}

void DecorationPanel::SelectedMainFurniture(int partIndex) {
    DecorationArea* area = currentManager.get();
    if (!area || !area->selectedRoom) return;
    if (partIndex < 0 || partIndex >= static_cast<int>(area->selectedRoom->parts.size())) return;
    selectedFurnitureIndex = partIndex;
    // No variant is chosen yet, so Click_Buy does nothing until SelectFurniture sets one.
    selectedFurnitureTypeIndex = -1;
    area->SelectFurniture(partIndex);
    Show(buyButton, false);
    const Furniture* part = area->selectedFurniture;
    if (!part) return;
    // The sign is edited in its own panel and has no variant buttons, so the function ends before
    // filling them.
    if (part->partID == "Sign") {
        Show(furniturePanel, false);
        Show(signPanel, true);
        return;
    }
    Show(signPanel, false);
    Show(furniturePanel, true);
    for (size_t i = 0; i < furnituresTypes.size(); ++i) {
        const bool used = static_cast<int>(i) < part->VariantCount();
        Show(furnituresTypes[i], used);
        if (!used) continue;
        if (Image* icon = FirstImage(furnituresTypes[i])) {
            icon->sprite = part->marketList[i].itemIcon;
            // The icon is tinted with the variant's material colour, so variants sharing one icon
            // can still be told apart.
            icon->color = part->marketList[i].material.color();
        }
    }
}

void DecorationPanel::SelectFurniture(int variant) {
    DecorationArea* area = currentManager.get();
    Furniture* part = area ? area->selectedFurniture : nullptr;
    if (!part || variant < 0 || variant >= part->VariantCount()) return;
    selectedFurnitureTypeIndex = variant;
    // A locked variant is still passed on to the area below; being locked only adds the buy button
    // with its price.
    const bool locked = !part->IsUnlocked(variant);
    Show(buyButton, locked);
    if (Text* t = FirstText(buyButton); t && locked)
        t->text = TQHelper::GetFormatWithDollar(part->marketList[static_cast<size_t>(variant)].price);
    area->SelectFurnitureType(variant);
}

void DecorationPanel::Click_Buy() {
    DecorationArea* area = currentManager.get();
    Furniture* part = area ? area->selectedFurniture : nullptr;
    const int variant = selectedFurnitureTypeIndex;
    // The unlocked check makes a second click on a variant already bought cost nothing.
    if (!part || variant < 0 || variant >= part->VariantCount() || part->IsUnlocked(variant)) return;
    const float price = part->marketList[static_cast<size_t>(variant)].price;
    if (!CashManager::CheckCash(price)) return;
    // Paid only once the part has the variant: a purchase that cannot happen takes nothing.
    if (!part->Buy(variant)) return;
    // Reached only after Buy has succeeded, so a refused purchase does not count in the
    // statistics.
    EventManager::AddStats.Invoke(SteamStatsID::decoration);
    CashManager::AddCash(-price);
    Show(buyButton, false);
}

void DecorationPanel::SelectMarket() {
    DecorationArea* area = currentManager.get();
    if (!area) return;
    // SelectRoom with the open room's own index is the closing half of the toggle; it must run
    // before the main camera is switched on for the market view.
    if (area->selectedRoom) area->SelectRoom(area->selectedRoomIndex);  // closes it
    selectedRoomIndex = -1;
    if (GameObject* cam = area->mainCam.get()) cam->SetActive(true);
    HideSubPanels(true, true, false, true);
    Show(marketPanel, true);
    for (size_t i = 0; i < marketItemSlots.size(); ++i) {
        const bool used = i < area->marketsItems.size();
        Show(marketItemSlots[i], used);
        if (!used) continue;
        if (Image* icon = FirstImage(marketItemSlots[i])) icon->sprite = area->marketsItems[i].icon;
        if (Text* t = SecondText(marketItemSlots[i])) t->text = area->marketsItems[i].itemname;
    }
}

void DecorationPanel::SelectMarketItem(int itemIndex) {
    DecorationArea* area = currentManager.get();
    if (!area) return;
    area->SelectMarketItem(itemIndex);
    // The area's own index is read back rather than itemIndex, since the area decides whether
    // anything is selected. A negative value means nothing is, and must not reach the indexing
    // below.
    if (area->selectedMarketItem < 0) {
        ShowMarketButtons(false, false, false);
        return;
    }
    const DecorationArea::MarketItem& item = area->marketsItems[static_cast<size_t>(area->selectedMarketItem)];
    // Exactly one button shows: buy for an item not bought, use for one bought but put away, and
    // not-use for one on display.
    ShowMarketButtons(!item.isBuy, item.isBuy && !item.isUse, item.isBuy && item.isUse);
    if (!item.isBuy)
        if (Text* t = FirstText(marketBuyBttn)) t->text = TQHelper::GetFormatWithDollar(item.price);
}

void DecorationPanel::Click_BuyMarketItem() {
    DecorationArea* area = currentManager.get();
    // A bought item is in use at once, so the next offer is to put it away. When the purchase is
    // refused the buy button stays.
    if (area && area->TryBuyMarketItem()) ShowMarketButtons(false, false, true);
}

void DecorationPanel::Click_UseMarketItem() {
    DecorationArea* area = currentManager.get();
    if (!area || area->selectedMarketItem < 0) return;
    if (!area->marketsItems[static_cast<size_t>(area->selectedMarketItem)].isBuy) return;
    // The result is the new state: true means the item is now on display, so the not-use button
    // replaces the use button.
    const bool used = area->ChangeUseTypeMarketItem();
    ShowMarketButtons(false, !used, used);
}

// Goes back one level at a time: an open room closes first, then a selected market item is left,
// and only with neither does the editor close.
void DecorationPanel::Back() {
    DecorationArea* area = currentManager.get();
    if (area && area->selectedRoom) {
        SelectedRoom(area->selectedRoomIndex);  // closes it
        return;
    }
    if (area && area->selectedMarketItem >= 0) {
        area->GoMain();
        ShowMarketButtons(false, false, false);
        return;
    }
    Close();
}

void DecorationPanel::Close() {
    if (DecorationArea* area = currentManager.get()) area->Close();
    currentManager.reset();
    // Both branches end in the ToGame event, so the player gets back to the game even when the
    // manager is gone.
    if (DecorationManager* manager = decorationManager.get())
        manager->EndDecaration();
    else
        EventManager::UIEvents.ToGame.Invoke();
}
