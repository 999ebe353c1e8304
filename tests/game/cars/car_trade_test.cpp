// The trade states of a car in a headless street: buying from a seller, loading saved cars,
// putting a car on sale with its customer schedule and price window, selling and taking off sale.

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "tests/game/cars/car_scene_test_support.h"

namespace {
using ID = CarStateBase::ID;
// A null reference, or one whose object has been destroyed, counts as not shown. Only the object's
// own switch is read, not those of its parents.
bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }
}  // namespace

TEST_F(CarSceneTest, BuyingPaysBooksTheDaysSpendingAndTellsTheOffice) {
    Car* car = Spawn(Model());
    car->SetupBuyableCar(nullptr);
    Engine::Get().RunSeconds(0.1);
    ASSERT_EQ(car->CurrentStateID(), ID::Buyable);
    EXPECT_TRUE(Shown(car->carSettings->carSeller));
    EXPECT_FALSE(car->carStates.isEnterable);
    // Starting from a figure other than 0 shows that the price is added to the day's total and
    // does not replace it: 1000 + 5000 = 6000.
    Prefs::SetFloat("DailySpend", 1000);

    ASSERT_TRUE(car->carBuyableState->OnBuy(5000));
    EXPECT_FLOAT_EQ(money->cash, 5000);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("DailySpend"), 6000);
    ASSERT_EQ(taxes.size(), 1u);
    EXPECT_EQ(taxes[0].first, kTaxTypeCar);
    EXPECT_FLOAT_EQ(taxes[0].second, 5000);
    EXPECT_EQ(bought, std::vector<Car*>{car});
    EXPECT_FLOAT_EQ(car->carData.buyPrice, 5000);
    EXPECT_EQ(car->CurrentStateID(), ID::Idle);
    EXPECT_TRUE(car->carStates.isBuying);
    EXPECT_TRUE(car->carStates.isEnterable);
    EXPECT_TRUE(Shown(car->carSettings->enterDoor));
    EXPECT_FALSE(Shown(car->carSettings->carSeller));
    EXPECT_TRUE(car->dvkController->enabled());
    // Exactly one, since a second subscription would make a single menu choice act twice.
    EXPECT_EQ(car->circleMenu.selectIndex.subscriberCount(), 1);
}

TEST_F(CarSceneTest, BuyingIsRefusedWhenTheMoneyDoesNotReach) {
    Car* car = Spawn(Model());
    car->SetupBuyableCar(nullptr);
    // One short of the first price, which tests the edge. The money does reach for -1, so that
    // price must be refused for its own sake; subtracting it would add to the cash. Both tries use
    // the same car, as a refusal leaves it Buyable.
    money->cash = 4999;
    for (float price : {5000.0f, -1.0f}) {
        EXPECT_FALSE(car->carBuyableState->OnBuy(price)) << price;
        EXPECT_FLOAT_EQ(money->cash, 4999);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("DailySpend"), 0);
        EXPECT_TRUE(bought.empty());
        EXPECT_TRUE(taxes.empty());
        EXPECT_EQ(car->CurrentStateID(), ID::Buyable);
        EXPECT_FALSE(car->carStates.isBuying);
    }
    EXPECT_TRUE(Log::Contains("not enough money"));
}

TEST_F(CarSceneTest, SettingBuyableAgainDrawsANewRecordAndLeavesTheTemplateAlone) {
    const CarData& model = Model();
    const float templateMileage = model.mileage;
    Car* car = Spawn(model);
    car->SetupBuyableCar(nullptr);
    const std::string firstPlate = car->carData.plateNumber;
    const std::string firstId = car->carData.specialID;
    // Asking for the state the car is already in must run its setup again and not be passed over
    // as no change.
    car->SetCarState(ID::Buyable);
    EXPECT_EQ(car->CurrentStateID(), ID::Buyable);
    // One difference is enough, so a draw that happens to repeat the plate or the code does not
    // fail the test.
    EXPECT_TRUE(car->carData.plateNumber != firstPlate || car->carData.specialID != firstId);
    // The state keeps a pointer to the car's own record, so it must still point there after the
    // new draw.
    EXPECT_EQ(car->carBuyableState->carData, &car->carData);
    // The car works on a record of its own. The template belongs to the shared catalogue, and a
    // draw written into it would show up in each car made from that model later.
    EXPECT_NE(&car->carData, &model);
    EXPECT_TRUE(model.plateNumber.empty());
    EXPECT_FLOAT_EQ(model.mileage, templateMileage);
    // The controller carries the record's fuel.
    EXPECT_FLOAT_EQ(car->dvkController->fuelTank, car->carData.fuelValue);
}

