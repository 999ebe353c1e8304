#pragma once
// Design-time figures of the vehicle controller (data/vehicle/tuning.json). A missing or broken
// file, or a bad field, keeps the defaults below (with a warning): the cars always drive.

#include <filesystem>
#include <string>
#include <vector>

// Suspension, grip and steering of one handling preset. Indices 0, 1 and 2 are the standard,
// racing and drift handling that the game's wheel kits choose.
struct VehicleHandling {
    std::string name = "Standard";
    float frontGrip = 1.3f;          // friction coefficient of the front tyres
    float rearGrip = 1.3f;
    float handbrakeRearGrip = 0.5f;  // share of the rear grip left with the handbrake pulled
    float suspensionStiffness = 35;  // per kilogram of car and metre of travel
    float suspensionDamping = 4.0f;  // compression
    float suspensionRelaxation = 3.0f;
    float rollInfluence = 0.1f;      // 0 keeps the car from rolling, 1 lets it roll freely
    float maxSteerAngle = 35;        // degrees, at a standstill
    float highSpeedSteerAngle = 10;  // degrees, at highSpeed and above
    float highSpeed = 130;           // km/h
    float steeringSensitivity = 4;   // steering travel per second (a full lock is 1)

    template <class V> void Fields(V& v) {
        v("name", name);
        v("frontGrip", frontGrip);
        v("rearGrip", rearGrip);
        v("handbrakeRearGrip", handbrakeRearGrip);
        v("suspensionStiffness", suspensionStiffness);
        v("suspensionDamping", suspensionDamping);
        v("suspensionRelaxation", suspensionRelaxation);
        v("rollInfluence", rollInfluence);
        v("maxSteerAngle", maxSteerAngle);
        v("highSpeedSteerAngle", highSpeedSteerAngle);
        v("highSpeed", highSpeed);
        v("steeringSensitivity", steeringSensitivity);
    }
};

struct VehicleTuning {
    // Engine: torque at the idle and the limiter speeds as shares of the peak torque.
    float torqueShareAtIdle = 0.6f;
    float torqueShareAtLimit = 0.75f;
    float rpmResponse = 8;        // how fast the engine speed follows its target (per second)
    float engineStartDelay = 0.8f;  // seconds from the key to a running engine
    float fuelPerRpm = 0.0001f;   // litres a second per rpm, times the controller's rate

    // Gearbox: gear n of N reaches (n/N)^gearSpread of the top speed at the limiter.
    float gearSpread = 0.8f;
    float reverseSpeedShare = 0.25f;  // top speed in reverse, as a share of the top speed
    float drivetrainEfficiency = 0.9f;
    float gearShiftTime = 0.25f;  // seconds without drive while shifting
    float reverseBelowSpeed = 4;  // km/h: the automatic gearbox changes direction below it
    float shiftCooldown = 1.0f;   // seconds after a shift before the automatic shifts again

    // Brakes and losses.
    float handbrakeTorque = 3000;    // newton metres on each rear wheel
    float rollingResistance = 0.015f;  // share of the weight
    float airDrag = 0.35f;             // newtons per (metre per second) squared

    // Power gains.
    float turboTorqueGain = 0.25f;  // share of extra torque at full boost
    float turboSpoolRate = 1.5f;    // boost gained per second at full throttle
    float nosTorqueGain = 0.6f;
    float nosCapacity = 100;
    float nosUsePerSecond = 25;
    float nosRefillPerSecond = 5;

    // Driving aids: a wheel slips when its grip share (1 = full grip) falls below the limit.
    float absSlipLimit = 0.85f;
    float absBrakeCut = 0.5f;       // share of the brake kept on a slipping wheel
    float tcsSlipLimit = 0.85f;
    float tcsThrottleCut = 0.4f;    // share of the throttle kept while the drive wheels slip
    float espYawTolerance = 0.25f;  // radians a second of yaw beyond what the steering asks
    float espThrottleCut = 0.5f;
    float espBrakeShare = 0.3f;     // share of the brake torque on the wheel that steadies the car
    float espMinSpeed = 20;         // km/h

    // Lamps and damage.
    float indicatorPeriod = 0.5f;          // seconds per blink step
    float minimumCollisionImpulse = 3000;  // newton seconds; weaker hits are not reported
    float steeringWheelTurn = 450;         // degrees of the steering wheel object at full lock

    std::vector<VehicleHandling> handling = DefaultHandling();

    static std::vector<VehicleHandling> DefaultHandling();

    template <class V> void Fields(V& v) {
        v("torqueShareAtIdle", torqueShareAtIdle);
        v("torqueShareAtLimit", torqueShareAtLimit);
        v("rpmResponse", rpmResponse);
        v("engineStartDelay", engineStartDelay);
        v("fuelPerRpm", fuelPerRpm);
        v("gearSpread", gearSpread);
        v("reverseSpeedShare", reverseSpeedShare);
        v("drivetrainEfficiency", drivetrainEfficiency);
        v("gearShiftTime", gearShiftTime);
        v("reverseBelowSpeed", reverseBelowSpeed);
        v("shiftCooldown", shiftCooldown);
        v("handbrakeTorque", handbrakeTorque);
        v("rollingResistance", rollingResistance);
        v("airDrag", airDrag);
        v("turboTorqueGain", turboTorqueGain);
        v("turboSpoolRate", turboSpoolRate);
        v("nosTorqueGain", nosTorqueGain);
        v("nosCapacity", nosCapacity);
        v("nosUsePerSecond", nosUsePerSecond);
        v("nosRefillPerSecond", nosRefillPerSecond);
        v("absSlipLimit", absSlipLimit);
        v("absBrakeCut", absBrakeCut);
        v("tcsSlipLimit", tcsSlipLimit);
        v("tcsThrottleCut", tcsThrottleCut);
        v("espYawTolerance", espYawTolerance);
        v("espThrottleCut", espThrottleCut);
        v("espBrakeShare", espBrakeShare);
        v("espMinSpeed", espMinSpeed);
        v("indicatorPeriod", indicatorPeriod);
        v("minimumCollisionImpulse", minimumCollisionImpulse);
        v("steeringWheelTurn", steeringWheelTurn);
        v("handling", handling);
    }

    // Reads the file over the defaults; false (logged, defaults kept) when it cannot be read.
    bool Load(const std::filesystem::path& file);
    // Puts values that would break the driving back to their defaults, with a warning each.
    void Validate();
};
