// Driving an owned car in a headless street with the walking player: looking at the door and
// getting in, the engine, the pedals, the cameras, leaving; hits turned into damaged parts, the
// breakdown, the repair; the radial menu's refuelling.

#include <cmath>

#include "game/business/service_area_seams.h"
#include "game/cars/car.h"
#include "game/cars/car_body.h"
#include "game/cars/car_damage_manager.h"
#include "game/cars/car_driver.h"
#include "game/cars/car_door_trigger.h"
#include "game/cars/car_driving_links.h"
#include "game/cars/car_manager.h"
#include "game/cars/car_part_obj.h"
#include "game/cars/car_parts.h"
#include "game/cars/car_settings.h"
#include "game/cars/car_steer_wheel.h"
#include "game/cars/cars_data.h"
#include "game/frame/cash_manager.h"
#include "game/frame/settings_manager.h"
#include "game/player/car_cam.h"
#include "game/player/new_camera_follow_player.h"
#include "game/scenes/car_driving_rig.h"
#include "game/scenes/car_template.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_noise.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_light.h"
#include "tests/game/player/player_scene.h"

namespace {
using ID = CarStateBase::ID;
using P = Car_CarPartID;

class DrivingTest : public PlayerSceneTest {
protected:
    void SetUp() override {
        PlayerSceneTest::SetUp();
        CarSeams::Reset();
        ServiceAreaSeams::Reset();
        Random::InitState(5);
        money = std::make_shared<Cash>();
        money->cash = 10000;
        CashManager::cash = money;
        RegisterCarTemplates(CarsData::Shipped());
        LinkCarDriving();
        manager = BuildCarManager();
        SpawnPlayer();
    }
    void TearDown() override {
        PlayerSceneTest::TearDown();
        CarSeams::Reset();
        ServiceAreaSeams::Reset();
        CashManager::Reset();
    }

    // An owned car standing with its driver's door 3 m ahead of the player (the car faces -x).
    Car* OwnedCar(float fuel = 50, float damage = 0, int model = 0) {
        const CarData& m = *CarsData::Shipped().cars.at(model);
        GameObject* go = Templates::Instantiate(m.carPrefab, {0, 0.6f, 0}, Transform::FromEuler({0, -90, 0}));
        Car* car = go->GetComponent<Car>();
        CarData record = CarData::CreateBuyableData(m);
        record.fuelValue = fuel;
        record.damageValue = damage;
        record.damagedParts.clear();
        car->carLoadController->Load(std::move(record));
        // Put the door 3 m ahead of the player's eyes.
        const glm::vec3 door = car->carSettings->enterDoor->transform().position();
        go->transform().setPosition(go->transform().position() + glm::vec3(-door.x, 0, 3 - door.z));
        Seconds(0.5);
        return car;
    }

    void LookAt(const glm::vec3& target) {
        const glm::vec3 eye = Camera::main()->transform().position();
        const glm::vec3 d = target - eye;
        look->SetFacing(glm::degrees(std::atan2(d.x, d.z)),
                        glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z))));
        Frames(2);
    }
    void Press(const std::string& key) {
        Feed(Kind::KeyDown, key);
        Frame();
        Feed(Kind::KeyUp, key);
        Frame();
    }

    std::shared_ptr<Cash> money;
    CarManager* manager = nullptr;
};

