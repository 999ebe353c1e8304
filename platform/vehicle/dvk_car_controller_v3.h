#pragma once
// The vehicle controller of one car: a Rigidbody on the car's root object (with the controller)
// and WheelColliders below it, driven over Bullet's raycast vehicle.
//
// Each frame the input step turns the game's `gas`, `brake`, `steering`, `handBrake` and `nos`
// into the package inputs (`throttleInput`...), unless `externalController` says another driver
// writes those itself. Each physics step the engine speed follows the driven wheels through the
// gear ratio, the torque curve gives the drive (with turbo and nitrous), the driving aids trim
// throttle and brakes, the gearbox shifts when automatic, and fuel is burnt.
//
// The lamp, engine, gear and usability operations named after the game's input actions are the
// game's hooks on this controller (see dvk_car_controller_hooks.cpp).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/wake_list.h"
#include "platform/physics/physics_listener.h"
#include "platform/physics/physics_types.h"

class AudioSource;
class Car;             // the game's car component; the controller only holds it
class Car_SteerWheel;  // the game's steering-wheel hands; it registers itself here
class DVK_CarControllerV3;
class DVK_Light;
class Rigidbody;
class VehicleBody;
class WheelCollider;

// The engine sound set of a car, as the game's records name its clips.
struct DVK_EngineSounds {
    int audioType = 0;
    std::string EngineStart, EngineIdle, EngineLowOn, EngineMidOn, EngineHighOn, EngineLowOff, EngineMidOff,
        EngineHighOff;
};

// The package's collision damage. Only the reporting of hits is built: mesh deformation and
// wheel damage are switches without an effect of their own.
struct DVK_Damage {
    bool meshDeformation = true;
    bool wheelDamage = true;
    bool repairNow = false;  // asks the package to repair; it clears the flag
    // Hits with a smaller impulse are not reported (newton seconds; tuning file by default).
    float minimumCollisionImpulse = 3000;
    int damageFilter = -1;  // layers whose objects damage the car
    // Told of each reported hit while the controller takes damage (useDamage). Capture a Ref if
    // the listener may go before the car.
    std::function<void(DVK_CarControllerV3&, const Collision&)> onCollision;
    // Read-outs.
    float lastImpulse = 0;
    int reportedHits = 0;
};

class DVK_CarControllerV3 : public Component, public PhysicsListener {
public:
    enum class IndicatorsOn { Off = 0, Right = 1, Left = 2, All = 3 };
    enum class WheelType { FWD = 0, RWD = 1, AWD = 2, BIASED = 3 };

    DVK_CarControllerV3();
    ~DVK_CarControllerV3() override;

    // ---- control ----
    bool canControl = false;          // the player's input is applied
    bool externalController = false;  // another driver writes the package inputs
    bool carIsNotUsable = false;      // broken down
    bool NGear = false;               // held in neutral

    // ---- input written by the game each frame ----
    float gas = 0, brake = 0, handBrake = 0, steering = 0, nos = 0;
    bool isBrake = false;  // the brake lights are on because of braking

    // ---- package inputs (0..1, steering -1..1) ----
    float throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0;

    // ---- engine ----
    bool engineRunning = false;
    bool engineStarting = false;  // the delayed start is under way
    float fuelInput = 0;          // throttle reaching the engine (0 while off)
    float fuelTank = 62;          // litres
    float fuelTankCapacity = 62;
    bool useFuelConsumption = false;
    float fuelConsumptionRate = 0.1f;
    int totalGears = 6;
    float maxspeed = 240;  // km/h
    float brakeTorque = 2000;
    float gearShiftUpRPM = 6500;
    float gearShiftDownRPM = 3500;
    float maxEngineTorque = 300;
    float maxEngineTorqueAtRPM = 5500;
    float minEngineRPM = 1000;
    float maxEngineRPM = 7000;
    DVK_EngineSounds engineSoundLibrary;
    std::string hornClip;
    AudioSource* hornSound = nullptr;    // made by the preparation
    AudioSource* engineSound = nullptr;  // idle loop while running, pitched by the engine speed
    WheelType wheelTypeChoise = WheelType::RWD;
    bool useExhaustFlame = true;
    bool useDamage = true;  // the controller takes damage
    DVK_Damage damage;

    // ---- kits ----
    bool ABS = false, TCS = false, ESP = false, useNOS = false, useTurbo = false;

    // ---- lamps ----
    bool lowBeamHeadLightsOn = false;
    bool highBeamHeadLightsOn = false;
    IndicatorsOn indicatorsOn = IndicatorsOn::Off;
    float indicatorTimer = 0;
    std::vector<DVK_Light*> allLights, headLights, brakeLights, reverseLights, IndicatorLights, InLights;

