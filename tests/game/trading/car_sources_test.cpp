// The sources of buyable cars in a headless street: the market's weekdays and hours, its count of
// cars by level, a bought car that stays the player's when the market closes, a talking seller
// who keeps the car until the talk ends, the roadside spawner after a load, and distance hiding.

#include "game/cars/car_states/car_buyable_state.h"
#include "game/trading/buy_car_spawner.h"
#include "game/trading/car_trade_area.h"
#include "tests/game/trading/buying_scene.h"

namespace {
using Info = TimeManager_DayInfo;
using Type = Info::InfoType;
// Shortens the building of a time message. The second field stays 1 throughout, and the clock is 7
// unless a test cares about the hour.
Info At(TimeManager_Day day, Type type, float clock = 7) { return Info{day, 1, clock, type}; }
}  // namespace

// Fixture for both kinds of car source. A test builds a source with Make, sends it time messages
// or opens it directly, lets the engine run so that the planned cars appear, and then counts what
// stands there for sale.
class CarSourcesTest : public BuyingSceneTest {
protected:
    // Builds a source with its points in a row 8 units apart: four points get x = -40, -32, -24
    // and -16. The cars' parent is a child object, so it can be switched off while the source
    // itself stays active. With 0 points the source has nowhere to place a car.
    template <class Source>
    Source* Make(int points) {
        GameObject* root = GameObject::Create("Source");
        Source* source = root->AddComponent<Source>();
        GameObject* parent = GameObject::Create("Cars", &root->transform());
        source->carParents = parent;
        for (int i = 0; i < points; ++i) {
            GameObject* p = GameObject::Create("Point" + std::to_string(i), &parent->transform());
            p->transform().setPosition({8.0f * static_cast<float>(i) - 40, 0.6f, 20});
            source->spawnPoints.push_back(p);
        }
        source->disPoint = root;
        // A short interval, so that even ten cars are out within the three seconds the tests wait.
        source->spawnTime = 0.1f;
        return source;
    }
    static int Buyable(const CarSourceBase& s) {
        int n = 0;
        // The reference is tested before it is used. A car back in the pool is inactive and a
        // bought one is in the Idle state, so neither is counted.
        for (const Ref<Car>& c : s.cars) n += c && c->gameObject()->activeInHierarchy() && c->CurrentStateID() == CarStateBase::ID::Buyable;
        return n;
    }
};

TEST_F(CarSourcesTest, TheMarketOpensOnItsWeekdaysOnlyAndClosesAtNightOrSleep) {
    CarTradeArea* market = Make<CarTradeArea>(4);
    market->openDays = {TimeManager_Day::Monday, TimeManager_Day::Friday};
    // Equal lower and upper bounds take the chance out of a ratio: exactly one high and one mid
    // car are asked for.
    market->HighRatio = {1, 1};
    market->MidRatio = {1, 1};
    GameObject* badge = GameObject::Create("badge");
    badge->SetActive(false);
    market->tradePanel = badge;
    struct Case {
        TimeManager_Day day;
        Type type;
        bool open;
    } cases[] = {
        {TimeManager_Day::Tuesday, Type::Day, false}, {TimeManager_Day::Monday, Type::Day, true},
        {TimeManager_Day::Monday, Type::Night, false}, {TimeManager_Day::Friday, Type::Day, true},
        {TimeManager_Day::Friday, Type::Sleep, false}, {TimeManager_Day::Saturday, Type::Day, false},
        {TimeManager_Day::Friday, Type::InitMe, false},  // after a load: wait for the next morning
    };
    // The cases share one market and run in order, so each closing case after an opening one must
    // also clear the four cars left by it. Friday's InitMe comes after Friday's Sleep, when the
    // market is already closed, and must not reopen it although Friday is a market day.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.day)) + "/" + std::to_string(static_cast<int>(c.type)));
        market->TimeControl(At(c.day, c.type));
        Engine::Get().RunSeconds(3);
        EXPECT_EQ(market->isOpenToday, c.open);
        EXPECT_EQ(badge->activeSelf(), c.open);
        EXPECT_EQ(Buyable(*market), c.open ? 4 : 0);
    }
    EXPECT_TRUE(Log::Contains("Done Spawning Car Market"));
}

TEST_F(CarSourcesTest, TheMarketFillsItsPlacesHighAndMidFirstAndLowTheRest) {
    CarTradeArea* market = Make<CarTradeArea>(10);
    market->openDays = {TimeManager_Day::Monday};
    market->HighRatio = {2, 2};
    market->MidRatio = {3, 3};
    market->TimeControl(At(TimeManager_Day::Monday, Type::Day));
    // The plan is complete as soon as TimeControl returns, while the cars themselves need time to
    // appear.
    ASSERT_EQ(market->PlannedCount(), 10);
    const CarsData& catalogue = CarsData::Shipped();
    auto in = [](const std::vector<CarData*>& list, const CarData* d) {
        return std::find(list.begin(), list.end(), d) != list.end();
    };
    for (int i = 0; i < 10; ++i) {
        const CarData* d = market->TMPspawnDatas[static_cast<std::size_t>(i)];
        // With ratios fixed at 2 and 3, places 0 and 1 are high, 2 to 4 are mid, and the remaining
        // 5 to 9 are low.
        const auto& list = i < 2 ? catalogue.highCars : i < 5 ? catalogue.midCars : catalogue.lowCars;
        EXPECT_TRUE(in(list, d)) << i;
    }
    // Every place is planned once, and a point with a car on it is never planned again.
    Engine::Get().RunSeconds(3);
    EXPECT_EQ(Buyable(*market), 10);
    // All ten points now carry a car, so the search for a free one gives null.
    EXPECT_EQ(market->GetRandomPoint(), nullptr);
}

