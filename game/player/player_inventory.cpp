/*
 * Keeps what the player owns as counts and what the player holds as one active object out of
 * inventoryList, whose index is the item id. Input, the circle menu and game events lead to
 * SwitchItem, which runs a timed coroutine: drop trash, hide the paper, put the old item away,
 * take out the new one. switchingItem and switchTarget_ describe a switch in progress, so a later
 * request can finish it at once before starting its own. Save and Load carry the counts but not
 * the held item.
 */
#include "game/player/player_inventory.h"

#include "game/player/hammer.h"
#include "game/player/hand_cleaner.h"

#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_data.h"
#include "game/frame/skill.h"
#include "game/frame/tq_helper.h"
#include "game/player/hammer.h"
#include "game/player/hand_cleaner.h"
#include "game/player/input_manager.h"
#include "game/player/input_reader.h"
#include "game/store/steam_stats_id.h"
#include "game/trading/tablet.h"
#include "game/ui/panel_opener.h"
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/widgets/text.h"

namespace {

// A skill that is not assigned counts as locked, so its tool cannot be picked from the menu.
bool Locked(const Skill* skill) { return !skill || skill->isLock; }

}  // namespace

void PlayerInventory::OnEnable() {
    EventManager::PlayerEvents.Inventory.Add(this, [this] { return this; });
    EventManager::PlayerEvents.CollectTrash.Add(this, [this](TrashObj* t) { CollectTrash(t); });
    EventManager::PlayerEvents.TrashToBox.Add(this, [this](TrashBox* b) { TrashToBox(b); });
    EventManager::PlayerEvents.OpenLockPick.Add(this, [this](Car* c) { OpenLockPick(c); });
    menu.selectIndex.Add(this, [this](int id) { ListenCircleMenu(id); });
    InputReader& input = InputReader::Shared();
    input.playerInput.playerInventory.Add(this, [this] { Input_OpenInventory(); });
    input.PlayerHideItem.Add(this, [this] { Input_DropItem(); });
    input.Fire.Add(this, [this](const InputReader::Context& c) {
        Input_LeftClick(c.performed());
        // A held tool needs both edges: performed sends true and canceled sends false. The started
        // phase is neither, so it must not reach the tool as a release.
        if (c.performed() || c.canceled()) Input_HoldTool(c.performed());
    });
    InputSeams::HoldsTablet = [](PlayerInventory* inventory) { return inventory && inventory->HoldsTablet(); };
    InputSeams::TabletBack = [](PlayerInventory* inventory) {
        if (inventory && inventory->tablet) inventory->tablet->Back();
    };
    PanelOpenerSeams::dropHeldItem = [this] { Input_DropItem(); };
}

void PlayerInventory::OnDisable() {
    EventManager::PlayerEvents.Inventory.Remove(this);
    EventManager::PlayerEvents.CollectTrash.Remove(this);
    EventManager::PlayerEvents.TrashToBox.Remove(this);
    EventManager::PlayerEvents.OpenLockPick.Remove(this);
    menu.selectIndex.Remove(this);
    InputReader& input = InputReader::Shared();
    input.playerInput.playerInventory.Remove(this);
    input.PlayerHideItem.Remove(this);
    input.Fire.Remove(this);
    InputSeams::HoldsTablet = nullptr;
    InputSeams::TabletBack = nullptr;
    // This function captures the inventory itself, so leaving it set would let a panel call into a
    // disabled or destroyed object.
    PanelOpenerSeams::dropHeldItem = nullptr;
    // A flag left set would make OpenLockPick refuse and the next SwitchItem finish a switch that
    // belongs to the time before disabling.
    switchingItem = false;
}

void PlayerInventory::Start() {
    if (tablet) tablet->Setup();
}

// --- holding ---------------------------------------------------------------------------------

void PlayerInventory::SwitchItem(int id) {
    // Scrap metal is only counted, never held, so choosing it empties the hands, as does an id
    // outside 0 to kItemCount - 1.
    if (id == ScrapMetal || id < 0 || id >= kItemCount) id = EmptyHands;
    FinishRunningSwitch();
    switchingItem = true;
    switchTarget_ = id;
    switchRoutine_ = StartCoroutine(SwitchRoutine(id));
}

// Brings a switch in progress to its end state without the waits. If beer is on its way out of the
// menu and the tablet is chosen, the beer is in hand at once and the tablet's own routine then
// puts it away. Stopping the coroutine first keeps it from taking out its item later, over the new
// one.
void PlayerInventory::FinishRunningSwitch() {
    if (!switchingItem) return;
    StopCoroutine(switchRoutine_);
    DropTrash();
    if (currentPaper) currentPaper->SetActive(false);
    PutAwayNow();
    TakeOut(switchTarget_);
    switchingItem = false;
}