TEST_F(DrivingTest, LookAtTheDoorGetInDriveChangeCamerasAndGetOut) {
    Car* car = OwnedCar(50);
    DVK_CarControllerV3& dvk = *car->dvkController;
    const glm::vec3 start = car->transform().position();

    LookAt(car->carSettings->enterDoor->transform().position());
    ASSERT_NE(dynamic_cast<CarDoorTrigger*>(interact->triggerInteract()), nullptr) << "the ray must reach the door";
    EXPECT_EQ(verbText->text, Localization::Get("interact_enter"));
    Press("e");
    ASSERT_EQ(car->CurrentStateID(), ID::InCar);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(manager->car.get(), car);
    ASSERT_TRUE(manager->view->activeSelf());
    EXPECT_TRUE(dynamic_cast<NewCameraFollowPlayer*>(manager->currentCam.get())) << "the chase camera comes first";
    EXPECT_EQ(InputReader::Shared().currentInput, InputManager_InputType::Car);

    Press("i");
    Seconds(2);
    ASSERT_TRUE(dvk.engineRunning);
    Feed(Kind::KeyDown, "w");
    Seconds(4);
    Feed(Kind::KeyUp, "w");
    EXPECT_GT(dvk.speed, 10);
    EXPECT_LT(dvk.fuelTank, 50);

    // Three cameras: the fourth press is back at the chase camera; each change blends.
    CameraBrain* brain = manager->view->GetComponent<CameraBrain>();
    for (int press = 1; press <= 3; ++press) {
        Press("c");
        EXPECT_EQ(manager->currentCamIndex, press % 3);
        EXPECT_TRUE(brain->IsBlending());
        EXPECT_EQ(manager->currentCam->isOutCam, press % 3 != 2) << "the hood camera is the inside one";
        Seconds(1);
    }

    Feed(Kind::KeyDown, "s");
    Seconds(1);
    Feed(Kind::KeyUp, "s");
    Press("f");
    EXPECT_EQ(car->CurrentStateID(), ID::Idle);
    EXPECT_NEAR(car->carData.fuelValue, dvk.fuelTank, 0.05f) << "the fuel burnt is the car's";
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(manager->view->activeSelf());
    EXPECT_EQ(manager->car.get(), nullptr);
    EXPECT_TRUE(dvk.engineRunning) << "the shipped setting leaves the engine running";
    EXPECT_LT(glm::distance(player->transform().position(), car->carSettings->exitPoint->transform().position()), 0.5f);
    // Still rolling: held with the handbrake until it stands, then let go.
    Seconds(8);
    EXPECT_TRUE(manager->lastCars.empty());
    EXPECT_LT(dvk.speed, 4);
    EXPECT_GT(glm::distance(car->transform().position(), start), 5);
}

TEST_F(DrivingTest, ALeftCarThatLeavesTheWorldIsDropped) {
    Car* car = OwnedCar();
    car->carInputController->EnterCar();
    car->GetComponent<Rigidbody>()->setVelocity({-10, 0, 0});
    Frame();
    car->carInputController->ExitCar();
    ASSERT_EQ(manager->lastCars.size(), 1u);
    Destroy(car->gameObject());
    Frames(2);
    EXPECT_TRUE(manager->lastCars.empty());
}

