/*
 * Places the camera once per frame according to CamType. The point modes copy the pose of a scene
 * object, Fixed only turns towards the target, and FreeLook eases towards the angles and distance
 * set by the mouse.
 */
#include "game/player/camera_controller.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

const char* CameraController::CameraTypeName() const {
    return CamType >= 0 && CamType < static_cast<int>(CameraTypes.size()) ? CameraTypes[static_cast<std::size_t>(CamType)] : "";
}

void CameraController::Update() {
    const Ref<GameObject>* fixed = nullptr;
    switch (CamType) {
        case FreeCam: FreeLook(); return;
        case FrontFixed: fixed = &FixCamPointFront; break;
        case RearFixed: fixed = &FixCamPointRear; break;
        case FrontWheel: fixed = &FixCamPointWheelFront; break;
        case RearWheel: fixed = &FixCamPointWheelRear; break;
        case Fixed:
            if (target) transform().LookAt(target->transform().position());
            return;
        default: return;
    }
    // An unset point leaves the camera where it was.
    if (GameObject* point = fixed->get())
        transform().SetPositionAndRotation(point->transform().position(), point->transform().rotation());
}

void CameraController::FreeLook() {
    if (!target) return;
    const float dt = Time::deltaTime();
    if (Input::GetMouseButton(1)) {
        rotX += Input::GetAxis("Mouse X") * MouseSpeed;
        rotY -= Input::GetAxis("Mouse Y") * MouseSpeed;
    }
    // Keeps the orbit from dipping below level or passing over the top.
    rotY = std::clamp(rotY, 0.0f, kMaxPitch);
    DistanceCam = std::clamp(DistanceCam - Input::GetAxis("Mouse ScrollWheel") * MouseScrollSpeed, MinDistance, MaxDistance);
    // DistanceCam is the wanted distance and DistanceCam1 the one in use. At 0.02 s per frame it
    // closes 14% of the gap, and the clamp stops a long frame from overshooting.
    DistanceCam1 += (DistanceCam - DistanceCam1) * std::clamp(kZoomFollow * dt, 0.0f, 1.0f);
    const glm::quat wanted = Transform::FromEuler({rotY, rotX, 0});
    const glm::quat turned = glm::slerp(transform().rotation(), wanted, std::clamp(kTurnFollow * dt, 0.0f, 1.0f));
    // The offset uses the eased rotation, not the wanted one, so the target stays centred during
    // the turn.
    transform().SetPositionAndRotation(target->transform().position() + turned * glm::vec3(0, 0, -DistanceCam1), turned);
}
