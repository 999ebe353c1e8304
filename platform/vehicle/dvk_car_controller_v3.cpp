/*
 * Turns pedal and steering values into torque, brake, steering angle and grip on a car's wheel
 * colliders, and keeps engine speed, gears, fuel, lamps and sounds in step with them. Prepare
 * gathers the body and wheels, works out the gear ratios and builds the raycast vehicle, and it
 * may be run again. Update shapes the raw inputs per frame; FixedUpdate has Drive read them, with
 * Gearbox run partway through so that a finished shift counts in the same step. Shifts go through
 * beginShift, which holds the target gear until a timer runs out while the engine is uncoupled.
 * places_ runs parallel to allWheelColliders, so a change of wheels must be followed by
 * placeWheels.
 */
#include "platform/vehicle/dvk_car_controller_v3.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/dvk_light.h"
#include "platform/vehicle/dvk_settings.h"
#include "platform/vehicle/vehicle_body.h"
#include "platform/vehicle/wheel_collider.h"

namespace {
// 60 rpm is one turn per second, so it becomes about 6.28 rad/s.
constexpr float kRpmToRadPerSecond = 2.0f * glm::pi<float>() / 60.0f;
// Prepare looks the holders up by these names, so a car that already has such children keeps them
// and their sources.
constexpr const char* kHornSoundName = "Horn Sound AudioSource";
constexpr const char* kEngineSoundName = "Engine Sound AudioSource";

// Looked up afresh on each call, so a changed tuning figure takes effect at the next use without
// being copied here.
const VehicleTuning& tuning() { return DVK_Settings::Instance().tuning; }

// The preset at an index, held within the list (the tuning always has one).
const VehicleHandling& handlingAt(int index) {
    const auto& presets = tuning().handling;
    return presets[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(presets.size()) - 1))];
}

float moveTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

// Front wheels sit ahead of the chassis origin.
bool isFront(const DVK_CarControllerV3& c, const WheelCollider& w) {
    // Measured in the car's own frame, so the answer does not depend on where the car points. A
    // wheel exactly at the origin counts as rear.
    return c.transform().InverseTransformPoint(w.transform().position()).z > 0;
}
}  // namespace

DVK_CarControllerV3::DVK_CarControllerV3() = default;
DVK_CarControllerV3::~DVK_CarControllerV3() = default;

bool DVK_CarControllerV3::automaticGear() const { return DVK_Settings::Instance().useAutomaticGear; }

bool DVK_CarControllerV3::IsFrontWheel(const WheelCollider& wheel) const { return isFront(*this, wheel); }

// ---- preparation ----

void DVK_CarControllerV3::Awake() {
    // The tuning figure replaces whatever the field held, so a threshold of one's own has to be
    // set after waking.
    damage.minimumCollisionImpulse = tuning().minimumCollisionImpulse;
    Prepare();
}

void DVK_CarControllerV3::Start() {
    // A second pass picks up a body or wheels attached since Awake, and the missing body is
    // reported only after it.
    Prepare();
    if (!rigid) Log::Warning("DVK_CarControllerV3 on \"" + name() + "\" has no Rigidbody");
}

void DVK_CarControllerV3::Prepare() {
    if (!rigid) rigid = GetComponentInParent<Rigidbody>();
    std::vector<WheelCollider*> wheels = gameObject()->GetComponentsInChildren<WheelCollider>(true);
    // The raycast vehicle was built from the old list, so a different set or order of wheels
    // discards it; ensureVehicle builds a new one below.
    if (wheels != allWheelColliders) {
        allWheelColliders = std::move(wheels);
        vehicle_.reset();
    }
    // The sound sources are set up a single time, while the wheel and settings work around this
    // block is repeated on each call.
    if (!prepared_) {
        prepared_ = true;
        Transform* audio = transform().Find(DVK_Light::kAudioFolder);
        if (!audio) audio = &GameObject::Create(DVK_Light::kAudioFolder, &transform())->transform();
        auto source = [audio](const char* name) {
            Transform* holder = audio->Find(name);
            if (!holder) holder = &GameObject::Create(name, audio)->transform();
            AudioSource* s = holder->gameObject()->GetComponent<AudioSource>();
            // Only a source made here is routed to the mixer; one found on the car keeps its own
            // output group.
            if (!s) {
                s = holder->gameObject()->AddComponent<AudioSource>();
                s->outputGroup = DVK_Settings::Instance().audioMixer;
            }
            return s;
        };
        hornSound = source(kHornSoundName);
        engineSound = source(kEngineSoundName);
        engineSound->loop = true;
    }
    // The settings go first, so the wheels already carry their preset's suspension and grip when
    // the vehicle is built from them.
    RefreshSettings();
    ensureVehicle();
}

