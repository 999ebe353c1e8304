#pragma once
// What the player owns (tablet, hammer, beers, scrap metal, lock-picks, an auction ticket), the
// one object held in the hand (chosen from the radial menu), the one piece of trash carried, the
// newspaper the police hand over, scrap sold at the junkyard, and the saved counts.
//
// One switch of the held item at a time: a request while a switch runs finishes that one at once
// (its item put away or taken out without the waits) and then starts its own, so two items are
// never out together. Trash is carried beside empty hands: taking trash puts the tool away, and
// trash already carried is dropped before the new piece is taken (it stays shown).

#include <string>
#include <vector>

#include "game/frame/i_saveable.h"
#include "game/player/inventory_save_data.h"
#include "game/ui/circle_menu.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/seam.h"

class Car;
class Skill;
class Hammer;
class Tablet;
class Text;
class TrashBox;
class TrashObj;
class Transform;

// Calls into the trash and the lock-pick, which are built later.
struct InventorySeams {
    // TrashObj.SetupCarry: the trash goes to the carry point and stops being usable.
    static inline Seam<void(::TrashObj*, ::Transform*)> SetupCarry{"InventorySeams::SetupCarry"};
    // The carried trash falls where it is: usable again, its body free.
    static inline Seam<void(::TrashObj*)> ReleaseTrash{"InventorySeams::ReleaseTrash"};
    // TrashBox.ThrowTrash(trash, false).
    static inline Seam<void(::TrashBox*, ::TrashObj*)> ThrowTrash{"InventorySeams::ThrowTrash"};
    // LockpickController.car := car.
    static inline Seam<void(::Car*)> SetLockPickCar{"InventorySeams::SetLockPickCar"};

    static void Reset() {
        SetupCarry.Reset();
        ReleaseTrash.Reset();
        ThrowTrash.Reset();
        SetLockPickCar.Reset();
    }
};

class PlayerInventory : public Component, public SavedManager<"Inventory"> {
public:
    using InventorySaveData = PlayerInventory_InventorySaveData;

    enum ItemID : int {
        EmptyHands = 0,
        TabletItem = 1,
        Sponge = 2,
        WashGun = 3,
        Beer = 4,
        HammerItem = 5,
        ScrapMetal = 6,
        LockPick = 7,
        kItemCount = 8,
    };
    static constexpr float kOutSeconds = 0.2f;     // the put-away animation
    static constexpr float kSettleSeconds = 0.2f;  // before the next switch is welcome
    static constexpr float kNoticeSeconds = 3;

    Ref<GameObject> trashParent;  // the carry point; active only while trash is carried
    TrashObj* currentTrash = nullptr;
    Ref<GameObject> currentPaper;  // the newspaper
    Ref<Text> paperText;
    Ref<GameObject> currentItem;
    int currentItemID = 0;
    bool switchingItem = false;
    int tabletCount = 0, hammerCount = 0, beerCount = 0, auctionTicket = 0, metalCount = 0, lockPickCount = 0;
    std::vector<Ref<GameObject>> inventoryList;  // one held object per id (ids 0 and 6: none)
    CircleMenu_CircleMenuSlots menu;  // slots 0..7 with their lock flags
    Skill* spongeSkill = nullptr;  // none counts as locked
    Skill* carWashMachineSkill = nullptr;
    InventorySaveData data;
    Ref<Tablet> tablet;
    Ref<Hammer> hammer;
    float metalPrice = 20;  // one piece of scrap

    // ISaveable
    void Save(GameData& gameData) override;
    void Load(GameData& gameData) override;

    void SwitchItem(int id);
    void CloseItem() { SwitchItem(EmptyHands); }
    void ClosingItem() { CloseItem(); }
    // Steps 1-4 of putting the item away at once, without animation or waits.
    void DirectClose();
    bool HoldsTablet() const { return currentItemID == TabletItem && currentItem; }

    void ListenCircleMenu(int id);
    void Input_OpenInventory();
    void Input_DropItem();
    void Input_LeftClick(bool performed);
    // The fire action held down or let go: the sponge and the washer work while it is down.
    void Input_HoldTool(bool down);

    void AddTablet() { tabletCount = 1; }
    void AddHammer() { hammerCount = 1; }
    void AddBeer(int v);
    void AddMetal();
    void SellAllMetal();
    void AddLockPick(int v) { lockPickCount += v; }
    void SuccesLockPick() { CloseItem(); }
    void FailLockPick() { CloseItem(); }
    void OpenLockPick(Car* car);
    bool IsHaveAnAuctionTicket() const { return auctionTicket > 0; }
    // 0: a ticket is already held; 2: too little money (nothing charged); 1: bought.
    int AddAuctionTicket(float price);
    void RemoveAuctionTicket() { auctionTicket = 0; }
    void AddPaper(const std::string& carName);

    void CollectTrash(TrashObj* trash);
    void TrashToBox(TrashBox* box);
    void DropTrash();

    // The menu's lock flags from the counts and skills (slot 7 keeps its own).
    void UpdateMenuLocks();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Routine SwitchRoutine(int id);
    void FinishRunningSwitch();
    void PutAwayNow();
    void TakeOut(int id);
    void ShowCarryPoint(bool shown);

    RoutineId switchRoutine_ = 0;
    int switchTarget_ = 0;
};
