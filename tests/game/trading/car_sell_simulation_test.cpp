// The designer's sale simulator: its average price, bands, needle and customer counts.

#include <gtest/gtest.h>

#include "game/trading/car_sell_simulation.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "support/engine_fixture.h"

// Runs the sale simulator on its default setup, compares its average price, bands and needle with
// values worked out by hand, then moves the asking price through the bands and draws one seeded
// day of visits.
class CarSellSimulationTest : public EngineTest {};

TEST_F(CarSellSimulationTest, TheAskingPriceDecidesHowManyCustomersComeAndTheirPricesStayBelowIt) {
    CarSellSimulation* sim = GameObject::Create("Simulation")->AddComponent<CarSellSimulation>();
    Frames(1);
    const float A = 1000 + 50000 * 1.4f + 150 - 2 * 15 * 20 * 0.95f;  // 70,580
    EXPECT_NEAR(sim->avaregeSellPrice, A, 0.01f);
    EXPECT_NEAR(sim->minSellPrice, 0.93f * A, 0.01f);
    EXPECT_NEAR(sim->highAverage.y, 1.30f * A, 0.01f);
    // The needle sweeps 0 to -180 degrees between 0.7A and 1.3A: (75000 - 49406) / 42348 is about
    // 0.604, so about -108.8.
    EXPECT_NEAR(sim->needleAngle, -180 * (75000 - 0.7f * A) / (0.6f * A), 1e-3f);
    const struct {
        float price, min, max;
    } counts[] = {{A, 6, 7}, {A * 1.15f, 5, 6}, {A * 1.25f, 2, 3}, {A * 1.35f, 1, 1}, {A * 1.45f, 0, 0}};
    for (const auto& c : counts) {
        sim->sellPrice = c.price;
        sim->Recalculate();
        EXPECT_FLOAT_EQ(sim->customerCountMin, c.min) << c.price;
        EXPECT_FLOAT_EQ(sim->customerCountMax, c.max) << c.price;
    }
    // The fixed seed makes the draw repeatable, so an exact count can be expected.
    Random::InitState(3);
    sim->sellPrice = A * 0.95f;
    sim->Simulation();
    EXPECT_EQ(sim->customers.size(), 6u);
    for (const auto& visit : sim->customers) {
        EXPECT_LE(visit.tradePrice, sim->sellPrice);
        EXPECT_GE(visit.comeTime, 7);
        EXPECT_LE(visit.comeTime, 20);
    }
}
