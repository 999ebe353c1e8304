// Driving a car of the template in a headless street: getting in and out, its fuel kept in the
// record, hard hits reported to the damage step and the breakdown they lead to.

#include "tests/game/cars/car_scene_test_support.h"

namespace {
using ID = CarStateBase::ID;
}

TEST_F(CarSceneTest, FuelBurntOrBoughtIsWrittenBackWhenLeavingAndSaving) {
    Car* car = LoadOwned(Model(), 0, 50);
    DVK_CarControllerV3& dvk = *car->dvkController;
    car->carInputController->EnterCar();
    ASSERT_EQ(car->CurrentStateID(), ID::InCar);
    EXPECT_TRUE(dvk.canControl);
    dvk.StartEngine();
    dvk.gas = 1;
    Engine::Get().RunSeconds(6);
    EXPECT_GT(dvk.speed, 5);
    ASSERT_LT(dvk.fuelTank, 50);
    const float left = dvk.fuelTank;
    car->carInputController->ExitCar();
    EXPECT_EQ(car->CurrentStateID(), ID::Idle);
    EXPECT_FALSE(dvk.canControl);
    EXPECT_NEAR(car->carData.fuelValue, left, 1e-3f);

    dvk.fuelTank = 80;  // refuelled at the pump
    EXPECT_NEAR(car->GetSaveData().fuelValue, 80, 1e-3f);
    EXPECT_NEAR(car->carData.fuelValue, 80, 1e-3f);
}

TEST_F(CarSceneTest, TheInCarMarkComesAfterADelayUnlessThePlayerLeavesFirst) {
    Car* car = LoadOwned(Model(), 0);
    car->carInputController->EnterCar();
    EXPECT_FALSE(car->carStates.inCar);
    EXPECT_FALSE(car->carStates.isEnterable);
    Engine::Get().RunSeconds(0.2);
    EXPECT_TRUE(car->carStates.inCar);
    car->carInputController->ExitCar();
    EXPECT_FALSE(car->carStates.inCar);
    EXPECT_TRUE(car->carStates.isEnterable);

    car->carInputController->EnterCar();
    Engine::Get().RunSeconds(0.05);
    car->carInputController->ExitCar();
    Engine::Get().RunSeconds(0.3);
    EXPECT_FALSE(car->carStates.inCar);
    EXPECT_EQ(car->CurrentStateID(), ID::Idle);
}

TEST_F(CarSceneTest, AHardHitWhileDrivingAddsDamageAndBreaksTheCarDownAtTheThreshold) {
    // The damage step stands in for the damage manager: 8 points a reported hit.
    int hits = 0;
    CarSeams::collisionDamage = [&hits](Car* c, const Collision&) {
        ++hits;
        c->carData.damageValue += 8;
    };
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().setPosition({0, 1, 12});
    wall->AddComponent<BoxCollider>()->size = {20, 2, 1};

    Car* driven = LoadOwned(Model(), 0, 50, Car::kBreakdownDamage - 5);
    Car* parked = LoadOwned(Model(), 0, 50, 0, {30, 0.6f, 0});
    ASSERT_FALSE(driven->dvkController->carIsNotUsable);
    driven->carInputController->EnterCar();
    driven->GetComponent<Rigidbody>()->setVelocity({0, 0, 15});
    // A parked car hit by a falling crate takes no damage: only a driven car does.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().setPosition({30, 4, 0});
    crate->AddComponent<BoxCollider>()->size = {1, 1, 1};
    crate->AddComponent<Rigidbody>()->setMass(800);
    crate->GetComponent<Rigidbody>()->setVelocity({0, -15, 0});
    Engine::Get().RunSeconds(2);

    EXPECT_GE(driven->dvkController->damage.reportedHits, 1);
    EXPECT_GE(hits, 1);
    EXPECT_GE(driven->carData.damageValue, Car::kBreakdownDamage);
    EXPECT_TRUE(driven->dvkController->carIsNotUsable);
    EXPECT_FLOAT_EQ(parked->carData.damageValue, 0);
    EXPECT_FALSE(parked->dvkController->carIsNotUsable);

    // Broken down: no start, no gear change.
    driven->dvkController->StartEngine();
    const int gear = driven->dvkController->currentGear;
    driven->dvkController->DVK_InputManager_OnGearShiftUp();
    Engine::Get().RunSeconds(2);
    EXPECT_FALSE(driven->dvkController->engineRunning);
    EXPECT_EQ(driven->dvkController->currentGear, gear);
}

TEST_F(CarSceneTest, TheTemplateCarriesTheRecordsColourAndEveryPartTheRolesUse) {
    Car* car = LoadOwned(Model(), 0);
    CarSettings& s = *car->carSettings;
    EXPECT_TRUE(s.cameras.hoodCam && s.cameras.tpsCam && s.cameras.buyCam);
    EXPECT_TRUE(s.exitPoint && s.carSeller && s.enterDoor && s.thiefDoor && s.carTrigger && s.driver);
    EXPECT_EQ(car->dvkController->allWheelColliders.size(), 4u);
    EXPECT_EQ(car->dvkController->headLights.size(), 2u);
    EXPECT_EQ(car->dvkController->IndicatorLights.size(), 4u);
    ASSERT_FALSE(s.paintRenderers.empty());
    const std::string& hex = car->carData.currentColorHex.empty() ? car->carData.factoryColorHex
                                                                  : car->carData.currentColorHex;
    ASSERT_FALSE(hex.empty());
    for (const auto& r : s.paintRenderers) EXPECT_EQ(r->material().color(), TQHelper::GetColorByHex(hex));
    // The player stands at the exit point after leaving.
    GameObject* player = GameObject::Create("Player");
    EventManager::PlayerEvents.Player = player;
    car->carInputController->EnterCar();
    EXPECT_FALSE(player->activeSelf());
    car->carInputController->ExitCar();
    EXPECT_TRUE(player->activeSelf());
    EXPECT_NEAR(glm::distance(player->transform().position(), s.exitPoint->transform().position()), 0, 1e-4f);
    EventManager::PlayerEvents.Player = nullptr;
}