void DVK_CarControllerV3::RefreshSettings() {
    const VehicleTuning& t = tuning();
    // At least one gear keeps the clamp bounds below in order and the gear share free of a
    // division by zero.
    totalGears = std::max(totalGears, 1);
    currentGear = std::clamp(currentGear, 0, totalGears - 1);
    fuelTankCapacity = std::max(fuelTankCapacity, 0.0f);
    fuelTank = std::clamp(fuelTank, 0.0f, fuelTankCapacity);
    NoS = std::clamp(NoS, 0.0f, t.nosCapacity);
    // Keeps the limiter at least 1 rpm above idle, so the clamps between the two stay valid.
    maxEngineRPM = std::max(maxEngineRPM, minEngineRPM + 1);
    // Gear n reaches its share of the top speed at the limiter.
    float radius = 0;
    for (WheelCollider* w : allWheelColliders) radius += w->radius;
    // One mean radius serves the whole car; without wheels a stand-by radius keeps the ratios
    // finite.
    radius = allWheelColliders.empty() ? 0.34f : radius / static_cast<float>(allWheelColliders.size());
    const float top = std::max(maxspeed, 1.0f) / 3.6f;
    gearRatios.assign(static_cast<size_t>(totalGears), 1.0f);
    for (int i = 0; i < totalGears; ++i) {
        // The last gear's share is 1 whatever the spread. With a spread of 1 and six gears, the
        // third gear gets 3/6, half the top speed.
        const float share = std::pow(static_cast<float>(i + 1) / static_cast<float>(totalGears), t.gearSpread);
        // Engine rad/s at the limiter over wheel rad/s at the gear's speed. With 7000 rpm, a 0.34
        // m wheel and 240 km/h, the top gear is 733 * 0.34 / 66.7, about 3.74.
        gearRatios[static_cast<size_t>(i)] = maxEngineRPM * kRpmToRadPerSecond * radius / (top * share);
    }
    applyHandling();
}

Routine DVK_CarControllerV3::ApplyChangedSettings() {
    RefreshSettings();
    co_return;
}

float DVK_CarControllerV3::gearRatio(int gear) const {
    if (gearRatios.empty()) return 1;
    // Reverse borrows the top gear and shortens it so the limiter falls at the reverse speed: with
    // a share of 0.25 the ratio is four times as large, and 240 km/h becomes 60.
    if (gear < 0) return gearRatios.back() / tuning().reverseSpeedShare;
    return gearRatios[static_cast<size_t>(std::clamp(gear, 0, static_cast<int>(gearRatios.size()) - 1))];
}

// A flat share up to idle, a smooth rise to full torque at the peak, then a parabola down to the
// share at the limiter. The limiter speed itself still gives torque; anything above it gives none.
float DVK_CarControllerV3::TorqueAt(float rpm) const {
    const VehicleTuning& t = tuning();
    if (rpm > maxEngineRPM) return 0;
    // A peak set outside the engine's range is pulled into it, so the branches below keep their
    // order.
    const float peak = std::clamp(maxEngineTorqueAtRPM, minEngineRPM, maxEngineRPM);
    float share;
    if (rpm <= minEngineRPM) {
        share = t.torqueShareAtIdle;
    } else if (rpm <= peak) {
        const float x = (rpm - minEngineRPM) / std::max(peak - minEngineRPM, 1.0f);
        // The slope is zero at both ends, so the curve has no kink at idle or at the peak. With
        // idle 1000 and peak 5500, 3250 rpm gives x = 0.5, midway between the idle share and 1.
        share = t.torqueShareAtIdle + (1 - t.torqueShareAtIdle) * x * x * (3 - 2 * x);
    } else {
        const float x = (rpm - peak) / std::max(maxEngineRPM - peak, 1.0f);
        // Torque falls slowly at first: halfway from the peak to the limiter only a quarter of the
        // drop has happened.
        share = 1 + (t.torqueShareAtLimit - 1) * x * x;
    }
    return maxEngineTorque * share;
}

