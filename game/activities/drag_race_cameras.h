#pragma once
// The race scene's cameras: the intro camera picked at random at scene start, the car cameras
// the player changes through during the race, and the finish camera shown once a car crosses.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class Car;
class CarCam;
class CameraBrain;
class InputReader;

class DragRaceCameraController : public Component {
public:
    std::vector<Ref<CarCam>> cams;
    int index = 0;
    Ref<CarCam> CurrentCam;
    Ref<Car> car;  // the player's
    InputReader* input = nullptr;  // the shared reader unless a scene sets its own

    CarCam* StartCam(Car* playerCar);
    void ChangeCam();
    CarCam* NextCam();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Park(CarCam* cam);
};

class DragRaceInitialCameraController : public Component {
public:
    std::vector<Ref<GameObject>> startCameras;
    float clipSeconds = 4;  // how long the intro camera's move lasts
    Ref<GameObject> chosen;
    // One start camera at random, shown; the intro's length.
    float ActivateRandom();
    void Hide();
};

class DragRaceEndCameraController : public Component {
public:
    static constexpr float kBlendSeconds = 0.2f;
    std::vector<Ref<GameObject>> endCameras;
    Ref<CameraBrain> brain;
    bool enter = true;
    void EnableRandomEndCamera();
};
