/*
 * Lets the player walk through rooms, their furniture and the purchasable items, switching cameras
 * as the selection moves. SelectRoom() comes before SelectFurniture(), which comes before
 * SelectFurnitureType(); market items are chosen separately by index. Moving on first leaves the
 * old selection, so its camera goes off and an item preview ends. GoMain() resets all selections.
 * Save() and Load() keep purchases and choices in the preferences, under keys built from the area
 * number and list positions.
 */
#include "game/business/decoration_area.h"

#include "game/business/furniture.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/store/steam_stats_id.h"
#include "platform/core/game_object.h"
#include "platform/core/localization.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"

namespace {
void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}
}  // namespace

// Area 1, room 2, part 0, variant 3 gives "1UnlockRoom2Furniture0MarketItem3". The numbers are
// list positions, so reordering rooms, parts or variants makes stored values apply to different
// ones.
std::string DecorationArea::UnlockKey(int area, int room, int part, int variant) {
    return std::to_string(area) + "UnlockRoom" + std::to_string(room) + "Furniture" + std::to_string(part) +
           "MarketItem" + std::to_string(variant);
}
std::string DecorationArea::SelectedKey(int area, int room, int part) {
    return std::to_string(area) + "Selected_Room" + std::to_string(room) + "Furniture" + std::to_string(part);
}
std::string DecorationArea::BuyKey(int area, int item) { return std::to_string(area) + "Buy" + std::to_string(item); }
std::string DecorationArea::UseKey(int area, int item) { return std::to_string(area) + "Use" + std::to_string(item); }

void DecorationArea::Start() {
    Localize();
    // Guards against a second registration, which would leave one listener that OnDestroy() could
    // not remove.
    if (!listening_) {
        languageListener_ = Localization::AddLanguageChangedListener([this] { Localize(); });
        listening_ = true;
    }
}

void DecorationArea::OnDestroy() {
    if (listening_) Localization::RemoveLanguageChangedListener(languageListener_);
    listening_ = false;
}

void DecorationArea::Localize() {
    for (Room& room : rooms) {
        // A room without a translation shows its raw id as its name.
        const std::string key = "decorationRoom_" + room.roomID;
        room.roomName = Localization::Has(key) ? Localization::Get(key) : room.roomID;
    }
}

void DecorationArea::Save(int a) const {
    for (int r = 0; r < static_cast<int>(rooms.size()); ++r) {
        const Room& room = rooms[static_cast<size_t>(r)];
        for (int p = 0; p < static_cast<int>(room.parts.size()); ++p) {
            const Furniture* part = room.parts[static_cast<size_t>(p)].get();
            // An empty slot is skipped but still uses up its index, so the keys of the parts after
            // it do not shift.
            if (!part) continue;
            for (int m = 0; m < part->VariantCount(); ++m)
                Prefs::SetInt(UnlockKey(a, r, p, m), part->marketList[static_cast<size_t>(m)].unLock ? 1 : 0);
            Prefs::SetInt(SelectedKey(a, r, p), part->selectedIndex);
        }
    }
    for (int i = 0; i < static_cast<int>(marketsItems.size()); ++i) {
        Prefs::SetInt(BuyKey(a, i), marketsItems[static_cast<size_t>(i)].isBuy ? 1 : 0);
        Prefs::SetInt(UseKey(a, i), marketsItems[static_cast<size_t>(i)].isUse ? 1 : 0);
    }
}

void DecorationArea::Load(int a) {
    for (int r = 0; r < static_cast<int>(rooms.size()); ++r) {
        Room& room = rooms[static_cast<size_t>(r)];
        for (int p = 0; p < static_cast<int>(room.parts.size()); ++p) {
            Furniture* part = room.parts[static_cast<size_t>(p)].get();
            if (!part) continue;
            // The first variant is unlocked whatever is stored, so each part with variants has one
            // to fall back on. These flags must be set before the stored selection is tested
            // below.
            for (int m = 0; m < part->VariantCount(); ++m)
                part->marketList[static_cast<size_t>(m)].unLock = m == 0 || Prefs::GetInt(UnlockKey(a, r, p, m), 0) == 1;
            int selected = Prefs::GetInt(SelectedKey(a, r, p), 0);
            if (!part->IsUnlocked(selected)) {
                Log::Warning("Decoration: stored variant " + std::to_string(selected) + " of " + part->partID +
                             " does not exist or is not bought; the first is used");
                selected = 0;
            }
            part->selectedIndex = selected;
            // Applies the choice to the furniture; a part without variants has nothing to select.
            if (part->VariantCount() > 0) part->SelectIndex(selected);
        }
    }
    for (int i = 0; i < static_cast<int>(marketsItems.size()); ++i) {
        MarketItem& item = marketsItems[static_cast<size_t>(i)];
        // A missing key reads as 0, so on a first start no item is bought or in use.
        item.isBuy = Prefs::GetInt(BuyKey(a, i), 0) != 0;
        item.isUse = Prefs::GetInt(UseKey(a, i), 0) != 0;
        ShowMarketItem(i);
    }
}