TEST_F(CarSceneTest, SavedCarNotOnSaleComesBackParkedAndEnterable) {
    Car* car = LoadOwned(Model(), 0, 42);
    EXPECT_EQ(car->CurrentStateID(), ID::Idle);
    EXPECT_TRUE(car->carStates.isBuying);
    EXPECT_FALSE(car->carStates.isSelling);
    EXPECT_TRUE(car->carStates.isEnterable);
    EXPECT_TRUE(Shown(car->carSettings->enterDoor));
    EXPECT_TRUE(Shown(car->carSettings->carTrigger));
    EXPECT_FALSE(Shown(car->carSettings->sellingObjs[0]));
    EXPECT_FLOAT_EQ(car->dvkController->fuelTank, 42);
    EXPECT_TRUE(toSell.empty());
}

TEST_F(CarSceneTest, SavedCarOnSaleComesBackOnSaleWithVisitsFromThePresentHour) {
    // Set before the car is loaded, because the visits are scheduled during the load. The earliest
    // one allowed is then 12 + 0.2 = 12.2.
    clock = 12;
    Car* car = LoadOwned(Model(), 9000);
    EXPECT_EQ(car->CurrentStateID(), ID::Sellable);
    EXPECT_TRUE(car->carStates.isSelling);
    EXPECT_FALSE(car->carStates.isEnterable);
    EXPECT_FALSE(Shown(car->carSettings->enterDoor));
    EXPECT_TRUE(Shown(car->carSettings->sellingObjs[0]));
    EXPECT_EQ(toSell, std::vector<Car*>{car});
    const auto& visits = car->carSellableState->customerTimes;
    ASSERT_FALSE(visits.empty());
    for (const auto& v : visits) {
        EXPECT_GE(v.comeTime, 12.2f);
        EXPECT_EQ(v.car, car);
        // No customer offers more than the asking price, whatever the car is worth.
        EXPECT_LE(v.tradePrice, 9000);
    }
    EXPECT_TRUE(std::is_sorted(visits.begin(), visits.end(),
                               [](const auto& a, const auto& b) { return a.comeTime < b.comeTime; }));
}

TEST_F(CarSceneTest, SavedBrokenDownCarComesBackBrokenDown) {
    // The two cars lie 5 either side of the limit, so the test does not settle what happens
    // exactly at it. The second stands 6 units away so that they do not overlap.
    Car* broken = LoadOwned(Model(), 0, 50, Car::kBreakdownDamage + 5);
    Car* dented = LoadOwned(Model(1), 0, 50, Car::kBreakdownDamage - 5, {6, 0.6f, 0});
    EXPECT_TRUE(broken->dvkController->carIsNotUsable);
    EXPECT_TRUE(broken->dvkController->NGear);
    EXPECT_FALSE(dented->dvkController->carIsNotUsable);
    broken->dvkController->StartEngine();
    dented->dvkController->StartEngine();
    // The dented car has to be running by then, which shows that the other engine is held off and
    // not merely slow to start.
    Engine::Get().RunSeconds(3);
    EXPECT_FALSE(broken->dvkController->engineRunning);
    EXPECT_TRUE(dented->dvkController->engineRunning);
}

// Starts its tests from an owned car that went on sale through ToSell, with a market value the
// test chooses.
class CarSaleTest : public CarSceneTest {
protected:
    Car* OnSale(float price, float marketValue = 10000) {
        Car* car = LoadOwned(Model(), 0);
        // Replaces the model's own figure, so the prices in these tests do not depend on the
        // shipped catalogue.
        car->carData.marketValue = marketValue;
        // ToSell refuses a car outside the sale area, so this flag must be set first.
        car->carStates.inGarage = true;
        EXPECT_TRUE(car->carSellableState->ToSell(price));
        return car;
    }
};