struct HitCase {
    const char* name;
    glm::vec3 at;  // in the car's frame
    P part, or_part;
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};
class DamageTableTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(DamageTableTest, AHitLandsOnThePartOfItsPlace) {
    const HitCase& c = GetParam();
    for (int draw = 0; draw < 8; ++draw) {
        const P part = CarDamageManager::PartAt(c.at);
        EXPECT_TRUE(part == c.part || part == c.or_part) << CarEnumName(part);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageTableTest,
    ::testing::Values(HitCase{"front_right", {1, 0, 2}, P::FrontRightFender, P::FrontRightFender},
                      HitCase{"middle_right", {1, 0, 0}, P::FrontRightDoor, P::FrontRightDoor},
                      HitCase{"back_right", {1, 0, -2}, P::BackRightFender, P::BackRightFender},
                      HitCase{"front_left", {-1, 0, 2}, P::FrontLeftFender, P::FrontLeftFender},
                      HitCase{"middle_left", {-1, 0, 0.2f}, P::FrontLeftDoor, P::FrontLeftDoor},
                      HitCase{"back_left", {-1, 0, -2}, P::BackLeftFender, P::BackLeftFender},
                      HitCase{"front_a_little_right_is_centre", {0.2f, 0, 2}, P::FrontBumper, P::Hood},
                      HitCase{"roof_line", {0, 1, 0}, P::Roof, P::Roof},
                      HitCase{"back_centre", {0, 0, -2}, P::BackBumper, P::Trunk}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrivingTest, DamagePointsAddPartsBreakTheCarDownAndStopAtTheCap) {
    Car* car = OwnedCar(50, 15);
    CarDamageManager& damage = *car->carDamage;
    car->carData.AddDamagedPart(P::Hood);
    car->carData.AddDamagedPart(P::Roof);
    damage.AddDamage(P::Trunk, Car_DamageType::Low);  // 17 to 19: no third part yet
    EXPECT_EQ(car->carData.damagedParts.size(), 2u);
    damage.AddDamage(P::Trunk, Car_DamageType::High);  // past 20: the trunk is damaged
    ASSERT_EQ(car->carData.damagedParts.size(), 3u);
    EXPECT_EQ(car->parts->Find(P::Trunk)->state, Car_CarPartState::Changed);
    EXPECT_TRUE(car->parts->Find(P::Trunk)->ShowsDamage());
    EXPECT_FALSE(car->parts->Find(P::FrontBumper)->ShowsDamage());

    car->carData.damageValue = 65;
    ASSERT_FALSE(car->dvkController->carIsNotUsable);
    damage.AddDamage(P::FrontBumper, Car_DamageType::High);
    EXPECT_TRUE(car->dvkController->carIsNotUsable) << "70 points break the car down";
    EXPECT_TRUE(car->dvkController->NGear);

    car->carData.damageValue = 98;
    const std::size_t parts = car->carData.damagedParts.size();
    damage.AddDamage(P::BackBumper, Car_DamageType::High);
    EXPECT_FLOAT_EQ(car->carData.damageValue, 100);
    EXPECT_EQ(car->carData.damagedParts.size(), parts) << "past the cap no part is added";
}

TEST_F(DrivingTest, DrivingIntoAWallDamagesTheFrontAndShakesTheCamera) {
    Car* car = OwnedCar(50, 0);
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().setPosition(car->transform().position() + glm::vec3(-10, 1, 0));
    wall->AddComponent<BoxCollider>()->size = {1, 2, 20};
    car->carInputController->EnterCar();
    car->GetComponent<Rigidbody>()->setVelocity({-15, 0, 0});
    bool shook = false;
    for (int i = 0; i < 120 && !shook; ++i) {
        Frame();
        shook = manager->currentCam && manager->currentCam->isDamage;
    }
    EXPECT_TRUE(shook);
    ASSERT_FALSE(car->carData.damagedParts.empty());
    const P hit = car->carData.damagedParts.front()->id;
    // A flat wall meets the whole front: the part is one of the table's front row.
    EXPECT_TRUE(hit == P::FrontBumper || hit == P::Hood || hit == P::FrontLeftFender || hit == P::FrontRightFender)
        << CarEnumName(hit);
    EXPECT_TRUE(car->parts->Find(hit)->ShowsDamage());
}

TEST_F(DrivingTest, RepairRestoresThePartsAndTheCarDrivesAgain) {
    Car* car = OwnedCar(50, 80);
    car->carData.AddDamagedPart(P::FrontLeftDoor);
    car->carDamage->UpdateParts();
    car->dvkController->SetCarNotUsable(true);
    ASSERT_TRUE(car->parts->Find(P::FrontLeftDoor)->ShowsDamage());
    car->carData.paintValue = 5;
    CarRepairWork::OnRepair(*car);
    EXPECT_FALSE(car->parts->Find(P::FrontLeftDoor)->ShowsDamage());
    EXPECT_FALSE(car->dvkController->carIsNotUsable);
    EXPECT_FLOAT_EQ(car->carData.totalDamageValue, 5) << "the paint stays";
}

TEST_F(DrivingTest, SavedDamageShowsOnLoad) {
    const CarData& m = *CarsData::Shipped().cars.at(0);
    Car* car = Templates::Instantiate(m.carPrefab, {20, 0.6f, 0})->GetComponent<Car>();
    CarData record = CarData::CreateBuyableData(m);
    record.damageValue = 30;
    record.AddDamagedPart(P::Trunk);
    car->carLoadController->Load(std::move(record));
    Seconds(0.5);
    ASSERT_NE(car->parts, nullptr);
    ASSERT_NE(car->parts->Find(P::Trunk), nullptr);
    EXPECT_EQ(car->parts->Find(P::Trunk)->state, Car_CarPartState::Changed);
    EXPECT_FALSE(car->parts->Find(P::Trunk)->rendererLods.empty());
    EXPECT_TRUE(car->parts->Find(P::Trunk)->ShowsDamage());
}

struct RefuelCase {
    const char* name;
    float money, fuel;
    bool locked;
    float paid;
    friend void PrintTo(const RefuelCase& c, std::ostream* os) { *os << c.name; }
};
class RefuelTest : public DrivingTest, public ::testing::WithParamInterface<RefuelCase> {};

TEST_P(RefuelTest, TheRefuelSlotChargesOnlyForTheFuelAdded) {
    const RefuelCase& c = GetParam();
    Car* car = OwnedCar(c.fuel);
    money->cash = c.money;
    car->carCircleMenu->RightClick();
    EXPECT_EQ(car->circleMenu.slots.at(6).isLock, c.locked);
    car->carCircleMenu->SelectMainCircleIndex(6);
    EXPECT_NEAR(money->cash, c.money - c.paid, 0.01f);
    EXPECT_NEAR(car->carData.expenseIncurred, c.paid, 0.01f);
    if (!c.locked) {
        EXPECT_FLOAT_EQ(car->dvkController->fuelTank, car->dvkController->fuelTankCapacity);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, RefuelTest,
                         ::testing::Values(RefuelCase{"short_of_money", 30, 50, true, 0},
                                           RefuelCase{"full_tank", 500, 100, true, 0},
                                           RefuelCase{"half_tank_pays_half", 500, 50, false, 50},
                                           RefuelCase{"just_enough_money", 50, 50, false, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrivingTest, TheChaseCameraStaysBehindTheCarWithAWallAtItsBack) {
    Car* car = OwnedCar();
    // A wall just behind the car's back (the car faces -x).
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().setPosition(car->transform().position() + glm::vec3(3.2f, 1.5f, 0));
    wall->AddComponent<BoxCollider>()->size = {0.5f, 3, 10};
    car->carInputController->EnterCar();
    Seconds(2);
    auto* chase = dynamic_cast<NewCameraFollowPlayer*>(manager->currentCam.get());
    ASSERT_NE(chase, nullptr);
    EXPECT_GE(chase->currentDistance, NewCameraFollowPlayer::kMinDistance);
    EXPECT_LT(chase->currentDistance, 3);
    const glm::vec3 toCam = chase->transform().position() - car->transform().position();
    EXPECT_LT(glm::dot(toCam, car->transform().forward()), 0) << "the camera never passes the car";
}

TEST_F(DrivingTest, ShakesHoldTheSpeedNoiseOffUntilBothEnd) {
    Car* car = OwnedCar();
    car->carInputController->EnterCar();
    Frame();
    CarCam& cam = *manager->currentCam;
    cam.StartEngine();
    Seconds(0.2);
    cam.Shake();
    Seconds(0.7);  // the start shake is over, the crash shake is not
    EXPECT_FALSE(cam.isStarting);
    EXPECT_TRUE(cam.isDamage);
    Seconds(0.5);
    EXPECT_FALSE(cam.isDamage);
    EXPECT_NEAR(cam.perlin->AmplitudeGain, 0, 0.05f) << "a standing car gives no speed noise";
}

float Gap(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    return glm::distance(a->transform().position(), b->transform().position());
}

TEST_F(DrivingTest, TheDriversHandsHoldTheRimReverseAndPressTheHorn) {
    Car* car = OwnedCar();
    car->carInputController->EnterCar();
    Seconds(0.5);
    auto* wheel = car->carSettings->steerWheel->GetComponent<Car_SteerWheel>();
    auto* driver = car->carSettings->driver->GetComponent<Car_Driver>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(car->dvkController->steerWheel, wheel) << "the wheel registers with the controller";
    EXPECT_LT(Gap(wheel->leftHand, wheel->left), 1e-4f);
    EXPECT_LT(Gap(wheel->rightHand, wheel->right), 1e-4f);
    // The animator's goals are the hand targets, held fully.
    const Animator::IKGoal& goal = driver->anim->ikGoal(AnimatorIKGoal::RightHand);
    EXPECT_LT(glm::distance(goal.position, driver->rightHand->transform().position()), 1e-3f);
    EXPECT_EQ(goal.positionWeight, 1);

    // The horn sounds when the hand gets there; a second press meanwhile is ignored.
    AudioSource* horn = car->dvkController->hornSound;
    ASSERT_NE(horn, nullptr);
    const int before = horn->playCount();
    Press("h");
    EXPECT_TRUE(wheel->isHorn);
    EXPECT_EQ(horn->playCount(), before) << "not before the hand is on the horn";
    Press("h");
    Seconds(0.25);
    EXPECT_LT(Gap(wheel->rightHand, wheel->hornPosition), 0.02f);
    EXPECT_EQ(horn->playCount(), before + 1);
    Seconds(0.5);
    EXPECT_FALSE(wheel->isHorn);
    EXPECT_LT(Gap(wheel->rightHand, wheel->right), 1e-4f) << "back on the rim";

    // A gear change sends the hand to the lever for a moment.
    car->dvkController->GearShiftUp();
    EXPECT_TRUE(wheel->isGear);
    Seconds(0.3);
    EXPECT_LT(Gap(wheel->rightHand, wheel->gearPosition), 0.02f);
    Seconds(0.5);
    EXPECT_FALSE(wheel->isGear);

    // Reversing: the right hand goes to the passenger seat's back.
    car->dvkController->direction = -1;
    Frame();
    EXPECT_LT(Gap(wheel->rightHand, wheel->rightBackPosition), 1e-4f);
}

TEST_F(DrivingTest, LowBeamLightsEveryHeadlampGlassAndTheCabinLamp) {
    Car* car = OwnedCar();
    car->carInputController->EnterCar();
    car->dvkController->StartEngine();
    Seconds(2);
    ASSERT_TRUE(car->dvkController->engineRunning);
    auto glows = [&](DVK_Light::LightType type) {
        std::vector<bool> lit;
        for (DVK_Light* l : car->dvkController->allLights)
            if (l->lightType == type)
                for (Renderer* r : l->renderers) lit.push_back(r->materials[0].GetColor(DVK_Light::kEmissiveColor).r > 0);
        return lit;
    };
    EXPECT_EQ(glows(DVK_Light::LightType::HeadLight), std::vector<bool>(4, false)) << "two lamps, both glasses each";
    manager->InputLowLight();
    EXPECT_EQ(glows(DVK_Light::LightType::HeadLight), std::vector<bool>(4, true));
    EXPECT_EQ(glows(DVK_Light::LightType::InLight), std::vector<bool>{true});
    manager->InputLowLight();
    EXPECT_EQ(glows(DVK_Light::LightType::InLight), std::vector<bool>{false});
}

TEST_F(DrivingTest, LeavingStopsTheEngineWhenTheSettingSaysSo) {
    SettingsManager* settings = SettingsManager::Instance();
    Frame();
    settings->settings.exitCarToOffEngine = true;
    Car* car = OwnedCar();
    car->carInputController->EnterCar();
    car->dvkController->StartEngine();
    Seconds(2);
    ASSERT_TRUE(car->dvkController->engineRunning);
    car->carInputController->ExitCar();
    EXPECT_FALSE(car->dvkController->engineRunning);
    EXPECT_EQ(car->CurrentStateID(), ID::Idle);
}

TEST_F(DrivingTest, TheThiefDoorAndTheBodyDoNotEnterTheBodyOpensTheCarInformation) {
    Car* car = OwnedCar();
    car->carSettings->SetThiefable(true);
    GameObject* thiefDoor = car->carSettings->thiefDoor.get();
    EXPECT_TRUE(thiefDoor->activeSelf());
    EXPECT_EQ(thiefDoor->layer, CarSettings::kInteractLayer);
    auto* door = thiefDoor->GetComponent<CarDoorTrigger>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Interact_ID(), IInteractable::InteractID::Thief);
    door->OnInteract();
    EXPECT_EQ(car->CurrentStateID(), ID::Idle) << "only the enter door gets the player in";

    std::vector<Car*> shown;
    EventManager::UIEvents.OpenCarInfoPanel.Add(this, [&](Car* c) { shown.push_back(c); });
    auto* body = car->GetComponentInChildren<CarBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Interact_ID(), IInteractable::InteractID::Talk);
    body->OnInteract();
    body->UnInteract();
    EventManager::UIEvents.OpenCarInfoPanel.Remove(this);
    EXPECT_EQ(shown, (std::vector<Car*>{car, nullptr}));
}

}  // namespace
