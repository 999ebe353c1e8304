/*
 * Init puts the camera on the car's hood anchor and shows the mirrors; Update smooths the mouse
 * into frameVelocity and adds that to velocity, which holds the view angles in degrees, yaw in x
 * and pitch in y.
 */
#include "game/player/fps_cam.h"

#include <algorithm>

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"

void FPS_Cam::Init(Car* c) {
    CarCam::Init(c);
    if (c && c->carSettings)
        if (GameObject* anchor = c->carSettings->cameras.hoodCam.get()) transform().SetParent(&anchor->transform(), false);
    // Reset after the parent is set, so that zero means the anchor's own place and facing.
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalEulerAngles({0, 0, 0});
    velocity = {0, 0};
    frameVelocity = {0, 0};
    currentFOV = defFOV;
    if (cam) cam->Lens.FieldOfView = currentFOV;
    ShowMirrors(true);
    gameObject()->SetActive(true);
}

void FPS_Cam::ShowMirrors(bool on) {
    Car* c = car.get();
    if (!c || !c->carSettings) return;
    for (const Ref<GameObject>& mirror : c->carSettings->mirrors)
        if (mirror) mirror->SetActive(on);
}

void FPS_Cam::OnDisable() { ShowMirrors(false); }

void FPS_Cam::Update() {
    if (!car) return;
    SpeedNoise(topSpeed);
    const glm::vec2 raw(Input::GetAxisRaw("Mouse X"), Input::GetAxisRaw("Mouse Y"));
    // Smoothing of 1.5 closes two thirds of the gap each frame: towards a target of 6,
    // frameVelocity goes from 0 to 4 and then to about 5.33.
    frameVelocity += (raw * sensitivity - frameVelocity) * std::clamp(1.0f / smoothing, 0.0f, 1.0f);
    velocity.y = std::clamp(velocity.y + frameVelocity.y, yMinMax.x, yMinMax.y);
    velocity.x = std::clamp(velocity.x + frameVelocity.x, xMinMax.x, xMinMax.y);
    transform().setLocalEulerAngles({-velocity.y, velocity.x, 0});
}
