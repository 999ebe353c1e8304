/*
 * Draws forty cars from one template with forty seeds and judges the two price prototypes by the
 * log they write, plus the price and record the first one leaves behind. Both sit on the same
 * object, but the template is given to the first alone. The log is cleared before each Create,
 * since the checks on the first line and on the line count must see one call's output.
 */
#include "game/cars/buyable_car_creator.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "tests/game/cars/car_test_support.h"
#include "tests/support/engine_fixture.h"

namespace {

class BuyableCarCreatorTest : public EngineTest {};

TEST_F(BuyableCarCreatorTest, ThePrototypesOnlyLogTheirDraws) {
    auto catalogue = MakeTestCatalogue();
    GameObject* tools = GameObject::Create("Price tools");
    auto* creator = tools->AddComponent<BuyableCarCreator>();
    auto* second = tools->AddComponent<NewBuyableCarCreator>();
    creator->data = catalogue->cars[0];

    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        Log::ClearCapture();
        const float price = creator->Create();
        EXPECT_LE(price, catalogue->cars[0]->marketValue);
        EXPECT_EQ(Log::Lines().front(), std::string(63, '-'));
        EXPECT_TRUE(Log::Contains("<color=green><b>FINAL PRICE : "));
        EXPECT_TRUE(Log::Contains(" mil") && Log::Contains(" fuel"));
        EXPECT_EQ(creator->newData.totalDamageValue, creator->newData.damageValue + creator->newData.paintValue);
        EXPECT_TRUE(creator->newData.mileage >= 5000 && creator->newData.mileage <= 150000);

        Log::ClearCapture();
        second->Create();
        EXPECT_EQ(Log::Lines().size(), 11u);
        EXPECT_TRUE(Log::Contains("Aracın satış fiyatı: "));
    }
    EXPECT_TRUE(catalogue->cars[0]->damagedParts.empty());  // the template is left alone

    // Without a template the price has to come out as 0 instead of a crash.
    creator->data = nullptr;
    EXPECT_EQ(creator->Create(), 0);
}

}  // namespace