TEST_F(CarSaleTest, PuttingOnSaleShowsTheSignAndTellsTheOffice) {
    Car* car = OnSale(9000);
    EXPECT_EQ(car->CurrentStateID(), ID::Sellable);
    EXPECT_FLOAT_EQ(car->carData.sellPrice, 9000);
    EXPECT_TRUE(car->carStates.isSelling);
    EXPECT_FALSE(car->carStates.isEnterable);
    EXPECT_TRUE(Shown(car->carSettings->sellingObjs[0]));
    EXPECT_EQ(toSell, std::vector<Car*>{car});
}

TEST_F(CarSaleTest, ToSellChangesNothingOutsideTheSaleAreaWhenOnSaleOrWithoutAPrice) {
    struct Case {
        const char* what;
        bool inGarage;
        bool alreadyOnSale;
        float price;
    };
    // Each row breaks one condition and meets the others, so a refusal can only come from the
    // condition it names. The second row asks 5000 for a car on sale at 9000, so a price written
    // by mistake would show.
    const Case cases[] = {
        {"outside the sale area", false, false, 9000},
        {"already on sale", true, true, 5000},
        {"price 0", true, false, 0},
        {"negative price", true, false, -10},
    };
    for (const Case& c : cases) {
        Car* car = LoadOwned(Model(), 0);
        car->carStates.inGarage = c.inGarage;
        if (c.alreadyOnSale) {
            ASSERT_TRUE(car->carSellableState->ToSell(9000));
        }
        // The setup above may already have told the office, and only the call under test should
        // count.
        toSell.clear();
        const ID before = car->CurrentStateID();
        const float priceBefore = car->carData.sellPrice;
        EXPECT_FALSE(car->carSellableState->ToSell(c.price)) << c.what;
        EXPECT_EQ(car->CurrentStateID(), before) << c.what;
        EXPECT_FLOAT_EQ(car->carData.sellPrice, priceBefore) << c.what;
        EXPECT_TRUE(toSell.empty()) << c.what;
        // The next car appears in the same spot, so this one is removed and a frame is run before
        // the loop goes on.
        car->DestroyCar();
        Engine::Get().RunFrames(1);
    }
}

TEST_F(CarSaleTest, TheScheduleKeepsOnlyVisitsFromTwoTenthsOfAnHourAheadSorted) {
    struct Case {
        float now;
        // At 6 o'clock nothing is dropped, which gives 8 + 3 = 11 to 11 + 4 = 15 visits. At 19.9
        // the earliest visit kept would be at 20.1, after the last hour, so there are none. At 13
        // the count depends on the draw.
        int minCount, maxCount;
    };
    // 8-11 visitors and 3-4 low-ball ones, drawn between 7 and 20 o'clock.
    const Case cases[] = {{6, 11, 15}, {19.9f, 0, 0}, {13, 0, 15}};
    Car* car = OnSale(1e6f);
    auto& state = *car->carSellableState;
    for (const Case& c : cases) {
        // The visits are random, so each hour is drawn 25 times. A call must replace the old list;
        // if it added to it, the count would soon pass 15.
        for (int round = 0; round < 25; ++round) {
            state.UpdateCustomerTime(c.now);
            const int n = static_cast<int>(state.customerTimes.size());
            EXPECT_GE(n, c.minCount) << c.now;
            EXPECT_LE(n, c.maxCount) << c.now;
            int deaders = 0;
            for (const auto& v : state.customerTimes) {
                EXPECT_GE(v.comeTime, c.now + 0.2f);
                EXPECT_LE(v.comeTime, 20);
                deaders += v.isDeader;
            }
            // The low-ball customers can be counted in full only before 7; later some of their
            // visits have been dropped as past.
            if (c.now < 7) {
                EXPECT_GE(deaders, 3);
                EXPECT_LE(deaders, 4);
            }
            EXPECT_TRUE(std::is_sorted(state.customerTimes.begin(), state.customerTimes.end(),
                                       [](const auto& a, const auto& b) { return a.comeTime < b.comeTime; }));
        }
    }
}

