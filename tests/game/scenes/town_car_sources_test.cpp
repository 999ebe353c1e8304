// A new game's town offers cars: the market (open on the first day, a Monday) and the roadside
// fill their places with buyable cars, each with a seller who opens the buy panel when talked to.

#include <gtest/gtest.h>

#include "game/activities/lockpick_controller.h"
#include "game/cars/car.h"
#include "game/cars/car_door_trigger.h"
#include "game/cars/car_settings.h"
#include "game/frame/event_manager.h"
#include "game/player/player_inventory.h"
#include "game/trading/town_car_spawner.h"
#include "platform/widgets/text.h"
#include "game/scenes/scene_test_support.h"
#include "game/trading/buy_car_spawner.h"
#include "game/trading/car_buying_area.h"
#include "game/trading/car_trade_area.h"
#include "game/trading/expertise_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/widgets/ui_query.h"

namespace {
// Loads the town as a new game and waits for the log line that says the market is filled before
// looking at a car. From there one test follows a market car to its seller and the buy panel, and
// the other follows a street car to its locked door and the lock-pick in the player's hands. Both
// call OnInteract directly on the object instead of walking the player up to it, then run some
// time so that the result can appear.
class TownCarSourcesTest : public SceneTest {};

int Buyable(const CarSourceBase& source) {
    int n = 0;
    // Adds 1 for a buyable car and 0 otherwise. The test of `c` comes first because a place may
    // hold an empty reference, which must not be followed.
    for (const Ref<Car>& c : source.cars) n += c && c->CurrentStateID() == CarStateBase::ID::Buyable;
    return n;
}

TEST_F(TownCarSourcesTest, ANewGamesTownHasCarsToBuyWithSellersToTalkTo) {
    Load(kTownScene);
    // Allows 60 seconds instead of the usual 30. Counting before this line is logged could find
    // the market half filled.
    ASSERT_TRUE(RunUntilLog("Done Spawning Car Market", 60));
    CarTradeArea* market = FindObjectOfType<CarTradeArea>(true);
    BuyCarSpawner* roadside = FindObjectOfType<BuyCarSpawner>(true);
    ASSERT_TRUE(market && roadside);
    EXPECT_NE(FindObjectOfType<ExpertiseManager>(true), nullptr);
    // One buyable car for each place: with 12 spawn points the count must be 12, so a single empty
    // place or a car in another state fails.
    EXPECT_EQ(Buyable(*market), static_cast<int>(market->spawnPoints.size()));
    EXPECT_GE(market->spawnPoints.size(), 10u);
    EXPECT_GT(Buyable(*roadside), 0);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/carTradeAreaPanel")));

    CarBuyingArea* seller = CarBuyingArea::Of(market->cars[0].get());
    ASSERT_NE(seller, nullptr);
    EXPECT_TRUE(seller->IsInteractable());
    EXPECT_GE(seller->bargainMaxCount, 2);
    seller->OnInteract();
    // The panel does not have to open at once; the talk with the seller gets six seconds to lead
    // to it.
    Seconds(6);
    UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->state, UI_Manager::State::CarBuying);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/CarBuyPanel/body/mainPanel/buyButton")));
}
// A car parked in the town's streets has a locked door: the player picks its lock with a
// lock-pick from the inventory, and without one is told so. The market's cars have none.
TEST_F(TownCarSourcesTest, AStreetCarsLockedDoorOpensTheLockPick) {
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("Done Spawning Car Market", 60));
    TownCarSpawner* street = FindObjectOfType<TownCarSpawner>(true);
    CarTradeArea* market = FindObjectOfType<CarTradeArea>(true);
    ASSERT_TRUE(street && market);
    // Runs at most 1800 frames and stops at the first car. The street fills on its own time, so
    // the market's log line says nothing about it.
    for (int i = 0; i < 60 * 30 && street->cars.empty(); ++i) Frames(1);
    ASSERT_FALSE(street->cars.empty()) << "the street has its cars on the first day";
    Car* car = street->cars.front().get();
    ASSERT_TRUE(car && car->carSettings);
    GameObject* door = car->carSettings->thiefDoor.get();
    ASSERT_TRUE(door && door->activeSelf()) << "a street car's locked door (the car may be hidden from a far player)";
    EXPECT_FALSE(market->cars.front()->carSettings->thiefDoor->activeSelf()) << "the market's cars are not locked";
    CarDoorTrigger* lock = door->GetComponent<CarDoorTrigger>();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->Interact_ID(), IInteractable::InteractID::Thief);

    PlayerInventory* inventory = EventManager::PlayerEvents.Inventory.Invoke();
    ASSERT_NE(inventory, nullptr);
    // Set outright, so the test does not depend on what a new game puts in the inventory.
    inventory->lockPickCount = 0;
    lock->OnInteract();
    Seconds(0.5);
    bool told = false;
    // Searches inactive texts too, and `|=` keeps a hit once one is found, whatever texts follow.
    for (const Text* t : FindObjectsOfType<Text>(true)) told |= t->text.find("lockpickin yok!") != std::string::npos;
    EXPECT_TRUE(told) << "the notice that there is no lock-pick";
    // A refused attempt must not leave the pick in the player's hands.
    EXPECT_EQ(inventory->currentItemID, PlayerInventory::EmptyHands);

    // Only the count changes between the two attempts on the same door, so the different outcome
    // is due to it.
    inventory->lockPickCount = 1;
    lock->OnInteract();
    Seconds(0.5);
    EXPECT_EQ(inventory->currentItemID, PlayerInventory::LockPick);
    // The item ID is also the index into inventoryList.
    LockpickController* pick = inventory->inventoryList[PlayerInventory::LockPick]->GetComponent<LockpickController>();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->car.get(), car) << "the pick works this car's lock";
}
}  // namespace
