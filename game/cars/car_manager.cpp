/*
 * Runs the car being driven, from registration to the moment it is left. RegisterCar stores the
 * car, shows the view and switches to driving input; Update then copies the input values to its
 * controller, while button hooks call the Input methods. DeRegisterCar undoes this and moves the
 * car to lastCars, where Update holds it until it is slow. StartCam and NextCam choose from one
 * shared camera list, and a change of camera also fades the car audio to the level for the inside
 * or outside view.
 */
#include "game/cars/car_manager.h"

#include <algorithm>

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/cars/car_steer_wheel.h"
#include "game/frame/event_manager.h"
#include "game/frame/settings_manager.h"
#include "game/player/car_cam.h"
#include "game/player/input_manager.h"
#include "game/player/input_reader.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/dvk_car_controller_v3.h"

void CarManager::Awake() {
    Instance = this;
    if (!input) input = &InputReader::Shared();
}

void CarManager::OnDestroy() {
    // Only the current instance clears the pointer, so destroying an older manager doesn't unhook
    // a newer one.
    if (Instance == this) Instance = nullptr;
}

// Each handler is registered with this as its key, and OnDisable removes it by the same key. A
// hook added here needs its removal there, or it would call into a disabled manager.
void CarManager::OnEnable() {
    EventManager::UpdateSettings.Add(this, [this](const SettingsManager_Settings& s) { UpdateSettingsCarSounds(s); });
    auto& keys = input->carInput;
    keys.changeCam.Add(this, [this] { InputChangeCamera(); });
    keys.exitCar.Add(this, [this] { InputExitCar(); });
    keys.startStopEngine.Add(this, [this] { InputCarStartAndStop(); });
    keys.allIndicator.Add(this, [this] { InputAllIndicator(); });
    keys.leftIndicator.Add(this, [this] { InputIndicatorLeft(); });
    keys.rightIndicator.Add(this, [this] { InputIndicatorRight(); });
    keys.highLight.Add(this, [this] { InputHighLight(); });
    keys.lowLight.Add(this, [this] { InputLowLight(); });
    keys.horn.Add(this, [this] { InputHorn(); });
    keys.gearUp.Add(this, [this] { InputGearUp(); });
    keys.gearDown.Add(this, [this] { InputGearDown(); });
    keys.gearN.Add(this, [this](bool f) { InputNGear(f); });
    CarSeams::registerCar = [this](Car* c) { RegisterCar(c); };
    CarSeams::deRegisterCar = [this](Car*) { DeRegisterCar(); };
    CarSeams::startCam = [this](Car*) { return StartCam(); };
    CarSeams::nextCam = [this](Car*) { return NextCam(); };
}

void CarManager::OnDisable() {
    EventManager::UpdateSettings.Remove(this);
    auto& keys = input->carInput;
    for (auto* hook : {&keys.changeCam, &keys.exitCar, &keys.startStopEngine, &keys.allIndicator, &keys.leftIndicator,
                       &keys.rightIndicator, &keys.highLight, &keys.lowLight, &keys.horn, &keys.gearUp, &keys.gearDown})
        hook->Remove(this);
    keys.gearN.Remove(this);
    CarSeams::registerCar.Reset();
    CarSeams::deRegisterCar.Reset();
    CarSeams::startCam.Reset();
    CarSeams::nextCam.Reset();
}

// Also rejects a car whose destruction has begun while its handle still resolves. Callers get
// either a usable car or null.
Car* CarManager::Driven() const {
    Car* c = car.get();
    return c && !c->isDestroying() ? c : nullptr;
}

void CarManager::Update() {
    if (Car* c = Driven()) {
        if (DVK_CarControllerV3* dvk = c->dvkController) {
            const auto& in = input->carInput;
            dvk->gas = in.gas;
            dvk->InputBrake(in.brake);
            dvk->handBrake = in.handBrake;
            dvk->steering = in.steering;
            dvk->nos = in.nos;
        }
    } else if (car) {
        // Reached when the handle still holds a car but Driven refused it.
        car.reset();  // gone from the world while driven
    }
    // Cars left behind are held with the handbrake until they stand; gone ones are dropped.
    std::erase_if(lastCars, [](const Ref<Car>& ref) {
        Car* c = ref.get();
        if (!c || c->isDestroying() || !c->dvkController) return true;
        // Called before the speed test, so a car gets at least one braking step even if it was
        // left standing still.
        c->dvkController->ExitStop();
        const Rigidbody* rb = c->GetComponent<Rigidbody>();
        // True drops the car from the list: at a speed of 0.9 it goes, at 1 or more it stays for
        // the next frame. A car without a rigidbody has no speed to wait for and goes at once.
        return !rb || glm::length(rb->velocity()) < 1;
    });
}