void DVK_CarControllerV3::SetHandlingPreset(int index) {
    const int n = static_cast<int>(tuning().handling.size());
    // The index is stored already clamped, so an out-of-range request selects the nearest preset.
    handlingPresetIndex = std::clamp(index, 0, std::max(n - 1, 0));
    applyHandling();
}

void DVK_CarControllerV3::applyHandling() {
    const VehicleHandling& h = handlingAt(handlingPresetIndex);
    // The grip choice below reads places_ by wheel index, so it has to match the present wheel
    // list first.
    placeWheels();
    for (size_t i = 0; i < allWheelColliders.size(); ++i) {
        WheelCollider* w = allWheelColliders[i];
        w->suspensionStiffness = h.suspensionStiffness;
        w->suspensionDamping = h.suspensionDamping;
        w->suspensionRelaxation = h.suspensionRelaxation;
        w->rollInfluence = h.rollInfluence;
        // A starting value: Drive writes the grip again on each full pass, with the handbrake's
        // effect on the rear wheels.
        w->frictionSlip = places_[i].front ? h.frontGrip : h.rearGrip;
    }
}

void DVK_CarControllerV3::ensureVehicle() {
    // Called on each physics step, so the usual case must end here. A vehicle that has become
    // invalid is dropped and rebuilt as soon as the body is active and there are wheels.
    if (vehicle_ && vehicle_->valid()) return;
    vehicle_.reset();
    if (!rigid || !rigid->isActiveAndEnabled() || allWheelColliders.empty()) return;
    vehicle_ = std::make_unique<VehicleBody>(rigid, allWheelColliders);
    if (!vehicle_->valid()) vehicle_.reset();
}

void DVK_CarControllerV3::OnDisable() {
    // Nobody drives now: the wheels only hold the car.
    for (WheelCollider* w : allWheelColliders) {
        w->motorTorque = 0;
        // The rear wheels alone are braked, as with the handbrake. The next full pass of Drive
        // overwrites these torques.
        w->brakeTorque = isFront(*this, *w) ? 0 : tuning().handbrakeTorque;
    }
}

void DVK_CarControllerV3::OnDestroy() { vehicle_.reset(); }

// ---- each frame: inputs and lamps ----

void DVK_CarControllerV3::Update() {
    // Inputs goes first because Lamps turns the steering wheel by the steerInput worked out in
    // this frame.
    Inputs();
    Lamps();
    Sounds();
}

void DVK_CarControllerV3::Sounds() {
    if (!engineSound) return;
    const std::string& idle = engineSoundLibrary.EngineIdle;
    if (engineRunning && !idle.empty()) {
        // Play is called only for a new clip or a stopped source; calling it each frame would keep
        // restarting the loop.
        if (engineSound->clip != idle || !engineSound->isPlaying()) {
            engineSound->clip = idle;
            engineSound->Play();
        }
        // Pitch runs from 0.8 at 0 rpm to 2.0 at the limiter, so 3500 of 7000 rpm gives 1.4.
        engineSound->pitch = 0.8f + 1.2f * std::clamp(engineRPM / std::max(maxEngineRPM, 1.0f), 0.0f, 1.0f);
    } else if (engineSound->isPlaying()) {
        engineSound->Stop();
    }
}

