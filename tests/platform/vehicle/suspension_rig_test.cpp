#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/suspension_rig.h"
#include "platform/vehicle/wheel_collider.h"
#include "platform/vehicle/vehicle_test_car.h"
#include "support/engine_fixture.h"

namespace {

class SuspensionRigTest : public EngineTest {
protected:
    // A driven test car whose wheels carry tyre visuals (lying on their side) and a steering wheel.
    void SetUp() override {
        EngineTest::SetUp();
        MakeGround();
        car = MakeCar();
        car->canControl = true;
        car->StartEngine();
        rig = car->gameObject()->AddComponent<SuspensionRig>();
        for (WheelCollider* w : car->allWheelColliders) {
            GameObject* tyre = GameObject::Create("Tyre", &w->transform());
            tyre->transform().setLocalEulerAngles({0, 0, 90});
            rig->wheels.push_back({w, tyre});
        }
        wheel = GameObject::Create("SteeringWheel", &car->transform());
        wheel->transform().setLocalEulerAngles({70, 0, 0});
        rig->steerWheel.wheel = wheel;
        rig->steerWheel.axis = {0, 1, 0};
        rig->steerWheel.ratio = 4;  // below half a turn, where a rotation reads back unambiguously
        Engine::Get().RunSeconds(1.0);
    }
    DVK_CarControllerV3* car = nullptr;
    SuspensionRig* rig = nullptr;
    GameObject* wheel = nullptr;
};

TEST_F(SuspensionRigTest, SteeringWheelAngleFollowsTheSteerBothWaysAndBackToCentre) {
    const glm::quat rest = Transform::FromEuler({70, 0, 0});
    EXPECT_FLOAT_EQ(rig->steeringWheelAngle(), 0);
    for (float input : {1.0f, -1.0f, 0.5f}) {
        car->steering = input;
        Engine::Get().RunSeconds(0.5);
        WheelCollider* front = car->allWheelColliders[0];
        ASSERT_NE(front->steerAngle, 0) << input;
        EXPECT_GT(rig->steeringWheelAngle() * input, 0) << "turns the way the car steers: " << input;
        EXPECT_NEAR(rig->steeringWheelAngle(), front->steerAngle * 4, 1e-3f) << input;
        // The wheel object turned about its own axis by that angle, from its first rotation.
        const glm::quat turn = glm::inverse(rest) * wheel->transform().localRotation();
        EXPECT_NEAR(glm::degrees(glm::angle(turn)), std::abs(rig->steeringWheelAngle()), 0.05f) << input;
        EXPECT_NEAR(std::abs(glm::axis(turn).y), 1, 1e-3f) << input;
    }
    car->steering = 0;
    Engine::Get().RunSeconds(0.5);
    EXPECT_FLOAT_EQ(rig->steeringWheelAngle(), 0);
    EXPECT_NEAR(glm::dot(wheel->transform().localRotation(), rest), 1, 1e-5f);
}

TEST_F(SuspensionRigTest, WheelVisualsSitAtTheSimulatedWheelsAndKeepTheirShapesTurn) {
    car->steering = 1;
    car->gas = 1;
    Engine::Get().RunSeconds(1.0);
    for (std::size_t i = 0; i < rig->wheels.size(); ++i) {
        WheelCollider* w = rig->wheels[i].collider.get();
        glm::vec3 at;
        glm::quat rot;
        w->GetWorldPose(at, rot);
        const Transform& tyre = rig->wheels[i].visual->transform();
        EXPECT_NEAR(glm::distance(tyre.position(), at), 0, 1e-4f) << w->name();
        // Below its collider's mount by the suspension's travel, not at the mount.
        EXPECT_LT(glm::dot(tyre.position() - w->transform().position(), w->transform().up()), -0.01f) << w->name();
        // The cylinder's axis (its local y) stays the wheel's axle.
        const glm::vec3 axle = rot * glm::vec3(1, 0, 0);
        EXPECT_NEAR(std::abs(glm::dot(tyre.up(), axle)), 1, 1e-3f) << w->name();
    }
}

}  // namespace
