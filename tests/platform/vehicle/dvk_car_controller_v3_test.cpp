/*
 * Drives a simulated car on flat ground and checks engine, gearbox, fuel, driving aids, damage and
 * repeatability. A test plays the driver by writing gas, brake and steering, then steps the engine
 * with Frame or RunSeconds. The controller turns those pedals into throttleInput, brakeInput and
 * handbrakeInput, swapping or overriding them as its state demands. Tuning comes from the
 * DVK_Settings singleton, so values changed there apply to more than one car. Most limits are
 * loose bounds, because the results come out of physics.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_scene_manager.h"
#include "platform/vehicle/dvk_settings.h"
#include "support/engine_fixture.h"
#include "platform/vehicle/vehicle_test_car.h"

namespace {

class CarControllerTest : public EngineTest {
protected:
    // A car on flat ground, settled on its wheels, engine running, the player at the wheel.
    DVK_CarControllerV3* DrivingCar(glm::vec3 at = {0, 0.6f, 0}) {
        MakeGround();
        DVK_CarControllerV3* c = MakeCar(at);
        c->canControl = true;
        c->StartEngine();
        // Covers two waits at once: the car drops onto its suspension, and the engine needs a
        // moment after StartEngine before it runs.
        Engine::Get().RunSeconds(1.5);
        return c;
    }
    // Cars start out facing along z, so this measures distance only while the car keeps that
    // heading.
    static float Forward(const DVK_CarControllerV3* c) { return c->transform().position().z; }
};

TEST_F(CarControllerTest, StandsOnItsWheels) {
    MakeGround();
    DVK_CarControllerV3* c = MakeCar();
    Engine::Get().RunSeconds(2.0);
    const float y = c->transform().position().y;
    EXPECT_GT(y, 0.4f);  // held up by the suspension, not lying on its body box
    EXPECT_LT(y, 0.6f);
    for (WheelCollider* w : c->allWheelColliders) EXPECT_TRUE(w->isGrounded()) << w->name();
    EXPECT_LT(c->speed, 0.5f);
}

TEST_F(CarControllerTest, AcceleratesUnderGasAndShiftsUpInAutomatic) {
    DVK_CarControllerV3* c = DrivingCar();
    ASSERT_TRUE(c->engineRunning);
    EXPECT_NEAR(c->engineRPM, c->minEngineRPM, 50.0f) << "idles at rest";
    ASSERT_TRUE(DVK_Settings::Instance().useAutomaticGear);

    const float start = Forward(c);
    c->gas = 1;
    std::vector<int> gears;
    float topRpm = 0;
    // Ten seconds at 60 frames each. Stepping by single frames is needed to catch each gear and
    // the highest engine speed.
    for (int i = 0; i < 10 * 60; ++i) {
        Engine::Get().Frame();
        // Adds a gear only when it differs from the last, so the list is the sequence of shifts
        // and not one entry per frame.
        if (gears.empty() || gears.back() != c->currentGear) gears.push_back(c->currentGear);
        topRpm = std::max(topRpm, c->engineRPM);
    }
    EXPECT_GT(c->speed, 90.0f);
    EXPECT_GT(Forward(c) - start, 150.0f);
    EXPECT_NEAR(c->transform().position().x, 0.0f, 1.0f) << "runs straight";
    EXPECT_GT(c->transform().up().y, 0.95f) << "stays upright";
    ASSERT_GE(gears.size(), 3u) << "shifted up at least twice";
    for (size_t i = 1; i < gears.size(); ++i) EXPECT_EQ(gears[i], gears[i - 1] + 1) << "one gear at a time, upward";
    // The engine has to reach the shift point, or the shifts had another cause, and must stay
    // within its limit.
    EXPECT_GE(topRpm, c->gearShiftUpRPM);
    EXPECT_LE(topRpm, c->maxEngineRPM);
    EXPECT_EQ(c->direction, 1);

    // Braking stops it within a few seconds; held at a standstill, the brake then backs it up.
    c->gas = 0;
    c->brake = 1;
    // Six seconds are long enough for the car to stop and start backing up, so the speed at the
    // end says nothing about the stop. The lowest speed on the way does.
    float slowest = c->speed;
    for (int i = 0; i < 6 * 60; ++i) {
        Engine::Get().Frame();
        slowest = std::min(slowest, c->speed);
    }
    EXPECT_LT(slowest, 1.0f);
    EXPECT_EQ(c->direction, -1);
}

TEST_F(CarControllerTest, BurnsFuelAndItsEngineStopsWhenTheTankIsEmpty) {
    DVK_CarControllerV3* c = DrivingCar();
    c->useFuelConsumption = true;
    c->fuelConsumptionRate = 0.3f;
    c->fuelTank = 0.3f;
    c->gas = 1;
    float last = c->fuelTank;
    float speedAtStop = -1;
    // Ends as soon as the engine stops, with 30 seconds as the limit. The speed noted last is then
    // that of the frame in which it stopped.
    for (int i = 0; i < 30 * 60 && c->engineRunning; ++i) {
        Engine::Get().Frame();
        // The level may stay equal from one frame to the next but must never rise.
        EXPECT_LE(c->fuelTank, last);
        last = c->fuelTank;
        speedAtStop = c->speed;
    }
    ASSERT_FALSE(c->engineRunning) << "ran out within 30 s";
    EXPECT_EQ(c->fuelTank, 0.0f);
    EXPECT_EQ(c->fuelInput, 0.0f);
    EXPECT_GT(speedAtStop, 20.0f);

    // No drive any more: it rolls out, and the key does nothing on an empty tank.
    Engine::Get().RunSeconds(3.0);
    EXPECT_LT(c->speed, speedAtStop);
    c->StartEngine();
    Engine::Get().RunSeconds(2.0);
    EXPECT_FALSE(c->engineRunning);
    c->fuelTank = 10;
    // StartEngine only begins the start. With fuel in the tank the engine is still off right after
    // the call and runs a second later.
    c->StartEngine();
    EXPECT_FALSE(c->engineRunning) << "starting takes a moment";
    Engine::Get().RunSeconds(1.0);
    EXPECT_TRUE(c->engineRunning);
}

TEST_F(CarControllerTest, FuelIsNotBurntWhenConsumptionIsOff) {
    // Does not touch useFuelConsumption, so this also pins down that a new car has it off. The
    // level is compared exactly, since nothing may be taken from it.
    DVK_CarControllerV3* c = DrivingCar();
    c->fuelTank = 1;
    c->gas = 1;
    Engine::Get().RunSeconds(3.0);
    EXPECT_EQ(c->fuelTank, 1.0f);
    EXPECT_TRUE(c->engineRunning);
}

TEST_F(CarControllerTest, ManualGearboxWaitsForThePlayer) {
    // Set before the car is made, so it is in manual from its first frame.
    DVK_Settings::Instance().useAutomaticGear = false;
    DVK_CarControllerV3* c = DrivingCar();
    c->gas = 1;
    Engine::Get().RunSeconds(4.0);
    EXPECT_EQ(c->currentGear, 0);
    // At the shift point the controller raises this request and stays in gear 0, the lowest, until
    // the player acts.
    EXPECT_TRUE(c->iWantUpGear);
    EXPECT_GE(c->engineRPM, c->gearShiftUpRPM);
    int shifts = 0;
    c->onGearShift = [&] { ++shifts; };
    c->DVK_InputManager_OnGearShiftUp();
    // A shift takes time: the flag is up at once, while the new gear is expected within half a
    // second.
    EXPECT_TRUE(c->changingGear);
    Engine::Get().RunSeconds(0.5);
    EXPECT_EQ(c->currentGear, 1);
    EXPECT_EQ(shifts, 1);
    EXPECT_LT(c->engineRPM, c->gearShiftUpRPM) << "the next gear turns the engine slower";

    // Down to reverse only near a standstill; then the gas drives backwards.
    c->gas = 0;
    c->brake = 1;
    // In manual the held brake stops the car without selecting reverse, so the gear is still 1
    // when the shifts down begin.
    Engine::Get().RunSeconds(6.0);
    c->brake = 0;
    c->DVK_InputManager_OnGearShiftDown();
    Engine::Get().RunSeconds(0.5);
    // The next shift down leads to reverse only from the lowest gear, so going on from another
    // gear would test something else.
    ASSERT_EQ(c->currentGear, 0);
    c->DVK_InputManager_OnGearShiftDown();
    Engine::Get().RunSeconds(0.5);
    // Reverse is read from direction, which turns to -1.
    EXPECT_EQ(c->direction, -1);
    const float z = Forward(c);
    c->gas = 1;
    Engine::Get().RunSeconds(2.0);
    EXPECT_LT(Forward(c), z - 2.0f);
}

TEST_F(CarControllerTest, AutomaticReversesWithGasAndBrakeSwapped) {
    DVK_CarControllerV3* c = DrivingCar();
    const float z = Forward(c);
    c->brake = 1;  // at a standstill the brake pedal selects reverse and then backs up
    Engine::Get().RunSeconds(3.0);
    EXPECT_EQ(c->direction, -1);
    EXPECT_LT(Forward(c), z - 2.0f);
    // The swap happens between pedal and input: brake is the pedal held down, yet it arrives as
    // full throttle and no braking.
    EXPECT_EQ(c->throttleInput, 1.0f);
    EXPECT_EQ(c->brakeInput, 0.0f);
    // Reverse has its own top speed, a share of maxspeed. The extra 1 allows for a small
    // overshoot.
    EXPECT_LE(c->speed, c->maxspeed * DVK_Settings::Instance().tuning.reverseSpeedShare + 1);

    // The gas pedal now brakes, and at a standstill drives forward again.
    c->brake = 0;
    c->gas = 1;
    Engine::Get().RunSeconds(5.0);
    EXPECT_EQ(c->direction, 1);
    EXPECT_GT(Forward(c), z);
}

TEST_F(CarControllerTest, NotUsableCarIgnoresGearsAndDoesNotStart) {
    MakeGround();
    DVK_CarControllerV3* c = MakeCar();
    c->canControl = true;
    // Has to block both the start of the engine and the gear changes. The two are checked
    // separately.
    c->SetCarNotUsable(true);
    EXPECT_TRUE(c->NGear);
    c->StartEngine();
    Engine::Get().RunSeconds(2.0);
    EXPECT_FALSE(c->engineRunning);
    c->engineRunning = true;  // even with a running engine the gears stay put
    c->DVK_InputManager_OnGearShiftUp();
    Engine::Get().RunSeconds(0.5);
    EXPECT_EQ(c->currentGear, 0);
    EXPECT_FALSE(c->changingGear);

    // Clears the unusable state at once, but only asks for the damage repair: repairNow stays up
    // until the next frame handles it.
    c->Repair();
    EXPECT_FALSE(c->carIsNotUsable);
    EXPECT_FALSE(c->NGear);
    EXPECT_TRUE(c->damage.repairNow);
    Engine::Get().Frame(0.02);
    EXPECT_FALSE(c->damage.repairNow) << "the package takes the repair request";
    c->DVK_InputManager_OnGearShiftUp();
    Engine::Get().RunSeconds(0.5);
    EXPECT_EQ(c->currentGear, 1);
}

TEST_F(CarControllerTest, NotControllableHoldsTheCarWithTheHandbrake) {
    DVK_CarControllerV3* c = DrivingCar();
    c->gas = 1;
    Engine::Get().RunSeconds(2.0);
    ASSERT_GT(c->speed, 20.0f);
    c->canControl = false;
    // The gas pedal is still down. One frame is enough for the controller to override it with no
    // throttle and a full handbrake.
    Engine::Get().Frame();
    EXPECT_EQ(c->throttleInput, 0.0f);
    EXPECT_EQ(c->handbrakeInput, 1.0f);
    Engine::Get().RunSeconds(8.0);
    EXPECT_LT(c->speed, 1.0f);

    // An external driver writes the package inputs itself.
    c->externalController = true;
    c->throttleInput = 0.7f;
    c->handbrakeInput = 0;
    Engine::Get().RunSeconds(2.0);
    EXPECT_EQ(c->throttleInput, 0.7f);
    EXPECT_GT(c->speed, 10.0f);
}

TEST_F(CarControllerTest, TurboAndNitrousAddTorque) {
    // Each run starts from a reset engine and follows the same timetable, so a difference in speed
    // comes from the one flag that was changed.
    auto speedAfter = [](bool turbo, bool nitrous) {
        Engine::Reset();
        MakeGround();
        DVK_CarControllerV3* c = MakeCar();
        c->canControl = true;
        c->useTurbo = turbo;
        c->useNOS = nitrous;
        c->StartEngine();
        Engine::Get().RunSeconds(1.5);
        c->gas = 1;
        c->nos = nitrous ? 1 : 0;
        Engine::Get().RunSeconds(2.5);
        // NoS is the amount left, while nos above is the driver's demand for it.
        return std::pair{c->speed, c->NoS};
    };
    const auto [plain, nosPlain] = speedAfter(false, false);
    const auto [turbo, nosTurbo] = speedAfter(true, false);
    const auto [nitrous, nosLeft] = speedAfter(false, true);
    EXPECT_GT(turbo, plain + 1);
    EXPECT_GT(nitrous, plain + 3);
    // A run without nitrous ends at full capacity, which makes it the reference for what the
    // nitrous run used.
    EXPECT_EQ(nosPlain, DVK_Settings::Instance().tuning.nosCapacity);
    EXPECT_LT(nosLeft, nosPlain) << "nitrous is used up";
}

TEST_F(CarControllerTest, DrivingAidsActOnSlip) {
    struct Case {
        const char* aid;
        // Pointers to members, so one loop can switch each aid on or off and read its matching
        // sign of action.
        bool DVK_CarControllerV3::*flag;
        bool DVK_CarControllerV3::*act;
    };
    const Case cases[] = {
        {"TCS", &DVK_CarControllerV3::TCS, &DVK_CarControllerV3::TCSAct},
        {"ABS", &DVK_CarControllerV3::ABS, &DVK_CarControllerV3::ABSAct},
        {"ESP", &DVK_CarControllerV3::ESP, &DVK_CarControllerV3::ESPAct},
    };
    for (const Case& k : cases) {
        for (bool on : {false, true}) {
            Engine::Reset();
            // Slippery tyres and a strong engine: easy to spin, lock and slide.
            for (VehicleHandling& h : DVK_Settings::Instance().tuning.handling) h.frontGrip = h.rearGrip = 0.5f;
            DVK_CarControllerV3* c = DrivingCar();
            c->maxEngineTorque = 900;
            // Sets the aid under test and leaves the other two as the car has them.
            c->*(k.flag) = on;
            bool acted = false;
            auto run = [&](float seconds) {
                for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                    Engine::Get().Frame();
                    // An aid may act for a few frames only, so a single action is remembered for
                    // the rest of the run.
                    acted = acted || c->*(k.act);
                }
            };
            // Three phases provoke one kind of slip each: full gas spins the wheels, the turn
            // makes the car slide, and the brake locks them.
            c->gas = 1;
            run(4.0f);
            c->steering = 1;  // a sharp turn at speed
            run(1.0f);
            c->gas = 0;
            c->brake = 1;
            run(2.0f);
            // Checks both directions. The same drive must trigger an aid that is on and must never
            // show action from one that is off.
            EXPECT_EQ(acted, on) << k.aid << (on ? " on" : " off");
        }
    }
}

TEST_F(CarControllerTest, HardCollisionReportsItsImpulse) {
    MakeGround();
    GameObject* wall = GameObject::Create("Wall");
    // The wall is 1 thick around z = 30, so its near face is at 29.5. Contacts are therefore
    // expected beyond 28.
    wall->transform().setPosition({0, 1, 30});
    wall->AddComponent<BoxCollider>()->size = {10, 2, 1};
    DVK_CarControllerV3* c = MakeCar();
    c->canControl = true;
    std::vector<float> reported;
    c->damage.onCollision = [&](DVK_CarControllerV3& who, const Collision& hit) {
        EXPECT_EQ(&who, c);
        EXPECT_EQ(hit.gameObject, wall);
        // A failed ASSERT leaves only this callback. The impulse is then not recorded, and the
        // size check further down fails as well.
        ASSERT_FALSE(hit.contacts.empty());
        EXPECT_GT(hit.contacts[0].point.z, 28.0f);
        reported.push_back(glm::length(hit.impulse));
    };
    Engine::Get().RunSeconds(1.0);
    c->rigid->setVelocity({0, 0, 15});  // 54 km/h
    Engine::Get().RunSeconds(3.0);
    // One crash counts as one hit, although the car stays near the wall for the rest of the three
    // seconds.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_GT(reported[0], c->damage.minimumCollisionImpulse);
    EXPECT_EQ(c->damage.reportedHits, 1);

    // A gentle touch is not a hit; nor is any hit while the car takes no damage.
    struct Case {
        const char* what;
        float speed;
        bool useDamage;
        int filter;
    };
    // A filter of -1 has all bits set. In ~1 the lowest bit alone is clear, which leaves out layer
    // 0, where the wall is.
    const Case quiet[] = {
        {"gentle", 1.0f, true, -1},
        {"no damage", 15.0f, false, -1},
        {"layer filtered out", 15.0f, true, ~1},
    };
    for (const Case& k : quiet) {
        c->TransportTo({0, 0.6f, 20}, glm::quat(1, 0, 0, 0));
        Engine::Get().RunSeconds(0.5);
        // Emptied after the car has settled from the move, so only what follows the push is
        // judged.
        reported.clear();
        c->useDamage = k.useDamage;
        c->damage.damageFilter = k.filter;
        c->rigid->setVelocity({0, 0, k.speed});
        Engine::Get().RunSeconds(3.0);
        EXPECT_TRUE(reported.empty()) << k.what;
    }
}

TEST_F(CarControllerTest, TransportPutsTheCarAtAPoseWithoutSpeed) {
    DVK_CarControllerV3* c = DrivingCar();
    c->gas = 1;
    Engine::Get().RunSeconds(3.0);
    ASSERT_GT(c->speed, 30.0f);
    c->gas = 0;
    // A quarter turn about the y axis points the car's forward direction from z to x, which is
    // what the check on forward().x relies on.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    DVK_SceneManager::Transport(c, {100, 0.6f, -50}, turned);
    // Checked before a frame has run, so the call itself must clear the velocity.
    EXPECT_EQ(c->rigid->velocity(), glm::vec3(0.0f));
    Engine::Get().RunSeconds(1.0);
    const glm::vec3 p = c->transform().position();
    EXPECT_NEAR(p.x, 100, 0.3f);
    EXPECT_NEAR(p.z, -50, 0.3f);
    EXPECT_LT(c->speed, 2.0f);
    EXPECT_NEAR(c->transform().forward().x, 1.0f, 0.01f);
    DVK_SceneManager::Transport(nullptr, {}, {});  // harmless
}

TEST_F(CarControllerTest, HandlingPresetsByIndex) {
    MakeGround();
    DVK_CarControllerV3* c = MakeCar();
    const auto& presets = DVK_Settings::Instance().tuning.handling;
    ASSERT_GE(presets.size(), 3u) << "standard, racing and drift";
    c->SetHandlingPreset(2);
    EXPECT_EQ(c->handlingPresetIndex, 2);
    // The index changes at once, but the wheels are compared only after some frames have passed.
    Engine::Get().RunSeconds(0.2);
    for (WheelCollider* w : c->allWheelColliders) {
        // Front and rear are told apart by the wheel's place in the car's own space, so the check
        // does not depend on the order of the wheel list.
        const bool front = c->transform().InverseTransformPoint(w->transform().position()).z > 0;
        EXPECT_EQ(w->frictionSlip, front ? presets[2].frontGrip : presets[2].rearGrip);
        EXPECT_EQ(w->suspensionStiffness, presets[2].suspensionStiffness);
    }
    // An index outside the list is held to its ends: 99 becomes the last preset and -3 the first.
    c->SetHandlingPreset(99);
    EXPECT_EQ(c->handlingPresetIndex, static_cast<int>(presets.size()) - 1);
    c->SetHandlingPreset(-3);
    EXPECT_EQ(c->handlingPresetIndex, 0);
}

TEST_F(CarControllerTest, ParkedCarHoldsStillAndSleeps) {
    MakeGround();
    DVK_CarControllerV3* c = MakeCar();
    // No driver and no engine: the car must come to rest so completely that physics stops
    // simulating it. Constant small corrections by the controller would keep it awake.
    Engine::Get().RunSeconds(5.0);
    EXPECT_TRUE(c->rigid->IsSleeping());
    // Taking the wheel and the gas wakes it.
    c->canControl = true;
    c->StartEngine();
    c->gas = 1;
    Engine::Get().RunSeconds(2.0);
    EXPECT_FALSE(c->rigid->IsSleeping());
    EXPECT_GT(c->speed, 10.0f);
}

// Returns nine numbers for each of two cars: position, rotation, engine speed and speed. The reset
// at the start makes each call begin from a fresh world.
std::vector<float> DriveTwistyRun() {
    Engine::Reset();
    MakeGround();
    DVK_CarControllerV3* c = MakeCar();
    // Stands without a driver a little to the side of the route. It is recorded too, so a
    // difference in how it settles or gets touched also shows.
    DVK_CarControllerV3* other = MakeCar({4, 0.6f, 30}, "Other");
    c->canControl = true;
    c->StartEngine();
    Engine::Get().RunSeconds(1.2);
    c->gas = 1;
    for (int i = 0; i < 360; ++i) {
        // Follows the frame number and not a clock, so both runs get identical steering. At 0.03
        // per frame a full swing left and right takes about 209 frames.
        c->steering = std::sin(i * 0.03f);
        Engine::Get().Frame();
    }
    std::vector<float> out;
    for (DVK_CarControllerV3* car : {c, other}) {
        const glm::vec3 p = car->transform().position();
        const glm::quat q = car->transform().rotation();
        out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, car->engineRPM, car->speed});
    }
    return out;
}

// Compares floats exactly on purpose, because the same steps must give the same bits. State that
// survives Engine::Reset and affects the drive can make the second run differ. An index of 9 or
// more in a failure belongs to the other car.
TEST_F(CarControllerTest, TwoDrivesFromTheSameStartEndAlike) {
    const std::vector<float> a = DriveTwistyRun();
    const std::vector<float> b = DriveTwistyRun();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
}

}  // namespace