void DVK_CarControllerV3::Inputs() {
    if (!externalController) {
        inputsSwapped_ = false;
        if (canControl) {
            throttleInput = std::clamp(gas, 0.0f, 1.0f);
            brakeInput = std::clamp(brake, 0.0f, 1.0f);
            const VehicleHandling& h = handlingAt(handlingPresetIndex);
            // Steering moves at a limited rate instead of jumping: with a sensitivity of 2, going
            // from centre to full lock takes half a second at any frame rate.
            steerInput = moveTowards(steerInput, std::clamp(steering, -1.0f, 1.0f), h.steeringSensitivity * Time::deltaTime());
            handbrakeInput = std::clamp(handBrake, 0.0f, 1.0f);
            boostInput = std::clamp(nos, 0.0f, 1.0f);
            // Backing up in the automatic: the brake pedal drives, the gas pedal brakes.
            if (automaticGear() && direction == -1) {
                std::swap(throttleInput, brakeInput);
                // Remembered so that Gearbox can tell which pedal was really pressed when it
                // decides to leave reverse.
                inputsSwapped_ = true;
            }
        } else {
            throttleInput = brakeInput = steerInput = boostInput = 0;
            // A car nobody controls is held by its handbrake, with pedals and steering released.
            handbrakeInput = 1;
        }
    }
    // Outside the branch above, so it applies to an external driver too. It also catches a tank
    // emptied by something other than Fuel.
    if (useFuelConsumption && fuelTank <= 0 && engineRunning) KillEngine();
}

void DVK_CarControllerV3::Lamps() {
    const bool reverse = engineRunning && direction == -1;
    // The lamps are touched only when the state flips, not on each frame.
    if (reverse != reverseLightsOn_) {
        reverseLightsOn_ = reverse;
        for (DVK_Light* l : reverseLights) reverse ? l->Open(false) : l->Close();
    }
    if (engineRunning && indicatorsOn != IndicatorsOn::Off) {
        indicatorTimer += Time::deltaTime();
        if (indicatorTimer >= tuning().indicatorPeriod) {
            // One step per full period. UpdateIndicatorTiming fills the timer up, which makes this
            // branch run on the next frame.
            indicatorTimer = 0;
            for (DVK_Light* l : IndicatorLights) l->IndicatorCheck(indicatorsOn);
            indicatorsLit_ = true;
        }
    } else if (indicatorsLit_) {
        for (DVK_Light* l : IndicatorLights) l->Close();
        indicatorsLit_ = false;
        indicatorTimer = 0;
    }
    if (SteeringWheel != steeringWheelOf_) {  // a new wheel object: its present turn is the rest
        steeringWheelOf_ = SteeringWheel;
        if (SteeringWheel) steeringWheelRest_ = SteeringWheel->localRotation();
    }
    if (SteeringWheel) {
        // Worked out from the rest pose each time, so errors do not add up. With a turn of 180
        // degrees, half right steering gives -90 about the wheel's own z axis.
        const glm::quat turned =
            steeringWheelRest_ * glm::angleAxis(glm::radians(-steerInput * tuning().steeringWheelTurn), glm::vec3(0, 0, 1));
        if (SteeringWheel->localRotation() != glm::normalize(turned)) SteeringWheel->setLocalRotation(turned);
    }
}

void DVK_CarControllerV3::UpdateIndicatorTiming() { indicatorTimer = tuning().indicatorPeriod; }

// ---- each physics step: gearbox, engine, wheels, fuel ----

void DVK_CarControllerV3::FixedUpdate() {
    if (damage.repairNow) damage.repairNow = false;  // nothing is deformed, so nothing to undo
    // Retried on each step, because the body may have been inactive or the wheels missing when
    // Prepare ran.
    ensureVehicle();
    const float dt = Time::fixedDeltaTime();
    driveAndTell(dt);
    // Comes after the drive, so the fuel burnt follows the engine speed of this step.
    Fuel(dt);
}

// A zero time step writes torques, brakes and steering from the present inputs, but moves no shift
// timer, engine speed or nitrous and adds no drag. It also passes the parked-car exit in Drive, so
// a sleeping car's wheels are set too.
void DVK_CarControllerV3::UpdateWheels() { driveAndTell(0); }

void DVK_CarControllerV3::driveAndTell(float dt) {
    const float rpm = engineRPM, kmh = speed;
    Drive(dt);
    // Written as a negated equality so that a reading that is not a number also counts as a
    // change.
    if (!(engineRPM == rpm && speed == kmh)) wakeListeners_.Wake();
}

