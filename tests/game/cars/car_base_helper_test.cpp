// The car's calls into the pieces that come later, on the roads a player takes: each missing piece
// is named once in the log however many cars take the road, and the car carries on without it.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "tests/game/cars/car_scene_test_support.h"

namespace {
using ID = CarStateBase::ID;

int Warnings(const std::string& fragment) {
    const std::vector<Log::Entry> entries = Log::Entries();
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const Log::Entry& e) {
        return e.level == LogLevel::Warning && e.text.find(fragment) != std::string::npos;
    }));
}
}  // namespace

TEST_F(CarSceneTest, EachMissingPieceIsNamedOnceWhileCarsAreBoughtDrivenAndStartTheDay) {
    for (int i = 0; i < 2; ++i) {
        Car* car = Spawn(Model(), {10.0f * static_cast<float>(i), 0.6f, 0});
        car->SetupBuyableCar(nullptr);
        ASSERT_TRUE(car->carBuyableState->OnBuy(1000));
        car->carInputController->EnterCar();
        Engine::Get().RunSeconds(0.2);
        car->carInputController->ExitCar();
        car->carSetupController->SetupDailyCar();
        EXPECT_EQ(car->CurrentStateID(), ID::Idle);
        EXPECT_TRUE(car->carStates.isEnterable);
    }
    for (const char* seam :
         {"CarSeams::initBodyParts", "CarSeams::initPartManagers", "CarSeams::loadPartManagers", "CarSeams::initDoors",
          "CarSeams::initSteerWheel", "CarSeams::initSeller", "CarSeams::dirtCollidersOn", "CarSeams::registerCar",
          "CarSeams::startCam", "CarSeams::tuningEnterCar", "CarSeams::deRegisterCar", "CarSeams::addDailyDirt"})
        EXPECT_EQ(Warnings(std::string("Seam ") + seam + " "), 1) << seam;
}
