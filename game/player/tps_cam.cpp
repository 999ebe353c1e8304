/*
 * Keeps pitch and yaw in angles_, adds mouse movement to them each frame and writes them to the
 * pivot, while the zoom goes to the child's local z.
 */
#include "game/player/tps_cam.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

void TPS_Cam::OnEnable() {
    angles_ = {defRotation.x, defRotation.y};
    transform().setLocalEulerAngles(defRotation);
    // The default is a distance, the zoom a local z: 6 becomes -6, within zoomLimit.
    curZoom = -defZoom;
    if (GameObject* z = zoomCam.get()) z->transform().setLocalPosition({0, 0, curZoom});
}

void TPS_Cam::LateUpdate() {
    const float dt = Time::deltaTime();
    usable = !useInput || Input::GetMouseButton(1);
    if (usable) {
        angles_.x = std::clamp(angles_.x + Input::GetAxis("Mouse Y") * rotateSpeed * dt, xLimit.x, xLimit.y);
        angles_.y -= Input::GetAxis("Mouse X") * rotateSpeed * dt;
        transform().setLocalEulerAngles({angles_.x, angles_.y, 0});
    }
    // Outside the `usable` check, so the wheel zooms without the button held.
    curZoom = std::clamp(curZoom + Input::GetAxis("Mouse ScrollWheel") * zoomSpeed * dt, zoomLimit.x, zoomLimit.y);
    if (GameObject* z = zoomCam.get()) z->transform().setLocalPosition({0, 0, curZoom});
}