// The order matters: gear first, then engine speed, the driving aids, torque, and last the wheels.
// The aids trim a local throttle and leave throttleInput as the driver gave it.
void DVK_CarControllerV3::Drive(float dt) {
    if (!rigid) return;
    const VehicleTuning& t = tuning();
    const glm::vec3 v = rigid->velocity();
    speed = glm::length(v) * 3.6f;
    const bool idle = !engineRunning && throttleInput == 0 && brakeInput == 0 && steerInput == 0;
    if (idle && rigid->IsSleeping() && dt > 0) {  // a parked car: nothing changes until woken
        engineRPM = 0;
        fuelInput = 0;
        return;
    }
    // Signed, negative when rolling back, unlike speed, which is the length of the velocity and
    // includes sideways and vertical motion.
    const float forwardKmh = glm::dot(v, rigid->transform().forward()) * 3.6f;
    if (places_.size() != allWheelColliders.size()) placeWheels();

    const size_t n = allWheelColliders.size();
    auto driven = [&](size_t i) {
        switch (wheelTypeChoise) {
        case WheelType::FWD: return places_[i].front;
        case WheelType::RWD: return !places_[i].front;
        case WheelType::AWD:
        case WheelType::BIASED: break;
        }
        return true;
    };
    float wheelRpm = 0;
    int drivenCount = 0, drivenFront = 0;
    bool grounded = false;
    for (size_t i = 0; i < n; ++i) {
        if (!driven(i)) continue;
        const WheelCollider* w = allWheelColliders[i];
        wheelRpm += w->rpm();
        ++drivenCount;
        drivenFront += places_[i].front ? 1 : 0;
        // One driven wheel on the ground is enough; undriven wheels do not count.
        grounded = grounded || w->isGrounded();
    }
    if (drivenCount > 0) wheelRpm /= static_cast<float>(drivenCount);

    // Runs before the ratio is read, so a shift that ends in this step already drives through its
    // new gear.
    if (dt > 0) Gearbox(dt, forwardKmh, grounded);

    // Engine speed: tied to the wheels in gear, free in neutral or while shifting.
    const float ratio = gearRatio(direction < 0 ? -1 : currentGear);
    const bool coupled = engineRunning && !NGear && !changingGear;
    // The sign is dropped because the wheels turn backwards in reverse while the engine does not.
    const float tied = std::abs(wheelRpm) * ratio;
    float target = 0;
    if (coupled)
        target = std::max(minEngineRPM, tied);
    else if (engineRunning)
        target = minEngineRPM + throttleInput * (maxEngineRPM - minEngineRPM);
    // Covers part of the gap per step: with a response of 10 and a step of 0.02 s, a fifth of it,
    // so 1000 towards 3000 gives 1400. The cap at 1 prevents overshoot on long steps.
    if (dt > 0) engineRPM += (target - engineRPM) * std::min(1.0f, t.rpmResponse * dt);
    engineRPM = std::clamp(engineRPM, 0.0f, maxEngineRPM);

    // Throttle after the aids: traction control while the driven wheels slip...
    float throttle = engineRunning ? throttleInput : 0.0f;
    TCSAct = false;
    if (TCS && throttle > 0)
        for (size_t i = 0; i < n; ++i)
            if (driven(i) && allWheelColliders[i]->isGrounded() && allWheelColliders[i]->gripShare() < t.tcsSlipLimit)
                TCSAct = true;
    // The cut is applied once however many wheels slip. Wheels in the air are left out of the
    // test.
    if (TCSAct) throttle *= t.tcsThrottleCut;

    // ...and stability control while the car yaws beyond what the steering asks for.
    const VehicleHandling& h = handlingAt(handlingPresetIndex);
    // The lock narrows linearly with speed and stays constant past highSpeed: 40 degrees at rest
    // and 10 at 200 km/h gives 25 at 100.
    const float steerLimit =
        h.maxSteerAngle + (h.highSpeedSteerAngle - h.maxSteerAngle) * std::clamp(speed / h.highSpeed, 0.0f, 1.0f);
    const float frontSteer = steerInput * steerLimit;
    ESPAct = false;
    int espWheel = -1;
    if (ESP && speed > t.espMinSpeed && grounded) {
        // Yaw rate of a car that follows its front wheels without sliding: at 72 km/h (20 m/s), 5
        // degrees and a 2.5 m wheelbase it is about 0.7 rad/s.
        const float expected = forwardKmh / 3.6f * std::tan(glm::radians(frontSteer)) / wheelbase_;
        const float error = rigid->angularVelocity().y - expected;
        if (std::abs(error) > t.espYawTolerance) {
            // Without a front wheel on the wanted side espWheel stays -1, and only the throttle is
            // cut.
            ESPAct = true;
            throttle *= t.espThrottleCut;
            // Turning right too much: a left front brake turns it back, and the other way.
            for (size_t i = 0; i < n; ++i)
                if (places_[i].front && places_[i].left == (error > 0)) espWheel = static_cast<int>(i);
        }
    }
    fuelInput = throttle;

    // Drive torque with its gains, cut at the limiter and at the top speed.
    float torque = coupled ? TorqueAt(engineRPM) * throttle : 0.0f;
    // The limiter is judged by the wheel-tied speed, because engineRPM is clamped to the maximum
    // and TorqueAt cuts only above it.
    if (coupled && tied >= maxEngineRPM) torque = 0;
    turboBoost = useTurbo ? turboBoost + (throttle - turboBoost) * std::min(1.0f, t.turboSpoolRate * dt) : 0.0f;
    torque *= 1 + t.turboTorqueGain * turboBoost;
    // Requiring torque keeps nitrous from being spent during a shift, in neutral or at the
    // limiter; it refills then instead.
    const bool nitrous = useNOS && boostInput > 0.5f && NoS > 0 && torque > 0;
    if (nitrous) {
        torque *= 1 + t.nosTorqueGain;
        NoS = std::max(0.0f, NoS - t.nosUsePerSecond * dt);
    } else {
        NoS = std::min(t.nosCapacity, NoS + t.nosRefillPerSecond * dt);
    }
    const float topSpeed = direction < 0 ? maxspeed * t.reverseSpeedShare : maxspeed;
    if (speed >= topSpeed) torque = 0;
    // The direction gives the sign, so the same positive engine torque pushes the car backwards in
    // reverse.
    const float wheelTorque = torque * ratio * t.drivetrainEfficiency * static_cast<float>(direction);

    // Per wheel: its share of the drive, brakes with ABS, handbrake, rolling resistance, steering
    // and grip.
    ABSAct = false;
    // An even split of the car's weight, not the load each wheel carries at the moment; it serves
    // the rolling resistance only.
    const float weightPerWheel = rigid->mass() * 9.81f / static_cast<float>(std::max<size_t>(n, 1));
    // Above 5 km/h the handbrake blends the rear grip towards its own factor: a factor of 0.6 with
    // the lever half pulled gives 0.8.
    const float rearGrip = h.rearGrip * (speed > 5 ? 1 + (h.handbrakeRearGrip - 1) * handbrakeInput : 1.0f);
    for (size_t i = 0; i < n; ++i) {
        WheelCollider* w = allWheelColliders[i];
        const bool front = places_[i].front;
        float share = 0;
        if (driven(i) && drivenCount > 0) {
            // Biased drive sends 30% to the front and 70% to the rear, so with two wheels at each
            // end they get 0.15 and 0.35 apiece. If the wheels are all at one end, the split is
            // even.
            if (wheelTypeChoise == WheelType::BIASED && drivenFront > 0 && drivenFront < drivenCount)
                share = front ? 0.3f / drivenFront : 0.7f / (drivenCount - drivenFront);
            else
                share = 1.0f / drivenCount;
        }
        w->motorTorque = wheelTorque * share;
        float b = brakeInput * brakeTorque;
        if (ABS && brakeInput > 0.1f && w->isGrounded() && w->gripShare() < t.absSlipLimit) {
            // Cuts the pedal's brake only; the handbrake and the stability brake are added
            // afterwards at full strength.
            b *= t.absBrakeCut;
            ABSAct = true;
        }
        if (!front) b += handbrakeInput * t.handbrakeTorque;
        if (static_cast<int>(i) == espWheel) b += t.espBrakeShare * brakeTorque;
        const float rolling = t.rollingResistance * weightPerWheel * w->radius;
        // Bullet ignores the brake of a driven wheel: the brake takes its share off the drive.
        if (w->motorTorque != 0 && b > rolling) {
            // Drive 800 against brake 300 leaves 500 of drive and no brake; drive 300 against
            // brake 800 leaves no drive and 500 of brake.
            const float left = std::abs(w->motorTorque) - b;
            w->motorTorque = left > 0 ? std::copysign(left, w->motorTorque) : 0.0f;
            b = left > 0 ? 0.0f : -left;
        }
        // A floor, not an addition: a coasting wheel gets at least the rolling resistance, and a
        // stronger brake hides it.
        if (throttle <= 0.01f) b = std::max(b, rolling);
        w->brakeTorque = b;
        w->steerAngle = front ? frontSteer : 0.0f;
        w->frictionSlip = front ? h.frontGrip : rearGrip;
    }
    // Not on a car at rest: a push would keep it from sleeping.
    if (dt > 0 && t.airDrag > 0 && glm::length(v) > 1) rigid->AddForce(-v * glm::length(v) * t.airDrag);
    // Without this, pressing a pedal or steering would leave a sleeping body asleep despite the
    // new torques.
    if (dt > 0 && (throttleInput > 0 || brakeInput > 0 || std::abs(steerInput) > 0) && rigid->IsSleeping())
        rigid->WakeUp();
}

