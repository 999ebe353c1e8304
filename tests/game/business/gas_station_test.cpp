// The fuel pump in the real town: the fill button held through the pointer pours fuel at the
// pump's rate; the bill is the price of the units poured, the same at any frame rate, paid when
// the button is let go; the filling stops at a full tank or when the money is spent.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/business/service_bay_test_support.h"
#include "game/business/gas_station_area.h"
#include "game/business/gas_station_panel.h"
#include "game/frame/skill.h"
#include "game/store/steam_stats_id.h"
#include "platform/core/engine.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

namespace {

const std::string kPanel = "GameCanvas/GasStationPanel";
const std::string kButton = kPanel + "/fuelPanel/AddGas";

class GasStationTest : public ServiceBayTest {
protected:
    void SetUp() override {
        ServiceBayTest::SetUp();
        pump = FindObjectOfType<GasStationArea>();
        ASSERT_NE(pump, nullptr);
        ASSERT_NE(pump->priceSkill, nullptr);
    }
    void TearDown() override {
        if (pump && pump->priceSkill) pump->priceSkill->isLock = true;
        EventManager::AddStats.Remove(this);
        ServiceBayTest::TearDown();
    }
    Car* ParkAndOpen(float fuel) {
        Car* car = ParkOwnedCar(*pump, [fuel](CarData& r) {
            r.fuelValue = fuel;
            r.expenseIncurred = 10;
        });
        TalkTo(*pump->transform().Find("Attendant")->gameObject());
        EXPECT_EQ(UiState(), UI_Manager::State::GasStation);
        EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::GasStation);
        return car;
    }
    GasStationPanel* Panel() const { return UIQuery::Find(kPanel)->GetComponent<GasStationPanel>(); }
    // Holds the fill button for `seconds` at `fps` frames a second, then lets it go.
    static void Fill(double seconds, double fps) {
        Hold(kButton, true);
        Engine::Get().RunSeconds(seconds, 1.0 / fps);
        Hold(kButton, false);
        Frames(1);
    }

    GasStationArea* pump = nullptr;
};

TEST_F(GasStationTest, ARefillCostsTheSameForTheSameFuelAtAnyFrameRate) {
    std::vector<SteamStatsID> stats;
    EventManager::AddStats.Add(this, [&stats](SteamStatsID id) { stats.push_back(id); });
    for (const double fps : {30.0, 144.0}) {
        SCOPED_TRACE(fps);
        CashManager::cash->cash = kStartCash;
        Car* car = ParkAndOpen(40);
        EXPECT_TRUE(Shown(kPanel + "/infoPrice"));  // the skill is not learnt
        Fill(40, fps);  // longer than the 30 s that 60 units take
        EXPECT_FLOAT_EQ(car->dvkController->fuelTank, car->dvkController->fuelTankCapacity);
        EXPECT_FLOAT_EQ(car->carData.fuelValue, 100);
        EXPECT_FLOAT_EQ(CashManager::cash->cash, kStartCash - 60);  // a unit costs 1
        EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 10 + 60);
        Click(kPanel + "/Close");
        EXPECT_EQ(car->CurrentStateID(), CarStateBase::ID::Idle);
        Destroy(car->gameObject());
        Frames(2);
    }
    EXPECT_EQ(stats, (std::vector<SteamStatsID>{SteamStatsID::fuel_car, SteamStatsID::fuel_car}));
}

struct FillCase {
    const char* name;
    bool skillLearnt;
    float cash;
    float fuelBefore;
    double seconds;
    float fuelAfter;
    float paid;
};

TEST_F(GasStationTest, TheFlowTheBillAndWhereTheFillingStops) {
    const FillCase cases[] = {
        // Let go early: 2 units a second for 5 s, at the full price and at half.
        {"let go after five seconds", false, 5000, 20, 5, 30, 10},
        {"let go, skill learnt", true, 5000, 20, 5, 30, 5},
        // The money runs out: 7 buys 7 units, and the pump stops with the tank part full.
        {"money runs out", false, 7, 20, 10, 27, 7},
        // A full tank takes nothing and costs nothing.
        {"tank already full", false, 5000, 100, 3, 100, 0},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        pump->priceSkill->isLock = !c.skillLearnt;
        CashManager::cash->cash = c.cash;
        Car* car = ParkAndOpen(c.fuelBefore);
        EXPECT_EQ(Shown(kPanel + "/infoPrice"), !c.skillLearnt);
        Fill(c.seconds, 60);
        EXPECT_NEAR(car->carData.fuelValue, c.fuelAfter, 0.02f);
        EXPECT_FLOAT_EQ(CashManager::cash->cash, c.cash - c.paid);
        EXPECT_FLOAT_EQ(car->carData.expenseIncurred, 10 + c.paid);
        EXPECT_FALSE(Panel()->addingGas);
        Click(kPanel + "/Close");
        Destroy(car->gameObject());
        Frames(2);
    }
}

TEST_F(GasStationTest, AFillCutShortByClosingIsPaidAsFarAsItWent) {
    Car* car = ParkAndOpen(50);
    Hold(kButton, true);
    Seconds(2);
    Panel()->Close();  // the panel goes while the button is still down
    Hold(kButton, false);
    EXPECT_NEAR(car->carData.fuelValue, 54, 0.1f);
    EXPECT_NEAR(CashManager::cash->cash, kStartCash - 4, 0.1f);
    EXPECT_FLOAT_EQ(CashManager::cash->cash + car->carData.expenseIncurred, kStartCash + 10);
}

}  // namespace
