// A new game's town offers cars: the market (open on the first day, a Monday) and the roadside
// fill their places with buyable cars, each with a seller who opens the buy panel when talked to.

#include <gtest/gtest.h>

#include "game/cars/car.h"
#include "game/scenes/scene_test_support.h"
#include "game/trading/buy_car_spawner.h"
#include "game/trading/car_buying_area.h"
#include "game/trading/car_trade_area.h"
#include "game/trading/expertise_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/widgets/ui_query.h"

namespace {
class TownCarSourcesTest : public SceneTest {};

int Buyable(const CarSourceBase& source) {
    int n = 0;
    for (const Ref<Car>& c : source.cars) n += c && c->CurrentStateID() == CarStateBase::ID::Buyable;
    return n;
}

TEST_F(TownCarSourcesTest, ANewGamesTownHasCarsToBuyWithSellersToTalkTo) {
    Load(kTownScene);
    ASSERT_TRUE(RunUntilLog("Done Spawning Car Market", 60));
    CarTradeArea* market = FindObjectOfType<CarTradeArea>(true);
    BuyCarSpawner* roadside = FindObjectOfType<BuyCarSpawner>(true);
    ASSERT_TRUE(market && roadside);
    EXPECT_NE(FindObjectOfType<ExpertiseManager>(true), nullptr);
    EXPECT_EQ(Buyable(*market), static_cast<int>(market->spawnPoints.size()));
    EXPECT_GE(market->spawnPoints.size(), 10u);
    EXPECT_GT(Buyable(*roadside), 0);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/carTradeAreaPanel")));

    CarBuyingArea* seller = CarBuyingArea::Of(market->cars[0].get());
    ASSERT_NE(seller, nullptr);
    EXPECT_TRUE(seller->IsInteractable());
    EXPECT_GE(seller->bargainMaxCount, 2);
    seller->OnInteract();
    Seconds(6);
    UI_Manager* ui = EventManager::UIEvents.UIManager.Invoke();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->state, UI_Manager::State::CarBuying);
    EXPECT_TRUE(UIQuery::IsShown(UIQuery::Find("GameCanvas/CarBuyPanel/body/mainPanel/buyButton")));
}
}  // namespace
