// The game's hooks on the vehicle controller: set-up for a car, buying, engine, usability, gears,
// indicators, headlights, brake lights and horn.

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/vehicle/dvk_car_controller_v3.h"
#include "platform/vehicle/dvk_light.h"
#include "platform/vehicle/wheel_collider.h"

// Sorts the car's lights by type into the lists that the other hooks switch. The lists are emptied
// first, so a second call does not enter a light twice. car has to be set before the loop, which
// passes it on to each light.
void DVK_CarControllerV3::Init(Car* c) {
    car = c;
    Prepare();
    allLights = gameObject()->GetComponentsInChildren<DVK_Light>(true);
    headLights.clear();
    brakeLights.clear();
    reverseLights.clear();
    IndicatorLights.clear();
    InLights.clear();
    for (DVK_Light* l : allLights) {
        switch (l->lightType) {
        case DVK_Light::LightType::BrakeLight: brakeLights.push_back(l); break;
        case DVK_Light::LightType::HeadLight: headLights.push_back(l); break;
        case DVK_Light::LightType::ReverseLight: reverseLights.push_back(l); break;
        case DVK_Light::LightType::InLight: InLights.push_back(l); break;
        // Both sides share one list, which lets the hazard switch close them together.
        case DVK_Light::LightType::IndicatorLeft:
        case DVK_Light::LightType::IndicatorRight: IndicatorLights.push_back(l); break;
        }
        l->Init(this, car);
    }
}

// Works on the lights Init collected, so Init has to come first.
void DVK_CarControllerV3::OnBuy() {
    setEnabled(true);
    for (WheelCollider* w : allWheelColliders) w->setEnabled(true);
    for (DVK_Light* l : allLights) l->gameObject()->SetActive(true);
}

void DVK_CarControllerV3::UpdateController() {
    // The settings are applied by a coroutine where one can run. On an inactive controller none is
    // tried, and there or when StartCoroutine returns 0 the refresh is done directly.
    if (!isActiveAndEnabled() || StartCoroutine(ApplyChangedSettings()) == 0) RefreshSettings();
}

void DVK_CarControllerV3::StartEngine() {
    if (carIsNotUsable || engineRunning) return;
    StartEngineDelayed();
}

void DVK_CarControllerV3::KillEngine() {
    // Comes before the engineRunning test, because an engine that is still starting would return
    // there and the routine would go on to start it.
    if (engineStarting) {  // a key turned back before the engine caught
        StopCoroutine(startRoutine_);
        startRoutine_ = 0;
        engineStarting = false;
    }
    if (!engineRunning) return;
    fuelInput = 0;
    engineRunning = false;
    for (DVK_Light* l : allLights) l->Close();
    // Every light has just been closed, so the flags that remember lit reverse lights and
    // indicators must follow.
    reverseLightsOn_ = false;
    indicatorsLit_ = false;
}

void DVK_CarControllerV3::KillOrStartEngine() {
    if (engineRunning)
        KillEngine();
    else
        StartEngine();
}

// Leaves the car with no throttle, brake, steering or boost and the handbrake fully on.
// UpdateWheels passes this on at once; the engine is not touched.
void DVK_CarControllerV3::ExitStop() {
    throttleInput = brakeInput = steerInput = 0;
    handbrakeInput = 1;
    boostInput = 0;
    UpdateWheels();
}

void DVK_CarControllerV3::SetCarNotUsable(bool value) {
    // Blocks StartEngine and the gear shift hooks; it does not itself stop a running engine.
    // Passing false also takes the car out of neutral.
    carIsNotUsable = value;
    NGear = value;  // a broken car stands in neutral
}

void DVK_CarControllerV3::Repair() {
    carIsNotUsable = false;
    NGear = false;
    // Only a request: the repair itself is not done in this method.
    damage.repairNow = true;
}

void DVK_CarControllerV3::DVK_InputManager_OnGearShiftUp() {
    if (carIsNotUsable || !canUseInputs()) return;
    GearShiftUp();
}

void DVK_CarControllerV3::DVK_InputManager_OnGearShiftDown() {
    if (carIsNotUsable || !canUseInputs()) return;
    GearShiftDown();
}

