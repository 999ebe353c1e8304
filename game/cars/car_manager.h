#pragma once
// The one manager of the car the player drives. Every frame it hands the input reader's driving
// values to that car and keeps braking the cars the player has just left until they stand; it
// routes the driving buttons, owns the car cameras (chase, orbit, hood) and the view that shows
// them, and sets the car audio's "volume" for the inside and outside views.
//
// While enabled it answers the car's driving seams (registerCar, deRegisterCar, startCam,
// nextCam). Cars it holds are checked handles: a car that leaves the world is dropped.

#include <vector>

#include "game/frame/game_mode.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

class Car;
class CarCam;
class InputReader;
struct SettingsManager_Settings;

class CarManager : public Component {
public:
    static inline CarManager* Instance = nullptr;
    static constexpr const char* kVolumeParam = "volume";
    static constexpr float kSoundTween = 0.3f;

    GameMode gameMode = GameMode::Normal;  // leaving is only allowed in Normal
    InputReader* input = nullptr;          // the shared reader unless a scene sets its own
    Ref<Car> car;
    std::vector<Ref<CarCam>> cams;
    int currentCamIndex = 0;
    Ref<CarCam> currentCam;
    std::vector<Ref<Car>> lastCars;
    Ref<GameObject> view;  // the camera with the rig's brain, shown while a car is driven

    void RegisterCar(Car* car);
    void DeRegisterCar();
    CarCam* StartCam();
    CarCam* NextCam();
    void DamageCar();
    void StartEngine();
    // Target of the car audio for the current camera, in decibels.
    float TargetVolume() const;
    void UpdateCarSound();
    void UpdateSettingsCarSounds(const SettingsManager_Settings& settings);

    // The driving buttons.
    void InputChangeCamera();
    void InputExitCar();
    void InputCarStartAndStop();
    void InputAllIndicator();
    void InputIndicatorLeft();
    void InputIndicatorRight();
    void InputHighLight();
    void InputLowLight();
    void InputHorn();
    void InputGearUp();
    void InputGearDown();
    void InputNGear(bool flag);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Car* Driven() const;
    void ParkCam(CarCam* cam);
    void SetSound(float from, float to);
    Tween volumeTween_;
};
