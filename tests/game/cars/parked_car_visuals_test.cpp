// A parked car whose body has fallen asleep: whatever then changes it (a push, a teleport, a
// steer, the engine, a driver, a rim, being hidden and moved) shows on its tyres, steering wheel
// and needles by the end of the next frame with a physics step, and every such frame after.

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "game/cars/car_input_controller.h"
#include "game/cars/car_load_controller.h"
#include "game/cars/car_wheel.h"
#include "platform/core/time.h"
#include "platform/vehicle/dvk_dashboard_objects.h"
#include "platform/vehicle/suspension_rig.h"
#include "platform/vehicle/wheel_collider.h"
#include "tests/game/cars/car_scene_test_support.h"

namespace {

// The needle's turn for a share of its range, as the dashboard gives it.
float NeedleAngle(const DVK_DashboardObjects& d, float share) {
    return d.needleZeroAngle + (d.needleFullAngle - d.needleZeroAngle) * std::clamp(share, 0.0f, 1.0f);
}

bool SameTurn(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)) < 0.05f; }

// What the rig and the needles must show for the present simulation, or why not.
std::string Mismatch(Car* car) {
    const auto* rig = car->GetComponent<SuspensionRig>();
    for (const auto& w : rig->wheels) {
        glm::vec3 at;
        glm::quat rot;
        w.collider->GetWorldPose(at, rot);
        const Transform& tyre = w.visual->transform();
        if (glm::distance(tyre.position(), at) > 1e-4f) return "tyre off its wheel: " + w.collider->name();
        // The tyre shape lies on its side against its wheel.
        if (std::abs(glm::dot(tyre.rotation(), rot * Transform::FromEuler({0, 0, 90}))) < 1 - 1e-5f)
            return "tyre turned away from its wheel: " + w.collider->name();
    }
    float steer = 0;
    int steered = 0;
    for (const auto& w : rig->wheels)
        if (const float a = w.collider->steerAngle; a != 0) {
            steer += a;
            ++steered;
        }
    const float angle = steered ? steer / static_cast<float>(steered) * rig->steerWheel.ratio : 0.0f;
    if (std::abs(rig->steeringWheelAngle() - angle) > 1e-3f) return "steering-wheel angle behind the steer";
    const glm::quat wheelTurn = Transform::FromEuler({70, 0, 0}) *
                                glm::angleAxis(glm::radians(-angle), glm::normalize(rig->steerWheel.axis));
    if (std::abs(glm::dot(rig->steerWheel.wheel->transform().localRotation(), wheelTurn)) < 1 - 1e-5f)
        return "steering wheel not turned by its angle";

    // The needles turn while shown (the view from inside; outside views switch them off).
    const auto* dash = car->GetComponentInChildren<DVK_DashboardObjects>();
    if (!dash->isActiveAndEnabled()) return "";
    const DVK_CarControllerV3& dvk = *car->dvkController;
    const float rpm = NeedleAngle(*dash, dvk.engineRPM / std::max(dvk.maxEngineRPM, 1.0f));
    const float top = dash->speedScale > 0 ? dash->speedScale : std::max(dvk.maxspeed, 1.0f);
    if (!SameTurn(dash->rpmNeedle->localEulerAngles().z, rpm)) return "rpm needle behind the engine";
    if (!SameTurn(dash->speedNeedle->localEulerAngles().z, NeedleAngle(*dash, dvk.speed / top)))
        return "speed needle behind the speed";
    return "";
}

struct ParkedChange {
    const char* name;
    std::function<void(Car*)> change;
    // Something the change brings about within a second, so the case shows a follow, not a car at rest.
    std::function<bool(Car*)> shows;
};

void PrintTo(const ParkedChange& c, std::ostream* os) { *os << c.name; }

class ParkedCarVisualsTest : public CarSceneTest, public ::testing::WithParamInterface<ParkedChange> {};

TEST_P(ParkedCarVisualsTest, WhatChangesOnASleepingCarShowsByTheNextFrame) {
    Car* car = LoadOwned(Model(), 0, 50);
    Rigidbody* body = car->GetComponent<Rigidbody>();
    Engine::Get().RunSeconds(4.0);
    ASSERT_TRUE(body->IsSleeping());
    ASSERT_EQ(Mismatch(car), "");

    GetParam().change(car);
    bool shown = false;
    for (int frame = 1; frame <= 60; ++frame) {
        // A frame without a physics step has no new simulated pose to show: a car moved by hand
        // carries its tyres along until the step places its wheels.
        const float stepped = Time::fixedTime();
        Frames(1);
        if (Time::fixedTime() == stepped) continue;
        const std::string wrong = Mismatch(car);
        ASSERT_EQ(wrong, "") << "frame " << frame;
        shown = shown || GetParam().shows(car);
    }
    EXPECT_TRUE(shown);
}

float TyreX(Car* car) { return car->GetComponent<SuspensionRig>()->wheels[0].visual->transform().position().x; }

INSTANTIATE_TEST_SUITE_P(
    Changes, ParkedCarVisualsTest,
    ::testing::Values(
        ParkedChange{"pushed",
                     [](Car* c) {
                         Rigidbody* b = c->GetComponent<Rigidbody>();
                         b->AddForce({0, 0, 4 * b->mass()}, ForceMode::Impulse);
                     },
                     [](Car* c) { return c->dvkController->speed > 1; }},
        ParkedChange{"teleported",
                     [](Car* c) { c->dvkController->TransportTo({25, 0.6f, 5}, Transform::FromEuler({0, 90, 0})); },
                     [](Car* c) { return TyreX(c) > 20; }},
        ParkedChange{"steered by hand",
                     [](Car* c) { c->GetComponent<SuspensionRig>()->wheels[0].collider->steerAngle = 15; },
                     [](Car* c) { return c->GetComponent<SuspensionRig>()->steeringWheelAngle() > 100; }},
        ParkedChange{"engine started", [](Car* c) { c->dvkController->StartEngine(); },
                     [](Car* c) { return c->dvkController->engineRPM > 0; }},
        ParkedChange{"driver gets in and steers",
                     [](Car* c) {
                         c->carInputController->EnterCar();
                         c->dvkController->steering = -1;
                     },
                     [](Car* c) { return c->GetComponent<SuspensionRig>()->steeringWheelAngle() < -50; }},
        ParkedChange{"rim swapped",
                     [](Car* c) {
                         for (CarWheel* w : c->gameObject()->GetComponentsInChildren<CarWheel>()) w->Init(1);
                     },
                     [](Car* c) {
                         const CarWheel* w = c->GetComponentInChildren<CarWheel>();
                         const Transform& rim = w->wheelBodys[1]->transform();
                         return rim.gameObject()->activeInHierarchy() &&
                                glm::distance(rim.position(), rim.parent()->position()) < 1e-4f;
                     }},
        ParkedChange{"hidden, moved and shown again",
                     [](Car* c) {
                         c->gameObject()->SetActive(false);
                         c->transform().setPosition({-25, 0.6f, 5});
                         c->gameObject()->SetActive(true);
                     },
                     [](Car* c) { return TyreX(c) < -20; }}),
    [](const ::testing::TestParamInfo<ParkedChange>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