    // ---- links ----
    Car* car = nullptr;
    Car_SteerWheel* steerWheel = nullptr;
    Transform* SteeringWheel = nullptr;  // turned with the steering
    // Called at every gear change (the driver's hand moves to the lever).
    std::function<void()> onGearShift;

    // ---- package parts and read-outs ----
    Rigidbody* rigid = nullptr;
    std::vector<WheelCollider*> allWheelColliders;
    int currentGear = 0;  // 0 is the first gear
    int direction = 1;    // 1 forward, -1 reverse
    bool changingGear = false;
    bool iWantUpGear = false;  // the engine is past the up-shift speed with a gear to go
    float engineRPM = 0;
    float speed = 0;  // km/h, whatever the direction
    float NoS = 100;  // nitrous left
    float turboBoost = 0;  // 0..1
    bool ABSAct = false, TCSAct = false, ESPAct = false;
    int handlingPresetIndex = 0;
    std::vector<float> gearRatios;  // engine turns per wheel turn, first gear first

    // ---- the package's own operations ----
    // Finds the body and the wheels, makes the sound sources and the raycast vehicle and works out
    // the gears. Runs when the controller wakes and starts, and from Init; each call picks up
    // wheels added since and refreshes the gears.
    void Prepare();
    void StartEngineDelayed();  // the engine runs after the tuning's start delay
    void GearShiftUp();
    void GearShiftDown();
    void UpdateIndicatorTiming();  // the next blink step comes at once, all lamps in one phase
    void UpdateWheels();           // puts the present inputs on the wheels now
    void RefreshSettings();        // after figures, fuel or kits changed
    Routine ApplyChangedSettings();
    void SetHandlingPreset(int index);
    float TorqueAt(float rpm) const;  // the engine's torque curve at full throttle
    float gearRatio(int gear) const;  // engine turns per wheel turn in that gear (-1: reverse)
    bool automaticGear() const;
    bool IsFrontWheel(const WheelCollider& wheel) const;  // ahead of the body's origin

    // ---- the game's hooks ----
    void Init(Car* car);
    void OnBuy();
    void UpdateController();
    void StartEngine();
    void KillEngine();
    void KillOrStartEngine();
    void ExitStop();
    void SetCarNotUsable(bool value);
    void Repair();
    void DVK_InputManager_OnGearShiftUp();
    void DVK_InputManager_OnGearShiftDown();
    void DVK_InputManager_OnIndicatorRight();
    void DVK_InputManager_OnIndicatorLeft();
    void DVK_InputManager_OnIndicatorHazard();
    void DVK_InputManager_OnLowBeamHeadlights();
    void DVK_InputManager_OnHighBeamHeadlights();
    void InputBrake(float value);
    void DVK_InputManager_OnHorn();
    void OpenLowLightForTuning(bool on);

    // Clears the car's speed and puts it at a pose (the scene manager's transport).
    void TransportTo(const glm::vec3& position, const glm::quat& rotation);

    void OnCollisionEnter(const Collision& collision) override;

    // Components resting on the readings (the needles of a parked car): woken whenever the engine
    // speed or the speed changes.
    WakeList& wakeListeners() { return wakeListeners_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Inputs();
    void Lamps();
    void Sounds();
    void Drive(float dt);
    void Gearbox(float dt, float forwardKmh, bool grounded);
    void Fuel(float dt);
    void beginShift(int gear, int dir);
    void placeWheels();
    void ensureVehicle();
    void applyHandling();
    void switchHeadLights(bool on, bool strong);
    Routine EngineStartRoutine();
    bool canUseInputs() const { return canControl && !externalController; }

    void driveAndTell(float dt);

    std::unique_ptr<VehicleBody> vehicle_;
    WakeList wakeListeners_;
    struct WheelPlace {
        bool front, left;
    };
    std::vector<WheelPlace> places_;  // by wheel, in the car's frame
    float wheelbase_ = 2.5f;
    bool prepared_ = false;
    bool inputsSwapped_ = false;
    bool reverseLightsOn_ = false;
    bool indicatorsLit_ = false;
    int pendingGear_ = 0;
    int pendingDirection_ = 1;
    float shiftTimer_ = 0;
    float sinceShift_ = 100;
    RoutineId startRoutine_ = 0;
    Transform* steeringWheelOf_ = nullptr;
    glm::quat steeringWheelRest_{1, 0, 0, 0};
};
