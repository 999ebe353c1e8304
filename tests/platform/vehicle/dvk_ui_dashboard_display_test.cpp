/*
 * Checks two ways of showing a car's figures: a panel tied to the car with Bind, and a dashboard
 * placed below the car that finds it without being told. Both follow the car as frames run, so the
 * tests set inputs on the car, run the engine and then compare texts, bar and needle angles. The
 * static GearText needs neither and is called on a car at rest.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_dashboard_objects.h"
#include "platform/vehicle/dvk_ui_dashboard_display.h"
#include "platform/vehicle/vehicle_test_car.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "support/engine_fixture.h"

namespace {

class DashboardTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeGround();
        car = MakeCar();
        car->canControl = true;
    }
    DVK_CarControllerV3* car = nullptr;
};

TEST_F(DashboardTest, ShowsKitsAndReadOuts) {
    GameObject* panel = GameObject::Create("Dash");
    auto* dash = panel->AddComponent<DVK_UIDashboardDisplay>();
    auto part = [&](const char* name) { return GameObject::Create(name, &panel->transform()); };
    dash->NosPanel = part("Nos");
    dash->ABSImage = part("ABS");
    dash->ESPImage = part("ESP");
    dash->speedText = part("Speed")->AddComponent<Text>();
    dash->gearText = part("Gear")->AddComponent<Text>();
    dash->nosBar = part("NosBar")->AddComponent<Image>();
    dash->rpmNeedle = &part("Needle")->transform();

    car->ABS = true;
    car->useNOS = true;
    // The parts are assigned before Bind, which must show or hide them at once, with no frame in
    // between. The test never sets ESP, so that image has to be hidden.
    dash->Bind(nullptr, car);
    EXPECT_TRUE(dash->NosPanel->activeSelf());
    EXPECT_TRUE(dash->ABSImage->activeSelf());
    EXPECT_FALSE(dash->ESPImage->activeSelf());

    car->StartEngine();
    Engine::Get().RunSeconds(1.0);
    car->gas = 1;
    Engine::Get().RunSeconds(3.0);
    // The speed is cut to a whole number, not rounded: 87.9 reads "87".
    EXPECT_EQ(dash->speedText->text, std::to_string(static_cast<int>(car->speed)));
    // currentGear counts from 0, so gear 0 is shown as "1".
    EXPECT_EQ(dash->gearText->text, std::to_string(car->currentGear + 1));
    EXPECT_NEAR(dash->nosBar->fillAmount, 1.0f, 1e-4f);
    EXPECT_LT(dash->rpmNeedle->localEulerAngles().z, 359.0f);
    car->NGear = true;
    Engine::Get().Frame();
    EXPECT_EQ(dash->gearText->text, "N");
}

TEST_F(DashboardTest, GearText) {
    EXPECT_EQ(DVK_UIDashboardDisplay::GearText(*car), "1");
    car->direction = -1;
    EXPECT_EQ(DVK_UIDashboardDisplay::GearText(*car), "R");
    // The direction is still -1 here, so this also shows that neutral wins over reverse.
    car->NGear = true;
    EXPECT_EQ(DVK_UIDashboardDisplay::GearText(*car), "N");
}

TEST_F(DashboardTest, CarDashboardNeedlesFollowTheEngineAndSpeed) {
    GameObject* dash = GameObject::Create("Dashboard", &car->transform());
    auto* objects = dash->AddComponent<DVK_DashboardObjects>();
    objects->rpmNeedle = &GameObject::Create("Rpm", &dash->transform())->transform();
    objects->speedNeedle = &GameObject::Create("Speed", &dash->transform())->transform();
    car->StartEngine();
    Engine::Get().RunSeconds(1.0);
    EXPECT_EQ(objects->carController, car);
    const float idle = objects->rpmNeedle->localEulerAngles().z;
    car->gas = 1;
    Engine::Get().RunSeconds(2.0);
    // Needles turn clockwise (negative z, read back within 0..360) as the figures rise.
    const float speedAngle = objects->speedNeedle->localEulerAngles().z;
    // Full speed is a 270 degree sweep. This bound, 198, means the car is still below 60 percent
    // of maxspeed after two seconds.
    EXPECT_GT(speedAngle, 360.0f - 270.0f * 0.6f);
    // The angle must match the present speed with one degree to spare: at a third of maxspeed the
    // limit is 360 - 90 + 1 = 271.
    EXPECT_LT(speedAngle, 360.0f - 270.0f * car->speed / car->maxspeed + 1.0f);
    EXPECT_LT(objects->rpmNeedle->localEulerAngles().z, idle);
}

}  // namespace
