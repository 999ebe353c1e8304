// Decoration in the running town: the stored keys, a fresh game's furniture, buying and previewing
// variants and market items through the panel, and the state kept in the stored preferences.
#include <string>

#include "game/business/decoration_area.h"
#include "game/business/decoration_manager.h"
#include "game/business/decoration_panel.h"
#include "game/business/furniture.h"
#include "game/frame/cash_manager.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_data.h"
#include "game/scenes/scene_test_support.h"
#include "game/ui/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/render/renderer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_query.h"
#include "platform/widgets/widget.h"

namespace {

// Click and Shown put this path in front of the names they are given. A test that needs a
// component rather than a yes or no builds the full path itself for UIQuery::Find.
constexpr const char* kPanel = "GameCanvas/DecorationPanel";

// Every test starts in a loaded town with 1000 in cash. The office is area 0 and the house area 1,
// the same numbers that open the stored keys. The raw pointers are looked up again in SetUp for
// each test, because they point into the town that test has loaded.
class DecorationTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Load(kTownScene);
        // The lookups below wait for this line in the log, since the manager and its areas are
        // read from the running town.
        ASSERT_TRUE(RunUntilLog("START GAME!"));
        manager = EventManager::DecorationManager.Invoke();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->areas.size(), 2u);
        office = manager->areas[0].get();
        house = manager->areas[1].get();
        ASSERT_FALSE(office->rooms.empty());
        bench = Part(office, "Bench");
        floor = Part(office, "LotFloor");
        ASSERT_NE(bench, nullptr);
        ASSERT_NE(floor, nullptr);
        // A round, known sum, so that a purchase can be checked as 1000 minus the price on the
        // item, whatever that price is.
        CashManager::cash->cash = 1000;
    }
    // Searches the rooms in order and gives the first part with this id, passing over empty
    // references. Null means no room has it, which SetUp turns into a failure before a test can
    // use the pointer.
    static Furniture* Part(DecorationArea* area, const std::string& id) {
        for (DecorationArea::Room& room : area->rooms)
            for (const Ref<Furniture>& p : room.parts)
                if (p && p->partID == id) return p.get();
        return nullptr;
    }
    static bool Click(const std::string& below) { return UIQuery::Click(std::string(kPanel) + "/" + below); }
    // An empty name asks about the panel itself. The check covers the parents too, so a button on
    // a hidden page counts as hidden, and so does a path that finds no object.
    static bool Shown(const std::string& below) {
        GameObject* go = UIQuery::Find(below.empty() ? std::string(kPanel) : std::string(kPanel) + "/" + below);
        return go && go->activeInHierarchy();
    }
    // Reads the model's own switch, not its parents'. The index goes straight into the list, so
    // the caller must pass a variant that exists.
    static bool ModelShown(const Furniture& part, int variant) {
        return part.marketList[static_cast<size_t>(variant)].model->activeSelf();
    }
    // The panel is opened through the manager, not by a click, and gets one frame before the
    // check.
    void Open() {
        manager->StartDecaration();
        Frames(1);
        ASSERT_TRUE(Shown(""));
    }
    // Forgets the decoration in memory, as a fresh start of the game does, then loads it.
    void Reload() {
        for (const Ref<DecorationArea>& a : manager->areas) {
            // Just the ownership flags are wiped. The selected index is left as it was, so the
            // tests that read it after this call are checking what loading wrote. The stored
            // preferences stay too, as they are what the load has to read back.
            for (DecorationArea::Room& room : a->rooms)
                for (const Ref<Furniture>& p : room.parts)
                    for (Furniture::MarketList& v : p->marketList) v.unLock = false;
            for (DecorationArea::MarketItem& item : a->marketsItems) item.isBuy = item.isUse = false;
        }
        GameData data;
        // The record handed over is blank, so any choice that comes back must have come from the
        // stored preferences.
        manager->Load(data);
        // Loading is complete when the call returns, with no frames run in between.
        EXPECT_FALSE(manager->IsWorkingData());
    }

    DecorationManager* manager = nullptr;
    DecorationArea* office = nullptr;
    DecorationArea* house = nullptr;
    Furniture* bench = nullptr;
    Furniture* floor = nullptr;
};