// The two waits are the reason for switchingItem: the first lets the "Out" animation play before
// the object is deactivated, the second lets the new item settle. Empty hands, or an item without
// an Animator, skip the first wait.
Routine PlayerInventory::SwitchRoutine(int id) {
    DropTrash();
    if (currentPaper) currentPaper->SetActive(false);
    if (GameObject* held = currentItem.get()) {
        if (Animator* anim = held->GetComponent<Animator>()) {
            anim->SetTrigger("Out");
            co_await WaitForSeconds{kOutSeconds};
        }
        PutAwayNow();
    }
    TakeOut(id);
    co_await WaitForSeconds{kSettleSeconds};
    switchingItem = false;
}

// Goes through the whole list rather than currentItem alone, so an item left active in some other
// way is hidden too and at most one shows after TakeOut.
void PlayerInventory::PutAwayNow() {
    for (const Ref<GameObject>& item : inventoryList)
        if (GameObject* o = item.get(); o && o->activeSelf()) o->SetActive(false);
    currentItem = nullptr;
}

// An id past the end of the list still becomes currentItemID, with no object to show. The id must
// not be negative; SwitchItem has already ruled that out for the switch paths.
void PlayerInventory::TakeOut(int id) {
    currentItemID = id;
    currentItem = id < static_cast<int>(inventoryList.size()) ? inventoryList[id] : Ref<GameObject>();
    if (GameObject* o = currentItem.get()) o->SetActive(true);
}

// Unlike FinishRunningSwitch, this abandons a running switch: its target never appears, and the
// hands are empty on return.
void PlayerInventory::DirectClose() {
    if (switchingItem) StopCoroutine(switchRoutine_);
    DropTrash();
    if (currentPaper) currentPaper->SetActive(false);
    PutAwayNow();
    TakeOut(EmptyHands);
    switchingItem = false;
}

void PlayerInventory::ListenCircleMenu(int id) {
    // currentItemID changes only in TakeOut, so during the "Out" wait the choice is still compared
    // with the item being put away.
    if (id == currentItemID) CloseItem();
    else SwitchItem(id);
}

void PlayerInventory::UpdateMenuLocks() {
    auto lock = [this](int slot, bool locked) {
        if (slot < static_cast<int>(menu.slots.size())) menu.slots[slot].isLock = locked;
    };
    lock(TabletItem, tabletCount <= 0);
    lock(Beer, beerCount <= 0);
    lock(ScrapMetal, metalCount <= 0);
    lock(HammerItem, hammerCount <= 0);
    lock(Sponge, Locked(spongeSkill));
    lock(WashGun, Locked(carWashMachineSkill));
}

void PlayerInventory::Input_OpenInventory() {
    CloseItem();
    // Must come before the menu is handed over: Load, for one, changes the counts without touching
    // the slots.
    UpdateMenuLocks();
    EventManager::UIEvents.OpenCirclePanel.Invoke(menu);
}

void PlayerInventory::Input_DropItem() {
    if (HoldsTablet() && tablet) tablet->Hide();
    else CloseItem();
}

void PlayerInventory::Input_LeftClick(bool performed) {
    if (!performed || currentItemID != HammerItem) return;
    GameObject* held = currentItem.get();
    if (!held || !held->activeInHierarchy()) return;
    // The hammer reference must be the very object in hand, so a hammer elsewhere in the scene is
    // not swung.
    if (Hammer* h = hammer.get(); h && h->gameObject() == held) h->LeftClick();
}

void PlayerInventory::Input_HoldTool(bool down) {
    GameObject* held = currentItem.get();
    if (!held) return;
    if (HandCleaner* tool = held->GetComponent<HandCleaner>()) tool->ButtonValue(down);
}

// --- counts ----------------------------------------------------------------------------------

void PlayerInventory::AddBeer(int v) {
    beerCount += v;
    if (Beer < static_cast<int>(menu.slots.size())) menu.slots[Beer].isLock = beerCount <= 0;
    // A negative amount means a beer was used. Going from 2 to 1 takes out the next one through a
    // fresh switch; going from 1 to 0 locks the slot and closes the item.
    if (v < 0) {
        if (beerCount > 0) SwitchItem(Beer);
        else CloseItem();
    }
}

void PlayerInventory::AddMetal() {
    if (ScrapMetal < static_cast<int>(menu.slots.size())) menu.slots[ScrapMetal].isLock = false;
    metalCount += 1;
}