TEST_F(CarSaleTest, OffersLieInThePriceWindowAndNeverAboveTheAskingPrice) {
    // An asking price this far above the window keeps the cap from hiding the upper bound of the
    // offers.
    Car* car = OnSale(1e6f);
    CarData& d = car->carData;
    d.marketValue = 10000;
    d.modifiedIncurred = 1000;
    d.damageValue = 10;
    d.paintValue = 20;
    // This comes to 14000 + 1050 - 142.5 - 123.5 = 14784, so the window runs from about 13749 to
    // 15819.
    const float B = 1.4f * 10000 + 1.05f * 1000 - 14.25f * 10 - 6.175f * 20;
    float low = 0, high = 0;
    CarSellableState::PriceWindow(d, low, high);
    EXPECT_NEAR(low, B * 0.93f, 0.05f);
    EXPECT_NEAR(high, B * 1.07f, 0.05f);
    auto& state = *car->carSellableState;
    for (int round = 0; round < 20; ++round) {
        state.UpdateCustomerTime(6);
        for (const auto& v : state.customerTimes) {
            if (v.isDeader) {
                // Low-ball offers lie between 80 percent of the lower bound and the bound itself,
                // here about 10999 to 13749. The small margins allow for float rounding.
                EXPECT_GE(v.tradePrice, low * 0.8f - 0.05f);
                EXPECT_LE(v.tradePrice, low + 0.05f);
            } else {
                EXPECT_GE(v.tradePrice, low - 0.05f);
                EXPECT_LE(v.tradePrice, high + 0.05f);
            }
        }
    }
    // Capped at the asking price.
    d.sellPrice = B;
    // Drawn again because visits already listed keep their old prices. The window still reaches
    // 15819, so offers above the new asking price of 14784 have to be cut down to it.
    state.UpdateCustomerTime(6);
    for (const auto& v : state.customerTimes) EXPECT_LE(v.tradePrice, B);
    // A car worth nothing: the bounds stand for 100 and 200.
    d.marketValue = d.modifiedIncurred = d.damageValue = d.paintValue = 0;
    // Raised again so that the cap does not interfere with the bounds checked next.
    d.sellPrice = 1e6f;
    state.UpdateCustomerTime(6);
    ASSERT_FALSE(state.customerTimes.empty());
    // With all figures at 0 the window would shrink to nothing, so the fixed bounds take over.
    // They hold for ordinary and low-ball customers alike, which is why isDeader is not looked at
    // here.
    for (const auto& v : state.customerTimes) {
        EXPECT_GE(v.tradePrice, 100);
        EXPECT_LE(v.tradePrice, 200);
    }
}

TEST_F(CarSaleTest, PaintWorkWeighsLessThanDamageInTheWindow) {
    Car* car = OnSale(1e6f);
    CarData& d = car->carData;
    float paintedLow = 0, paintedHigh = 0, damagedLow = 0, damagedHigh = 0;
    d.paintValue = 40;
    d.damageValue = 0;
    CarSellableState::PriceWindow(d, paintedLow, paintedHigh);
    d.paintValue = 0;
    d.damageValue = 40;
    CarSellableState::PriceWindow(d, damagedLow, damagedHigh);
    EXPECT_GT(paintedLow, damagedLow);
    // The same 40 points go once into paint and once into damage, so the other terms cancel and
    // only the weights remain: 0.93 * 8.075 * 40 is about 300.
    EXPECT_NEAR(paintedLow - damagedLow, 0.93f * (14.25f - 6.175f) * 40, 0.1f);
}

TEST_F(CarSaleTest, SellingBooksTheDaysEarningsAndRemovesTheCar) {
    Car* car = OnSale(9000);
    // A Ref turns false once its object is destroyed, while the plain pointer would go on looking
    // valid.
    Ref<Car> handle(car);
    Prefs::SetFloat("DailyEarning", 500);
    car->carSellableState->OnSell(8500);
    // 500 + 8500 = 9000; that this equals the asking price is chance. The tax check below shows
    // that the agreed price is booked, not the asked one.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("DailyEarning"), 9000);
    ASSERT_EQ(taxes.size(), 1u);
    EXPECT_FLOAT_EQ(taxes[0].second, 8500);
    // Only the address is compared. After OnSell the car may already be gone, so nothing may be
    // read through the pointer.
    EXPECT_EQ(sold, std::vector<Car*>{car});
    Engine::Get().RunFrames(1);
    EXPECT_FALSE(handle);  // removed (at once outside a frame, else at the frame's end)
}