void CarManager::RegisterCar(Car* c) {
    car = c;
    // A car the player gets back into must leave this list, or Update would go on braking it while
    // it is driven.
    std::erase_if(lastCars, [c](const Ref<Car>& ref) { return !ref || ref.get() == c; });
    if (GameObject* v = view.get()) v->SetActive(true);
    // The driving controls; the driving panel sets them too once it is built.
    if (InputManager::Instance) InputManager::Instance->EnableInput(InputManager_InputType::Car);
    // Each gear change gives the view a short shake and sends the driver's hand to the lever.
    if (c && c->dvkController)
        c->dvkController->onGearShift = [this, dvk = c->dvkController] {
            // The camera is looked up at the moment of the shift, so the shake follows camera
            // changes made after registration.
            if (currentCam) currentCam->GearShake();
            if (dvk->steerWheel) dvk->steerWheel->Gear();
        };
}

void CarManager::DeRegisterCar() {
    if (Car* c = Driven()) {
        // The callback captures this manager and the controller, so it is cleared before the car
        // is let go.
        if (c->dvkController) c->dvkController->onGearShift = nullptr;
        const bool listed = std::any_of(lastCars.begin(), lastCars.end(), [c](const Ref<Car>& r) { return r.get() == c; });
        // Added once at most, so Update doesn't brake the same car twice in a frame.
        if (!listed) lastCars.emplace_back(c);
    }
    car.reset();
    // Parked while the handle still points to the camera; after the reset it could no longer be
    // reached and would stay attached to the car.
    ParkCam(currentCam.get());
    currentCam.reset();
    if (GameObject* v = view.get()) v->SetActive(false);
    if (InputManager::Instance) InputManager::Instance->EnableInput(InputManager_InputType::Player);
}

// A camera goes back under the manager, hidden, so it never goes with a car that is destroyed.
void CarManager::ParkCam(CarCam* cam) {
    if (!cam) return;
    cam->Close();
    cam->transform().SetParent(&transform(), false);
    cam->car.reset();
}

// Begins at the first camera that still exists, and returns null if none does. RegisterCar has to
// come first, because the camera is initialised with the driven car.
CarCam* CarManager::StartCam() {
    std::erase_if(cams, [](const Ref<CarCam>& c) { return !c; });
    if (cams.empty()) return nullptr;
    currentCamIndex = 0;
    // The first camera itself is not parked when it is already current, as Init follows directly.
    if (currentCam && currentCam.get() != cams[0].get()) ParkCam(currentCam.get());
    currentCam = cams[0];
    currentCam->Init(Driven());
    UpdateCarSound();
    return currentCam.get();
}

CarCam* CarManager::NextCam() {
    std::erase_if(cams, [](const Ref<CarCam>& c) { return !c; });
    if (cams.empty()) return nullptr;
    // Wraps to the start: with three cameras the index goes 0, 1, 2, 0. The test with >= also
    // brings back an index that lies past the end after expired cameras were removed.
    currentCamIndex = currentCamIndex + 1 >= static_cast<int>(cams.size()) ? 0 : currentCamIndex + 1;
    ParkCam(currentCam.get());
    currentCam = cams[currentCamIndex];
    currentCam->Init(Driven());
    UpdateCarSound();
    return currentCam.get();
}

// Maps a volume setting to decibels. A setting of 0 gives -30 in both views; 0.5 gives -10 outside
// and -15 inside; 1 gives 10 outside and 0 inside. With no current camera the outside level
// applies, and without a settings manager the default settings are used.
float CarManager::TargetVolume() const {
    SettingsManager_Settings defaults;
    const SettingsManager_Settings& s = SettingsManager::instance ? SettingsManager::instance->settings : defaults;
    const bool outside = !currentCam || currentCam->isOutCam;
    return outside ? s.carOutVolume * 40 - 30 : s.carInVolume * 30 - 30;
}

