/*
 * Switches the cameras of a drag race in three separate controllers. The first steps through the
 * car cameras: StartCam picks the first one for a car, and the changeCam input then moves on
 * through NextCam, parking the old camera before the new one is set up. The other two each show a
 * random camera, one for the opening and one for the end. Dead references are dropped from the
 * lists before a camera is picked.
 */
#include "game/activities/drag_race_cameras.h"

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "game/player/car_cam.h"
#include "game/player/input_reader.h"
#include "platform/camera/camera_brain.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"

void DragRaceCameraController::Awake() {
    // OnEnable uses input without a check, so it must be set by then.
    if (!input) input = &InputReader::Shared();
}

void DragRaceCameraController::OnEnable() { input->carInput.changeCam.Add(this, [this] { ChangeCam(); }); }

void DragRaceCameraController::OnDisable() { input->carInput.changeCam.Remove(this); }

void DragRaceCameraController::Park(CarCam* cam) {
    if (!cam) return;
    cam->Close();
    cam->transform().SetParent(&transform(), false);
    cam->car.reset();
}

CarCam* DragRaceCameraController::StartCam(Car* playerCar) {
    // Stored even when null, which makes a later NextCam return nullptr.
    car = playerCar;
    std::erase_if(cams, [](const Ref<CarCam>& c) { return !c; });
    if (cams.empty() || !playerCar) return nullptr;
    index = 0;
    // The first camera is not parked if it is already the current one, as it is set up again just
    // below.
    if (CurrentCam && CurrentCam.get() != cams[0].get()) Park(CurrentCam.get());
    CurrentCam = cams[0];
    CurrentCam->Init(playerCar);
    if (playerCar->carSettings) playerCar->carSettings->UpdateCam(CurrentCam.get());
    return CurrentCam.get();
}

void DragRaceCameraController::ChangeCam() {
    if (!CurrentCam) return;  // the car cameras are not in use yet
    NextCam();
}

CarCam* DragRaceCameraController::NextCam() {
    std::erase_if(cams, [](const Ref<CarCam>& c) { return !c; });
    Car* c = car.get();
    if (cams.empty() || !c) return nullptr;
    // Wraps at the end: with three cameras, index 2 goes to 0. This also brings back an index left
    // too high after dead entries were dropped.
    index = index + 1 >= static_cast<int>(cams.size()) ? 0 : index + 1;
    // Parking comes before Init because a list of one camera parks and restarts that same camera;
    // the other way round, Park would close it and clear its car.
    Park(CurrentCam.get());
    CurrentCam = cams[static_cast<std::size_t>(index)];
    CurrentCam->Init(c);
    if (c->carSettings) c->carSettings->UpdateCam(CurrentCam.get());
    return CurrentCam.get();
}

float DragRaceInitialCameraController::ActivateRandom() {
    std::erase_if(startCameras, [](const Ref<GameObject>& g) { return !g; });
    if (startCameras.empty()) return 0;
    // All are turned off first, so that just the chosen one is left on.
    for (const Ref<GameObject>& g : startCameras) g->SetActive(false);
    chosen = startCameras[static_cast<std::size_t>(Random::Range(0, static_cast<int>(startCameras.size())))];
    chosen->SetActive(true);
    return clipSeconds;
}

void DragRaceInitialCameraController::Hide() {
    if (GameObject* g = chosen.get()) g->SetActive(false);
}

void DragRaceEndCameraController::EnableRandomEndCamera() {
    // enter lets one call through; later calls neither show a second camera nor touch the blend.
    if (!enter) return;
    enter = false;
    std::erase_if(endCameras, [](const Ref<GameObject>& g) { return !g; });
    if (!endCameras.empty())
        endCameras[static_cast<std::size_t>(Random::Range(0, static_cast<int>(endCameras.size())))]->SetActive(true);
    if (CameraBrain* b = brain.get()) b->DefaultBlend = kBlendSeconds;
}
