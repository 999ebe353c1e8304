// The inventory as the town builds it: one held item at a time, scrap sold, counts saved.
#include "game/player/player_inventory.h"

#include <gtest/gtest.h>

#include "game/frame/cash.h"
#include "game/frame/cash_manager.h"
#include "game/frame/game_data.h"
#include "game/scenes/inventory_items.h"
#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "tests/support/engine_fixture.h"

namespace {

// The cash is shared static state, so the fixture swaps in its own and puts the earlier object
// back afterwards. The tests can then expect exact amounts starting from 1000.
class PlayerInventoryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        saved = CashManager::cash;
        CashManager::cash = std::make_shared<Cash>();
        CashManager::cash->cash = 1000;
        inventory = BuildPlayerInventory();
        Frames(1);
    }
    void TearDown() override {
        CashManager::cash = saved;
        EngineTest::TearDown();
    }
    // Counts the item objects that are switched on. A slot may hold no object, so null entries are
    // skipped.
    int ItemsOut() const {
        int n = 0;
        for (const auto& item : inventory->inventoryList)
            if (item && item->activeSelf()) ++n;
        return n;
    }
    PlayerInventory* inventory = nullptr;
    std::shared_ptr<Cash> saved;
};

TEST_F(PlayerInventoryTest, OneSwitchAtATimeNeverTwoItemsOut) {
    inventory->SwitchItem(PlayerInventory::TabletItem);
    // The call only starts the switch, which then runs over several frames; switchingItem tells
    // that one is under way.
    EXPECT_TRUE(inventory->switchingItem);
    Frames(2);
    // This request arrives two frames into the first switch. It must neither show a second item
    // nor get lost: the hammer has to be in hand at the end.
    inventory->SwitchItem(PlayerInventory::HammerItem);  // while the tablet is still coming out
    for (int i = 0; i < 60; ++i) {
        // The count is read on each of the 60 frames, because an overlap of two items could last a
        // single frame and be gone by the end.
        EXPECT_LE(ItemsOut(), 1) << "frame " << i;
        Frames(1);
    }
    EXPECT_FALSE(inventory->switchingItem);
    EXPECT_EQ(inventory->currentItemID, PlayerInventory::HammerItem);
    EXPECT_TRUE(inventory->inventoryList[PlayerInventory::HammerItem]->activeSelf());
    EXPECT_FALSE(inventory->inventoryList[PlayerInventory::TabletItem]->activeSelf());

    inventory->ListenCircleMenu(PlayerInventory::HammerItem);  // the held item again: put away
    Frames(30);
    EXPECT_EQ(inventory->currentItemID, PlayerInventory::EmptyHands);
    inventory->ListenCircleMenu(PlayerInventory::ScrapMetal);  // scrap is held as empty hands
    Frames(30);
    EXPECT_EQ(inventory->currentItemID, PlayerInventory::EmptyHands);
    EXPECT_EQ(ItemsOut(), 0);
}

TEST_F(PlayerInventoryTest, ScrapIsSoldAtItsPriceAndLocksItsSlot) {
    inventory->SellAllMetal();
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1000) << "no metal, no pay";
    for (int i = 0; i < 3; ++i) inventory->AddMetal();
    // The slot's lock follows the count: it opens once there is metal and closes when the sale
    // brings the count to zero.
    EXPECT_FALSE(inventory->menu.slots[PlayerInventory::ScrapMetal].isLock);
    inventory->SellAllMetal();
    // Three pieces at 20 each bring 1000 to 1060.
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1000 + 3 * 20);
    EXPECT_EQ(inventory->metalCount, 0);
    EXPECT_TRUE(inventory->menu.slots[PlayerInventory::ScrapMetal].isLock);
}

TEST_F(PlayerInventoryTest, CountsAndTicketSurviveSaveAndLoadWithEmptyHands) {
    inventory->AddTablet();
    inventory->AddHammer();
    inventory->AddBeer(2);
    inventory->AddMetal();
    inventory->AddLockPick(3);
    // The return value is the number of tickets added. The refused second call returns 0 and must
    // not charge either, so one price of 100 leaves 900.
    EXPECT_EQ(inventory->AddAuctionTicket(100), 1);
    EXPECT_EQ(inventory->AddAuctionTicket(100), 0) << "a second ticket is refused";
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 900);
    GameData data;
    inventory->Save(data);
    // The whole record is compared as parsed JSON, so a missing, renamed or additional field fails
    // as well as a wrong count. The ticket is stored as a number like the other counts.
    EXPECT_EQ(data.inventorySave,
              ParseJson(R"({"tabletCount":1,"hammerCount":1,"beerCount":2,"metalCount":1,"lockPickCount":3,"auctionTicket":1})")
                  .value());

    // Taken out after Save and on the old inventory, so the tablet in hand must not show up in the
    // fresh one, which gets its counts from the record alone.
    inventory->SwitchItem(PlayerInventory::TabletItem);
    Frames(30);
    PlayerInventory* fresh = BuildPlayerInventory();
    Frames(1);
    fresh->Load(data);
    Frames(30);
    EXPECT_EQ(fresh->tabletCount, 1);
    EXPECT_EQ(fresh->hammerCount, 1);
    EXPECT_EQ(fresh->beerCount, 2);
    EXPECT_EQ(fresh->metalCount, 1);
    EXPECT_EQ(fresh->lockPickCount, 3);
    EXPECT_TRUE(fresh->IsHaveAnAuctionTicket());
    EXPECT_EQ(fresh->currentItemID, PlayerInventory::EmptyHands);

    // fresh still holds a tablet from the load above. A record without inventory data has to bring
    // the count back to 0 rather than leave the earlier value standing.
    GameData old;  // a record from before the inventory existed
    fresh->Load(old);
    EXPECT_EQ(fresh->tabletCount, 0);
}

TEST_F(PlayerInventoryTest, TheLastBeerPutsTheBottleAway) {
    inventory->AddBeer(2);
    // Two less one leaves a bottle, so it stays in hand. Nothing here calls SwitchItem: AddBeer
    // itself brings the bottle out, and the step from 1 to 0 puts it away and locks the slot.
    inventory->AddBeer(-1);
    Frames(30);
    EXPECT_EQ(inventory->currentItemID, PlayerInventory::Beer);
    inventory->AddBeer(-1);
    Frames(30);
    EXPECT_EQ(inventory->currentItemID, PlayerInventory::EmptyHands);
    EXPECT_TRUE(inventory->menu.slots[PlayerInventory::Beer].isLock);
}

}  // namespace