void CarManager::SetSound(float from, float to) {
    // Two running tweens would write the same mixer parameter against each other.
    volumeTween_.Kill();
    // The getter only gives the tween its start.
    volumeTween_ = Tweens::To([from] { return from; }, [](float v) { AudioMixer::SetFloat(kVolumeParam, v); }, to,
                              kSoundTween)
                       .SetTarget(this);
}

void CarManager::UpdateCarSound() {
    float now = 0;
    // If the mixer can't give its current level, the fade starts at its own target and so changes
    // nothing audible.
    if (!AudioMixer::GetFloat(kVolumeParam, now)) now = TargetVolume();
    SetSound(now, TargetVolume());
}

void CarManager::UpdateSettingsCarSounds(const SettingsManager_Settings&) {
    if (!Driven()) return;
    // The new level is set directly, without a fade. A tween still running would overwrite it on
    // its next step.
    volumeTween_.Kill();
    AudioMixer::SetFloat(kVolumeParam, TargetVolume());
}

void CarManager::DamageCar() {
    if (Driven() && currentCam) currentCam->Shake();
}

void CarManager::StartEngine() {
    if (currentCam) currentCam->StartEngine();
}

void CarManager::InputChangeCamera() {
    if (Car* c = Driven(); c && c->carSettings) c->carSettings->ChangeCamera();
}

void CarManager::InputExitCar() {
    // In other game modes the exit button is ignored, but code that calls ExitCar directly is not
    // held back.
    if (gameMode != GameMode::Normal) return;
    if (Car* c = Driven(); c && c->carInputController) c->carInputController->ExitCar();
}

void CarManager::InputCarStartAndStop() {
    Car* c = Driven();
    if (!c || !c->dvkController) return;
    DVK_CarControllerV3& dvk = *c->dvkController;
    // Read before the toggle, because the same button starts and stops the engine and the flags
    // change in the call below.
    const bool wasRunning = dvk.engineRunning || dvk.engineStarting;
    dvk.KillOrStartEngine();
    if (dvk.canControl) {
        if (dvk.lowBeamHeadLightsOn) dvk.DVK_InputManager_OnLowBeamHeadlights();
        if (dvk.highBeamHeadLightsOn) dvk.DVK_InputManager_OnHighBeamHeadlights();
        dvk.indicatorsOn = DVK_CarControllerV3::IndicatorsOn::Off;
    }
    // Holds only when this press began a start, so stopping the engine doesn't trigger the
    // camera's start effect.
    if (!wasRunning && dvk.engineStarting) StartEngine();
}

namespace {
// Lets the button handlers ignore presses made with no driven car or with a car that has no
// controller.
template <class F>
void OnController(Car* c, F f) {
    if (c && c->dvkController) f(*c->dvkController);
}
}  // namespace

void CarManager::InputAllIndicator() { OnController(Driven(), [](auto& d) { d.DVK_InputManager_OnIndicatorHazard(); }); }
void CarManager::InputIndicatorLeft() { OnController(Driven(), [](auto& d) { d.DVK_InputManager_OnIndicatorLeft(); }); }
void CarManager::InputIndicatorRight() { OnController(Driven(), [](auto& d) { d.DVK_InputManager_OnIndicatorRight(); }); }
void CarManager::InputHighLight() { OnController(Driven(), [](auto& d) { d.DVK_InputManager_OnHighBeamHeadlights(); }); }
void CarManager::InputLowLight() { OnController(Driven(), [](auto& d) { d.DVK_InputManager_OnLowBeamHeadlights(); }); }
// The driver's hand presses the horn, which sounds when it gets there; a car without a steering
// wheel sounds it at once.
void CarManager::InputHorn() {
    OnController(Driven(), [](auto& d) { d.steerWheel ? d.steerWheel->Horn() : d.DVK_InputManager_OnHorn(); });
}
void CarManager::InputGearUp() { OnController(Driven(), [](auto& d) { d.DVK_InputManager_OnGearShiftUp(); }); }
void CarManager::InputGearDown() { OnController(Driven(), [](auto& d) { d.DVK_InputManager_OnGearShiftDown(); }); }
void CarManager::InputNGear(bool) {}  // the car's neutral input does nothing