void DVK_CarControllerV3::DVK_InputManager_OnIndicatorRight() {
    if (!canUseInputs() || !engineRunning) return;
    // Pressing the same side again switches off, while from left or hazard one press goes straight
    // to right.
    indicatorsOn = indicatorsOn == IndicatorsOn::Right ? IndicatorsOn::Off : IndicatorsOn::Right;
    UpdateIndicatorTiming();
}

void DVK_CarControllerV3::DVK_InputManager_OnIndicatorLeft() {
    if (!canUseInputs() || !engineRunning) return;
    indicatorsOn = indicatorsOn == IndicatorsOn::Left ? IndicatorsOn::Off : IndicatorsOn::Left;
    UpdateIndicatorTiming();
}

void DVK_CarControllerV3::DVK_InputManager_OnIndicatorHazard() {
    if (!canUseInputs() || !engineRunning) return;
    if (indicatorsOn == IndicatorsOn::All) {
        indicatorsOn = IndicatorsOn::Off;
    } else {
        for (DVK_Light* l : IndicatorLights) l->Close();  // so that all four blink together
        indicatorsOn = IndicatorsOn::All;
    }
    UpdateIndicatorTiming();
}

// Interior and headlights with the tail lights; closing leaves brake lights lit while braking.
void DVK_CarControllerV3::switchHeadLights(bool on, bool strong) {
    if (on) {
        for (DVK_Light* l : InLights) l->Open(false);
        for (DVK_Light* l : headLights) l->Open(strong);
        // Lights already on are skipped, so brake lights lit strongly by InputBrake are not turned
        // down to tail strength.
        for (DVK_Light* l : brakeLights)
            if (!l->isOn) l->Open(false);
    } else {
        for (DVK_Light* l : InLights) l->Close();
        for (DVK_Light* l : headLights) l->Close();
        // At brake 0.5 they stay lit, at 0.05 they go out.
        if (brake < 0.1f)
            for (DVK_Light* l : brakeLights) l->Close();
    }
}

void DVK_CarControllerV3::DVK_InputManager_OnLowBeamHeadlights() {
    if (!canUseInputs() || !engineRunning) return;
    // The two beams exclude each other. Pressing low while high is on gives low true and high
    // false, so the headlights reopen weakly without going dark between.
    highBeamHeadLightsOn = false;
    lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
    switchHeadLights(lowBeamHeadLightsOn, false);
}

void DVK_CarControllerV3::DVK_InputManager_OnHighBeamHeadlights() {
    if (!canUseInputs() || !engineRunning) return;
    lowBeamHeadLightsOn = false;
    highBeamHeadLightsOn = !highBeamHeadLightsOn;
    switchHeadLights(highBeamHeadLightsOn, true);
}

void DVK_CarControllerV3::InputBrake(float value) {
    // Stored even with the engine off; only the brake lights depend on it running.
    brake = value;
    if (!engineRunning) return;
    // isBrake remembers the last state, so the lights change only at the edges: 0 to 0.4 opens
    // them, 0.4 to 0.8 does nothing, and back to 0 releases them.
    if (!isBrake && value > 0) {
        isBrake = true;
        for (DVK_Light* l : brakeLights) l->Open(true);
    } else if (isBrake && value == 0) {
        isBrake = false;
        // With either beam on, the released brake lights drop to tail strength instead of going
        // out.
        const bool tail = lowBeamHeadLightsOn || highBeamHeadLightsOn;
        for (DVK_Light* l : brakeLights) tail ? l->Open(false) : l->Close();
    }
}

void DVK_CarControllerV3::DVK_InputManager_OnHorn() {
    // Needs neither a running engine nor canUseInputs(), only a sound source and a clip name.
    if (hornSound && !hornClip.empty()) hornSound->PlayOneShot(hornClip);
}

void DVK_CarControllerV3::OpenLowLightForTuning(bool on) {
    // Leaves the beam flags and the tail lights alone, so the next headlight press toggles from
    // the state before tuning.
    for (DVK_Light* l : headLights) on ? l->Open(false) : l->Close();
}