// Needs no town, since the keys are built from the indices alone. The area number leads and the
// others follow their words without padding: area 1, room 10, part 0, variant 12 gives
// "1UnlockRoom10Furniture0MarketItem12". A change in this spelling would leave choices stored
// under the old keys unfound.
TEST(DecorationKeys, AreWrittenAsDecimalNumbersAroundTheirWords) {
    const struct {
        std::string key, expected;
    } cases[] = {
        {DecorationArea::UnlockKey(0, 1, 2, 3), "0UnlockRoom1Furniture2MarketItem3"},
        {DecorationArea::UnlockKey(1, 10, 0, 12), "1UnlockRoom10Furniture0MarketItem12"},
        {DecorationArea::SelectedKey(1, 0, 2), "1Selected_Room0Furniture2"},
        {DecorationArea::BuyKey(0, 4), "0Buy4"},
        {DecorationArea::UseKey(1, 0), "1Use0"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST_F(DecorationTest, AFreshGameHasTheFirstVariantsNoItemsAndTheHouseLocked) {
    for (const Ref<DecorationArea>& a : manager->areas) {
        for (const DecorationArea::Room& room : a->rooms)
            for (const Ref<Furniture>& p : room.parts) {
                EXPECT_EQ(p->selectedIndex, 0) << p->partID;
                // Variant 0 must be open and the rest closed, so one comparison covers both sides
                // for every variant.
                for (int v = 0; v < p->VariantCount(); ++v) EXPECT_EQ(p->IsUnlocked(v), v == 0) << p->partID << v;
            }
        for (const DecorationArea::MarketItem& item : a->marketsItems) {
            EXPECT_FALSE(item.isBuy);
            EXPECT_FALSE(item.obj->activeSelf()) << item.itemname;
        }
    }
    EXPECT_TRUE(ModelShown(*bench, 0));
    EXPECT_FALSE(ModelShown(*bench, 1));

    Open();
    // The house is still locked, so its button is dimmed and refuses the click, while the office's
    // button beside it has full alpha.
    GameObject* houseButton = UIQuery::Find(std::string(kPanel) + "/managerBttn1");
    EXPECT_FLOAT_EQ(houseButton->GetComponent<CanvasGroup>()->alpha, DecorationPanel::kLockedAlpha);
    EXPECT_FALSE(Click("managerBttn1")) << "a locked area cannot be chosen";
    EXPECT_FLOAT_EQ(UIQuery::Find(std::string(kPanel) + "/managerBttn0")->GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_TRUE(house->isLock);
}

// One long visit to the panel. The steps build on each other: the part chosen, the variant
// previewed and the cash left by one block are where the next one starts.
TEST_F(DecorationTest, APreviewRevertsUnlessBoughtAndABuyTakesItsPriceOnce) {
    Open();
    ASSERT_TRUE(Click("roomBttn0"));
    EXPECT_TRUE(Shown("furnitureMainPanel"));
    ASSERT_TRUE(Click("furnitureMainPanel/furnitureBttn0"));  // the bench
    EXPECT_TRUE(Shown("furniturePanel"));
    // Choosing a part switches on that part's own camera.
    EXPECT_TRUE(bench->cam->activeSelf());

    // The sofa previewed, not bought: another part brings the bench back.
    ASSERT_TRUE(Click("furniturePanel/furnitureTypeBttn2"));
    EXPECT_TRUE(ModelShown(*bench, 2));
    EXPECT_TRUE(Shown("buyButton"));
    ASSERT_TRUE(Click("furnitureMainPanel/furnitureBttn1"));
    EXPECT_TRUE(ModelShown(*bench, 0));
    EXPECT_FALSE(ModelShown(*bench, 2));
    // A preview swaps the model but not the selected index, which is what lets the panel find its
    // way back.
    EXPECT_EQ(bench->selectedIndex, 0);

    // Too dear: nothing is taken or unlocked.
    CashManager::cash->cash = 100;
    ASSERT_TRUE(Click("furnitureMainPanel/furnitureBttn0"));
    // Relies on variant 1 costing more than 100 and no more than 1000, so that the same button
    // first refuses and then sells.
    ASSERT_TRUE(Click("furniturePanel/furnitureTypeBttn1"));
    ASSERT_TRUE(Click("buyButton"));
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 100);
    EXPECT_FALSE(bench->IsUnlocked(1));

    CashManager::cash->cash = 1000;
    // The refused purchase left the preview standing, so the button works again without the
    // variant being chosen anew.
    ASSERT_TRUE(Click("buyButton"));
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1000 - bench->marketList[1].price);
    EXPECT_TRUE(bench->IsUnlocked(1));
    EXPECT_EQ(bench->selectedIndex, 1);
    EXPECT_FALSE(Shown("buyButton"));
    // Bought: choosing it again costs nothing.
    ASSERT_TRUE(Click("furniturePanel/furnitureTypeBttn1"));
    EXPECT_FALSE(Shown("buyButton"));

    // The sign is edited on its own page, not chosen among variants.
    ASSERT_TRUE(Click("furnitureMainPanel/furnitureBttn2"));
    EXPECT_TRUE(Shown("signPanel"));
    EXPECT_FALSE(Shown("furniturePanel"));

    // A texture part puts its material into the lot's renderer; closing undoes an unbought preview.
    Renderer* lot = GameObject::Find("DealershipLot")->GetComponent<Renderer>();
    // Copied before the preview, as the renderer's colour is about to change. Comparing the red
    // channel is enough as long as the two materials differ in it.
    const Color before = lot->material().color();
    ASSERT_TRUE(Click("furnitureMainPanel/furnitureBttn3"));
    EXPECT_FALSE(Shown("signPanel"));
    ASSERT_TRUE(Click("furniturePanel/furnitureTypeBttn2"));
    EXPECT_FLOAT_EQ(lot->material().color().r, floor->marketList[2].material.color().r);
    ASSERT_TRUE(Click("backBttn"));  // closes the room
    ASSERT_TRUE(Click("backBttn"));  // closes the panel
    Frames(1);
    EXPECT_FALSE(Shown(""));
    EXPECT_FLOAT_EQ(lot->material().color().r, before.r);
    EXPECT_EQ(EventManager::UIEvents.UIManager.Invoke()->state, UI_Manager::State::Game);
}

// Owning an item and showing it are separate flags. The test drives them apart, bought but not in
// use, and checks that both survive saving and loading.
TEST_F(DecorationTest, AMarketItemBoughtAndHiddenStaysHiddenAfterLoading) {
    Open();
    ASSERT_TRUE(Click("marketBttn"));
    ASSERT_TRUE(Click("marketPanel/marketItemSlot0"));
    // A reference into the area's list, so the checks after the reload read what loading wrote and
    // not an old copy.
    DecorationArea::MarketItem& flag = office->marketsItems[0];
    EXPECT_TRUE(flag.obj->activeSelf()) << "previewed";
    EXPECT_TRUE(Shown("marketBuyBttn"));
    ASSERT_TRUE(Click("marketBuyBttn"));
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1000 - flag.price);
    EXPECT_TRUE(flag.isBuy && flag.isUse);
    // Asked of the area directly, past the panel's buttons: a second purchase is refused there and
    // the cash stays as it was.
    EXPECT_FALSE(office->TryBuyMarketItem()) << "bought once, paid once";
    EXPECT_FLOAT_EQ(CashManager::cash->cash, 1000 - flag.price);
    ASSERT_TRUE(Click("marketNotUseBttn"));
    EXPECT_FALSE(flag.isUse);
    EXPECT_TRUE(Shown("marketUseBttn"));
    ASSERT_TRUE(Click("backBttn"));
    EXPECT_FALSE(flag.obj->activeSelf());

    GameData data;
    manager->Save(data);
    // Area 0, item 0: the purchase is stored as 1 and the use as 0. Hiding the item must not cost
    // the player the ownership.
    EXPECT_EQ(Prefs::GetInt("0Buy0"), 1);
    EXPECT_EQ(Prefs::GetInt("0Use0"), 0);
    Reload();
    EXPECT_TRUE(flag.isBuy);
    EXPECT_FALSE(flag.isUse);
    EXPECT_FALSE(flag.obj->activeSelf());
}

// A stored choice counts if its variant is also unlocked. Stored 1 with variant 1 unlocked gives
// 1; the same without the unlock gives 0; 7 and -3 give 0 as well.
TEST_F(DecorationTest, StoredChoicesThatCannotBeInForceFallBackToTheFirstVariant) {
    const struct {
        int stored;
        bool unlockStored;
        int expected;
    } cases[] = {{1, true, 1}, {1, false, 0}, {7, true, 0}, {-3, false, 0}};
    for (const auto& c : cases) {
        Prefs::SetInt(DecorationArea::SelectedKey(0, 0, 0), c.stored);
        // The 0 is written out, not skipped, because the cases share the preferences: the first
        // leaves a 1 here that would make the second pass as unlocked.
        Prefs::SetInt(DecorationArea::UnlockKey(0, 0, 0, 1), c.unlockStored ? 1 : 0);
        Reload();
        EXPECT_EQ(bench->selectedIndex, c.expected) << "stored " << c.stored;
        EXPECT_TRUE(ModelShown(*bench, c.expected));
    }
}

}  // namespace