// Where each wheel sits on the car, for the drive layout and the stability control.
void DVK_CarControllerV3::placeWheels() {
    places_.clear();
    float front = 0, rear = 0;
    int nf = 0, nr = 0;
    for (WheelCollider* w : allWheelColliders) {
        const glm::vec3 local = transform().InverseTransformPoint(w->transform().position());
        places_.push_back({local.z > 0, local.x < 0});
        (local.z > 0 ? front : rear) += local.z;
        ++(local.z > 0 ? nf : nr);
    }
    // The distance between the mean front and mean rear positions: 1.3 and -1.3 give 2.6. The
    // lower bound and the fallback for a single axle keep the stability control's division sound.
    wheelbase_ = (nf && nr) ? std::max(front / nf - rear / nr, 0.5f) : 2.5f;
}

void DVK_CarControllerV3::Gearbox(float dt, float forwardKmh, bool grounded) {
    const VehicleTuning& t = tuning();
    sinceShift_ += dt;
    // The old gear and direction stay in force until the timer runs out; only then are the pending
    // ones taken over.
    if (changingGear) {
        shiftTimer_ -= dt;
        if (shiftTimer_ <= 0) {
            changingGear = false;
            currentGear = pendingGear_;
            direction = pendingDirection_;
            sinceShift_ = 0;
        }
    }
    // Guards against a totalGears lowered since the last step.
    currentGear = std::clamp(currentGear, 0, std::max(totalGears - 1, 0));
    if (automaticGear() && engineRunning && !NGear && !changingGear) {
        // Undoes the swap made in Inputs, so the choice of direction depends on the pedals as
        // pressed.
        const float pedalGas = inputsSwapped_ ? brakeInput : throttleInput;
        const float pedalBrake = inputsSwapped_ ? throttleInput : brakeInput;
        // Brake alone near a standstill selects reverse, and gas alone selects forward again. A
        // pressed pedal counts above 0.1, so resting on both changes nothing.
        if (direction == 1 && forwardKmh < t.reverseBelowSpeed && pedalBrake > 0.1f && pedalGas < 0.1f) {
            beginShift(0, -1);
        } else if (direction == -1 && forwardKmh > -t.reverseBelowSpeed && pedalGas > 0.1f && pedalBrake < 0.1f) {
            beginShift(0, 1);
        } else if (direction == 1 && sinceShift_ >= t.shiftCooldown) {
            // Needs grip on the ground and some throttle, so wheels spinning in the air do not run
            // up through the gears.
            if (engineRPM >= gearShiftUpRPM && currentGear < totalGears - 1 && throttleInput > 0.1f && grounded) {
                GearShiftUp();
            } else if (currentGear > 0 && engineRPM <= gearShiftDownRPM &&
                       engineRPM * gearRatio(currentGear - 1) / gearRatio(currentGear) < gearShiftUpRPM) {
                // Taken only if the lower gear would keep the engine under the up-shift speed;
                // otherwise the box would hunt. At 3400 rpm a ratio step of 1.5 gives 5100 and
                // shifts, a step of 2 gives 6800 and does not, with an up-shift at 6500.
                GearShiftDown();
            }
        }
    }
    iWantUpGear = direction == 1 && !NGear && !changingGear && currentGear < totalGears - 1 && engineRPM >= gearShiftUpRPM;
}