TEST_F(CarSourcesTest, ABoughtMarketCarStaysThePlayersWhenTheMarketClosesAndATalkingSellerKeepsHisCar) {
    money->cash = 1e7f;
    CarTradeArea* market = Make<CarTradeArea>(3);
    market->openDays = {TimeManager_Day::Monday};
    market->TimeControl(At(TimeManager_Day::Monday, Type::Day));
    Engine::Get().RunSeconds(3);
    ASSERT_EQ(Buyable(*market), 3);
    // The handles are taken before anything closes, because the market's own list changes later.
    // One car is bought, one has its seller talking, and one is left alone to show the normal
    // closing.
    Ref<Car> boughtCar = market->cars[0];
    Ref<Car> talkedTo = market->cars[1];
    Ref<Car> left = market->cars[2];
    ASSERT_TRUE(boughtCar->carBuyableState->OnBuy(boughtCar->carData.customerSellPrice));
    seller = CarBuyingArea::Of(talkedTo.get());
    seller->OnInteract();
    ASSERT_TRUE(seller->isTalking);

    market->TimeControl(At(TimeManager_Day::Monday, Type::Night));
    Frames(2);
    ASSERT_TRUE(boughtCar);
    EXPECT_TRUE(boughtCar->gameObject()->activeInHierarchy());
    EXPECT_EQ(boughtCar->CurrentStateID(), CarStateBase::ID::Idle);
    EXPECT_TRUE(boughtCar->carStates.isBuying);
    EXPECT_FALSE(left->gameObject()->activeInHierarchy());  // back in the pool
    EXPECT_TRUE(talkedTo->gameObject()->activeInHierarchy());
    // The closing could not remove this car during the talk, so the seller is marked to do it when
    // the talk ends.
    EXPECT_TRUE(seller->destroyAfterTalking);
    panel->Back();  // the talk ends: now the car goes
    Frames(2);
    EXPECT_FALSE(talkedTo->gameObject()->activeInHierarchy());
    // The next market day never takes the bought car back.
    market->TimeControl(At(TimeManager_Day::Monday, Type::Day));
    // A full second market day runs, so fresh cars come and go around the bought one, which must
    // stay active and Idle.
    Engine::Get().RunSeconds(3);
    market->TimeControl(At(TimeManager_Day::Monday, Type::Sleep));
    Frames(2);
    EXPECT_TRUE(boughtCar->gameObject()->activeInHierarchy());
    EXPECT_EQ(boughtCar->CurrentStateID(), CarStateBase::ID::Idle);
}

TEST_F(CarSourcesTest, TheRoadsideOpensAfterALoadOnlyBefore19AndHidesItsCarsFromAFarPlayer) {
    BuyCarSpawner* roadside = Make<BuyCarSpawner>(4);
    roadside->randomMinMax = {3, 3};
    roadside->midCount = {1, 1};
    roadside->lowCount = {1, 1};
    // 19.5 is past the limit of 19, so nothing may open. The second load at 18 then starts from a
    // source that is still empty.
    roadside->TimeControl(At(TimeManager_Day::Sunday, Type::InitMe, 19.5f));
    Engine::Get().RunSeconds(2);
    EXPECT_EQ(Buyable(*roadside), 0);
    roadside->TimeControl(At(TimeManager_Day::Sunday, Type::InitMe, 18));
    // Three cars on four points, because both ends of the random range are 3.
    EXPECT_EQ(roadside->PlannedCount(), 3);
    Engine::Get().RunSeconds(3);
    EXPECT_EQ(Buyable(*roadside), 3);
    EXPECT_TRUE(roadside->isReady);

    GameObject* me = GameObject::Create("Me");
    roadside->minRange = 100;
    // The source learns whose distance to measure from this event, so it has to be sent before the
    // player is moved.
    EventManager::PlayerEvents.MyTransform.Invoke(&me->transform());
    // With a range of 100 around the source, z = 150 is out of reach and hides the cars, while z =
    // 50 brings them back.
    me->transform().setPosition({0, 0, 150});
    Frames(1);
    EXPECT_FALSE(roadside->carParents->activeSelf());
    me->transform().setPosition({0, 0, 50});
    Frames(1);
    EXPECT_TRUE(roadside->carParents->activeSelf());

    roadside->TimeControl(At(TimeManager_Day::Sunday, Type::Night, 20));
    Frames(2);
    // The list itself must be empty. Counting buyable cars would also give zero if they were
    // merely hidden.
    EXPECT_TRUE(roadside->cars.empty());
}

TEST_F(CarSourcesTest, AnEmptyCatalogueOrNoFreePointPlacesNothing) {
    CarsData empty;
    BuyCarSpawner* roadside = Make<BuyCarSpawner>(2);
    roadside->carsData = &empty;
    roadside->randomMinMax = {3, 3};
    // Open is called directly, so neither weekday nor hour plays a part. Three cars are asked for,
    // but the empty catalogue leaves the plan at 0.
    roadside->Open();
    EXPECT_EQ(roadside->PlannedCount(), 0);
    EXPECT_TRUE(Log::Contains("data is null"));
    CarTradeArea* market = Make<CarTradeArea>(0);
    market->HighRatio = {2, 2};
    market->Open();
    EXPECT_EQ(market->PlannedCount(), 0);
    Engine::Get().RunSeconds(3);
    // Having no place for a car does not keep the market shut: it counts as open with nothing in
    // it.
    EXPECT_TRUE(market->isOpenToday);
}