void PlayerInventory::SellAllMetal() {
    if (metalCount <= 0) {
        EventManager::NewNotification.Invoke(TQHelper::GetLocalize("junkyard_noHaveMetal"), kNoticeSeconds);
        return;
    }
    const float pay = static_cast<float>(metalCount) * metalPrice;
    EventManager::AddStatsWithValue.Invoke(SteamStatsID::sell_metal, metalCount);
    std::string text = TQHelper::GetLocalize("junkyard_sellMetal");
    auto put = [&text](const std::string& key, const std::string& value) {
        // The search resumes behind the inserted value, so each placeholder is replaced wherever
        // it occurs and a value that contains the key cannot loop forever.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    };
    put("{0}", std::to_string(metalCount));
    put("{1}", TQHelper::GetFormat(pay));
    EventManager::NewNotification.Invoke(text, kNoticeSeconds);
    CashManager::AddCash(pay);
    // Reset last, because the statistic, the notice and the pay are all taken from the count.
    metalCount = 0;
    if (ScrapMetal < static_cast<int>(menu.slots.size())) menu.slots[ScrapMetal].isLock = true;
}

void PlayerInventory::OpenLockPick(Car* car) {
    if (switchingItem) return;
    if (lockPickCount > 0) {
        // The car is passed on before the switch, so it is already known when the lock pick
        // becomes active.
        InventorySeams::SetLockPickCar(car);
        SwitchItem(LockPick);
    } else {
        EventManager::NewNotification.Invoke("lockpickin yok!", kNoticeSeconds);
    }
}

// Returns 0 when a ticket is already owned, 2 when the cash does not suffice and 1 when it was
// bought. Cash is taken only in the last case, so a second ticket is never charged.
int PlayerInventory::AddAuctionTicket(float price) {
    if (IsHaveAnAuctionTicket()) return 0;
    if (!CashManager::CheckCash(price)) return 2;
    CashManager::AddCash(-price);
    auctionTicket = 1;
    return 1;
}

void PlayerInventory::AddPaper(const std::string& carName) {
    CloseItem();
    FinishRunningSwitch();  // the newspaper is shown on empty hands, not hidden by the switch
    if (Text* t = paperText.get()) {
        std::string text =
            "dün gece 1 hırsızın galerine girip {0} arabası çaldığı görülmüş.polisler bu olayın üzerine düşerek "
            "hırsızın bulunması için uğraşacaktır.";
        // The text has to contain "{0}": without it find gives npos and replace throws
        // std::out_of_range.
        text.replace(text.find("{0}"), 3, TQHelper::Bold(TQHelper::Color(carName, "orange")));
        t->text = text;
    }
    if (currentPaper) currentPaper->SetActive(true);
}

// --- trash -----------------------------------------------------------------------------------

void PlayerInventory::ShowCarryPoint(bool shown) {
    if (GameObject* p = trashParent.get()) p->SetActive(shown);
}

void PlayerInventory::CollectTrash(TrashObj* trash) {
    if (!trash) return;
    // The piece in hand falls first, so the new one is carried (and shown) after the tool is away.
    DropTrash();
    CloseItem();
    ShowCarryPoint(true);
    // Recorded only after the tool is put away, since an item switch calls DropTrash and would let
    // go of the new piece. For the same reason any later switch drops it.
    currentTrash = trash;
    InventorySeams::SetupCarry(trash, trashParent ? &trashParent->transform() : nullptr);
}

void PlayerInventory::TrashToBox(TrashBox* box) {
    if (currentTrash) {
        InventorySeams::ThrowTrash(box, currentTrash);
        // The piece now belongs to the box; forgetting it here keeps the next DropTrash from
        // releasing it a second time.
        currentTrash = nullptr;
    }
    ShowCarryPoint(false);
}

void PlayerInventory::DropTrash() {
    if (TrashObj* trash = currentTrash) {
        // Cleared before the event goes out, so a handler that leads back here, for example by
        // switching items, finds nothing left to drop.
        currentTrash = nullptr;
        EventManager::PlayerEvents.DropTrash.Invoke(trash);
        InventorySeams::ReleaseTrash(trash);
    }
    ShowCarryPoint(false);
}

// --- save ------------------------------------------------------------------------------------

// The auction ticket is kept too: it was paid for, and a reload must not take it away.
void PlayerInventory::Save(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("saving inventory");
    data.auctionTicket = auctionTicket;
    data.tabletCount = tabletCount;
    data.hammerCount = hammerCount;
    data.beerCount = beerCount;
    data.metalCount = metalCount;
    data.lockPickCount = lockPickCount;
    gameData.inventorySave = ToJson(data);
    Log::Info("saving inventory is done");
}

void PlayerInventory::Load(GameData& gameData) {
    const WorkingData working(*this);
    Log::Info("loading inventory");
    // Starts from zeros, so counts from an earlier load cannot stay behind where the record has no
    // value.
    data = InventorySaveData{};
    // A record from before the inventory existed is an empty object: every count starts at 0.
    FromJson(gameData.inventorySave, data, "inventorySave");
    tabletCount = data.tabletCount;
    hammerCount = data.hammerCount;
    beerCount = data.beerCount;
    metalCount = data.metalCount;
    lockPickCount = data.lockPickCount;
    auctionTicket = data.auctionTicket;
    // The held item is not part of the record, so whatever was in hand before loading is put away,
    // and carried trash is dropped, through the normal timed switch.
    SwitchItem(EmptyHands);
    Log::Info("loading inventory is done");
}