void DVK_CarControllerV3::Fuel(float dt) {
    if (!engineRunning || !useFuelConsumption) return;
    // Burns by engine speed and not by throttle, so an idling engine uses fuel as well.
    fuelTank -= fuelConsumptionRate * engineRPM * tuning().fuelPerRpm * dt;
    if (fuelTank <= 0) {
        fuelTank = 0;
        KillEngine();  // out of fuel: the engine dies like a turned key
    }
}

// ---- gears and engine start ----

void DVK_CarControllerV3::GearShiftUp() {
    if (changingGear) return;
    if (direction < 0) {
        // From reverse the way up leads to first gear forward, at any speed.
        beginShift(0, 1);
        return;
    }
    if (currentGear < totalGears - 1) beginShift(currentGear + 1, 1);
}

void DVK_CarControllerV3::GearShiftDown() {
    if (changingGear || direction < 0) return;
    if (currentGear > 0) {
        beginShift(currentGear - 1, 1);
        return;
    }
    // Reverse only near a standstill.
    if (speed < 10) beginShift(0, -1);
}

void DVK_CarControllerV3::beginShift(int gear, int dir) {
    changingGear = true;
    pendingGear_ = gear;
    pendingDirection_ = dir;
    shiftTimer_ = tuning().gearShiftTime;
    // Called before the gear changes, so a listener still sees the old gear with changingGear set.
    if (onGearShift) onGearShift();
    // With no shift time the change is completed here, without waiting for Gearbox.
    if (shiftTimer_ <= 0) {
        changingGear = false;
        currentGear = gear;
        direction = dir;
        sinceShift_ = 0;
    }
}