TEST_F(CarSaleTest, TakingOffSaleParksTheCarAgain) {
    Car* car = OnSale(9000);
    car->carSellableState->UnSell();
    EXPECT_EQ(car->CurrentStateID(), ID::Idle);
    EXPECT_FALSE(car->carStates.isSelling);
    // The price must return to 0, because a saved record with a price above 0 is loaded as a car
    // on sale.
    EXPECT_FLOAT_EQ(car->carData.sellPrice, 0);
    EXPECT_TRUE(car->carStates.isEnterable);
    EXPECT_FALSE(Shown(car->carSettings->sellingObjs[0]));
    EXPECT_TRUE(car->carSellableState->customerTimes.empty());
    EXPECT_EQ(removed, std::vector<Car*>{car});
    // It can go on sale again.
    EXPECT_TRUE(car->carSellableState->ToSell(7000));
}

TEST_F(CarSaleTest, NoTradeStateTakesAPriceThatIsNotAboveZero) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    enum class Road { SellerBuy, Sale, AuctionBuy };
    const Road roads[] = {Road::SellerBuy, Road::Sale, Road::AuctionBuy};
    // NaN compares false with everything, so a test for price <= 0 alone would let it through.
    // Plus infinity is above 0 and has to be refused separately.
    const float prices[] = {0, -1, -kInf, kInf, kNaN};
    for (Road road : roads) {
        for (float price : prices) {
            SCOPED_TRACE(std::to_string(static_cast<int>(road)) + " at " + std::to_string(price));
            Car* car = nullptr;
            if (road == Road::Sale) {
                car = OnSale(9000);
            } else {
                car = Spawn(Model());
                if (road == Road::SellerBuy)
                    car->SetupBuyableCar(nullptr);
                else
                    car->carSetupController->SetupAuctionCar(CarData::CreateBuyableData(Model()));
            }
            const ID before = car->CurrentStateID();
            const float cashBefore = money->cash;
            // Starts as true, so a road that the switch does not handle fails the test and does
            // not pass unnoticed.
            bool taken = true;
            switch (road) {
            case Road::SellerBuy: taken = car->carBuyableState->OnBuy(price); break;
            case Road::Sale: taken = car->carSellableState->OnSell(price); break;
            case Road::AuctionBuy: taken = car->carAuctionState->OnBuy(price); break;
            }
            EXPECT_FALSE(taken);
            EXPECT_EQ(car->CurrentStateID(), before);
            // On the sale road the car is owned from the start, so the flag stays set; on the two
            // buying roads a refusal must leave it unset.
            EXPECT_EQ(car->carStates.isBuying, road == Road::Sale);
            EXPECT_FLOAT_EQ(money->cash, cashBefore);
            // The totals and lists are not cleared between rounds, so anything booked by a refused
            // call also shows in the rounds after it.
            EXPECT_FLOAT_EQ(Prefs::GetFloat("DailySpend"), 0);
            EXPECT_FLOAT_EQ(Prefs::GetFloat("DailyEarning"), 0);
            EXPECT_TRUE(taxes.empty());
            EXPECT_TRUE(bought.empty());
            EXPECT_TRUE(sold.empty());
            car->DestroyCar();
            Engine::Get().RunFrames(1);
        }
    }
    // A price above 0 still goes through on each road.
    Car* auctioned = Spawn(Model());
    auctioned->carSetupController->SetupAuctionCar(CarData::CreateBuyableData(Model()));
    EXPECT_TRUE(auctioned->carAuctionState->OnBuy(4000));
    EXPECT_TRUE(OnSale(9000)->carSellableState->OnSell(8000));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("DailySpend"), 4000);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("DailyEarning"), 8000);
    // One entry for the auction purchase and one for the sale; the 15 refused calls, 3 roads with
    // 5 prices each, have added none.
    EXPECT_EQ(taxes.size(), 2u);
}
