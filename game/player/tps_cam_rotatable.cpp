/*
 * Attaches the pivot to the car's anchor in Init, resets its pose and zoom, then turns and zooms
 * it from the mouse in LateUpdate. Without car settings or an anchor the pivot keeps its present
 * parent.
 */
#include "game/player/tps_cam_rotatable.h"

#include <algorithm>

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

void TPSCam_Rotatable::Init(Car* c) {
    CarCam::Init(c);
    if (c && c->carSettings)
        if (GameObject* anchor = c->carSettings->cameras.tpsCam.get()) transform().SetParent(&anchor->transform(), false);
    // The local pose is set after the parent, so it is relative to the anchor.
    transform().setLocalPosition(offest);
    transform().setLocalEulerAngles(defRotation);
    angles_ = {defRotation.x, defRotation.y};
    curZoom = -defZoom;
    if (GameObject* z = zoomCam.get()) z->transform().setLocalPosition({0, 0, curZoom});
    // Activated last, when pose and zoom are already in place.
    gameObject()->SetActive(true);
}

void TPSCam_Rotatable::LateUpdate() {
    if (!car) return;
    const float dt = Time::deltaTime();
    angles_.x = std::clamp(angles_.x + Input::GetAxis("Mouse Y") * rotateSpeed * dt, xLimit.x, xLimit.y);
    angles_.y -= Input::GetAxis("Mouse X") * rotateSpeed * dt;
    transform().setLocalEulerAngles({angles_.x, angles_.y, 0});
    curZoom = std::clamp(curZoom + Input::GetAxis("Mouse ScrollWheel") * zoomSpeed * dt, zoomLimit.x, zoomLimit.y);
    if (GameObject* z = zoomCam.get()) z->transform().setLocalPosition({0, 0, curZoom});
}