void DVK_CarControllerV3::StartEngineDelayed() {
    if (engineRunning || engineStarting) return;
    if (useFuelConsumption && fuelTank <= 0) return;  // an empty tank does not start
    // Set before the wait, so a second request during the delay is turned away.
    engineStarting = true;
    if (engineSound && !engineSoundLibrary.EngineStart.empty()) engineSound->PlayOneShot(engineSoundLibrary.EngineStart);
    startRoutine_ = StartCoroutine(EngineStartRoutine());
    if (startRoutine_ == 0) {  // not active: no one to wait for, so it runs at once
        engineStarting = false;
        engineRunning = true;
    }
}

Routine DVK_CarControllerV3::EngineStartRoutine() {
    co_await WaitForSeconds{tuning().engineStartDelay};
    engineStarting = false;
    startRoutine_ = 0;
    // The tank is checked again because it may have run empty during the delay.
    if (!(useFuelConsumption && fuelTank <= 0)) engineRunning = true;
}

// ---- damage and moving ----

void DVK_CarControllerV3::OnCollisionEnter(const Collision& c) {
    if (!useDamage || !c.gameObject) return;
    // One bit per layer: a filter of 5 lets layers 0 and 2 through, and -1 has every bit set. The
    // unsigned cast keeps the shift from dragging the sign along.
    if (((static_cast<unsigned>(damage.damageFilter) >> c.gameObject->layer) & 1u) == 0) return;
    const float impulse = glm::length(c.impulse);
    // Kept before the threshold test, so lastImpulse also shows hits too weak to be counted or
    // reported.
    damage.lastImpulse = impulse;
    if (impulse < damage.minimumCollisionImpulse) return;
    ++damage.reportedHits;
    if (damage.onCollision) damage.onCollision(*this, c);
}

void DVK_CarControllerV3::TransportTo(const glm::vec3& position, const glm::quat& rotation) {
    // The body is the one moved when there is one, since the controller may sit below it.
    Transform& body = rigid ? rigid->transform() : transform();
    body.SetPositionAndRotation(position, rotation);
    if (rigid) {
        // Without clearing both speeds the car would go on moving and turning at its new place.
        rigid->setVelocity(glm::vec3(0.0f));
        rigid->setAngularVelocity(glm::vec3(0.0f));
    }
    if (vehicle_) vehicle_->ResetSuspension();
}