void DecorationArea::ShowMarketItem(int i) {
    if (i < 0 || i >= static_cast<int>(marketsItems.size())) return;
    const MarketItem& item = marketsItems[static_cast<size_t>(i)];
    // Both flags are needed: a bought item that was put away stays hidden.
    Show(item.obj, item.isBuy && item.isUse);
}

void DecorationArea::LeaveFurniture() {
    // Does nothing but clear the pointer when no furniture is selected, so the other selection
    // methods can call it unconditionally.
    if (Furniture* part = selectedFurniture) {
        Show(part->cam, false);
        part->Check();
    }
    selectedFurniture = nullptr;
}

bool DecorationArea::SelectRoom(int roomIndex) {
    LeaveFurniture();
    // Choosing the open room again closes it and returns to the main view. The result tells the
    // caller whether a room was opened.
    if (roomIndex == selectedRoomIndex && selectedRoom) {
        Show(selectedRoom->cam, false);
        selectedRoom = nullptr;
        selectedRoomIndex = -1;
        Show(mainCam, true);
        return false;
    }
    if (roomIndex < 0 || roomIndex >= static_cast<int>(rooms.size())) return false;
    if (selectedRoom) Show(selectedRoom->cam, false);
    Show(mainCam, false);
    selectedRoomIndex = roomIndex;
    // Points into the `rooms` vector, so that list must not grow or shrink while a room is
    // selected.
    selectedRoom = &rooms[static_cast<size_t>(roomIndex)];
    Show(selectedRoom->cam, true);
    return true;
}

void DecorationArea::SelectFurniture(int partIndex) {
    LeaveFurniture();
    // A part can be chosen only inside a selected room; otherwise the call just leaves the
    // previous furniture.
    if (!selectedRoom || partIndex < 0 || partIndex >= static_cast<int>(selectedRoom->parts.size())) return;
    Furniture* part = selectedRoom->parts[static_cast<size_t>(partIndex)].get();
    if (!part) return;
    // The part's camera takes over from the room's.
    Show(selectedRoom->cam, false);
    selectedFurniture = part;
    Show(part->cam, true);
}

void DecorationArea::SelectFurnitureType(int variant) {
    if (selectedFurniture) selectedFurniture->SelectIndex(variant);
}

void DecorationArea::SelectMarketItem(int itemIndex) {
    if (selectedMarketItem >= 0 && selectedMarketItem < static_cast<int>(marketsItems.size())) {
        Show(marketsItems[static_cast<size_t>(selectedMarketItem)].cam, false);
        // Ends the preview of the previous item: one that is not both bought and in use disappears
        // again.
        ShowMarketItem(selectedMarketItem);
    }
    // Any index outside the list becomes -1, the mark for no selection that the item methods below
    // test for.
    selectedMarketItem = itemIndex >= 0 && itemIndex < static_cast<int>(marketsItems.size()) ? itemIndex : -1;
    if (selectedMarketItem < 0) return;
    const MarketItem& item = marketsItems[static_cast<size_t>(selectedMarketItem)];
    Show(item.cam, true);
    Show(item.obj, true);  // a preview
}

void DecorationArea::UseMarketItem(bool use) {
    if (selectedMarketItem < 0) return;
    MarketItem& item = marketsItems[static_cast<size_t>(selectedMarketItem)];
    // Only a bought item can be put to use.
    item.isUse = use && item.isBuy;
    // Also ends a preview: for an item not yet bought isUse ends up false, so it is hidden.
    Show(item.obj, item.isUse);
}

bool DecorationArea::ChangeUseTypeMarketItem() {
    if (selectedMarketItem < 0) return false;
    // The flag is read back afterwards, because UseMarketItem() may refuse: for an item not
    // bought, false is flipped to true, turned back to false there, and false is returned.
    UseMarketItem(!marketsItems[static_cast<size_t>(selectedMarketItem)].isUse);
    return marketsItems[static_cast<size_t>(selectedMarketItem)].isUse;
}

bool DecorationArea::TryBuyMarketItem() {
    if (selectedMarketItem < 0) return false;
    MarketItem& item = marketsItems[static_cast<size_t>(selectedMarketItem)];
    // Bought once: a second press must not take the price again.
    if (item.isBuy || !CashManager::CheckCash(item.price)) return false;
    EventManager::AddStats.Invoke(SteamStatsID::decoration);
    item.isBuy = true;
    // A new purchase is put to use at once, so the previewed item stays visible when the selection
    // moves on.
    item.isUse = true;
    ShowMarketItem(selectedMarketItem);
    // Paid only after the cash check above; the price goes in as a negative amount, so a price of
    // 500 adds -500.
    CashManager::AddCash(-item.price);
    return true;
}

void DecorationArea::GoMain() {
    // Furniture, room and market item are all let go before the main camera comes on, so none of
    // their cameras is left running.
    LeaveFurniture();
    if (selectedRoom) Show(selectedRoom->cam, false);
    selectedRoom = nullptr;
    selectedRoomIndex = -1;
    // The index -1 selects nothing and so just ends the current item's preview.
    SelectMarketItem(-1);
    Show(mainCam, true);
}

void DecorationArea::Close() {
    // Resets everything through GoMain(), which turns the main camera on; it therefore has to be
    // switched off afterwards.
    GoMain();
    Show(mainCam, false);
}
