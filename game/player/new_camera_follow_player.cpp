/*
 * Steers the chase camera in two stages that share rotationVector.y as the wanted yaw. The fixed
 * step aims it along the car's heading, turned by 180 degrees in reverse, and widens the view with
 * speed; the late update eases yaw, height and distance and moves the camera. Without a car from
 * Init both return at once.
 */
#include "game/player/new_camera_follow_player.h"

#include <algorithm>
#include <cmath>

#include "game/cars/car.h"
#include "game/cars/car_settings.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {
float YawOf(const Transform& t) {
    const glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}
// Moves `from` toward `to` along the shorter way round by the fraction t.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the raw difference is -340, which becomes +20, so a full step ends at 370.
    // The result is not wrapped back into one turn.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * t;
}
}  // namespace

void NewCameraFollowPlayer::Init(Car* c) {
    CarCam::Init(c);
    rigidbody = c ? c->GetComponent<Rigidbody>() : nullptr;
    if (c && c->carSettings) offest.y = c->carSettings->cameras.camOffestY;
    placed_ = false;
    gameObject()->SetActive(true);
}

void NewCameraFollowPlayer::FixedUpdate() {
    Car* c = car.get();
    if (!c) return;
    // While the button is held the wanted yaw is left alone, so what the mouse adds in LateUpdate
    // survives. After release the next fixed step aims behind the car again.
    if (!Input::GetMouseButton(0)) {
        rotationVector.y = YawOf(c->transform());
        if (rigidbody && c->transform().InverseTransformDirection(rigidbody->velocity()).z < -0.1f)
            rotationVector.y += 180;
    }
    SpeedNoise(topSpeed);
    if (cam) {
        const float bodySpeed = rigidbody ? glm::length(rigidbody->velocity()) : 0;
        // With the default values a speed of 20 gives 60 + 20 * 0.5 = 70 degrees; from 60 upward
        // the view stays at 90.
        cam->Lens.FieldOfView = defaultFOV + std::clamp(bodySpeed, -maxFOV, maxFOV) * zoomRatio;
    }
}

void NewCameraFollowPlayer::LateUpdate() {
    Car* c = car.get();
    if (!c) return;
    const float dt = Time::deltaTime();
    if (c->carSettings) offest.y = c->carSettings->cameras.camOffestY;
    isClick = Input::GetMouseButton(0);
    if (isClick) rotationVector.y += Input::GetAxis("Mouse X") * rotateSpeed * dt;

    const glm::vec3 carPos = c->transform().position();
    const float wantedHeight = carPos.y + offest.y + height;
    if (!placed_) {  // the first frame starts where it should be, not swinging in from anywhere
        yaw_ = rotationVector.y;
        height_ = wantedHeight;
        currentDistance = distance;
        placed_ = true;
    }
    yaw_ = LerpAngle(yaw_, rotationVector.y, std::clamp(rotationDamping * dt, 0.0f, 1.0f));
    height_ += (wantedHeight - height_) * std::clamp(heightDamping * dt, 0.0f, 1.0f);

    const glm::vec3 back = Transform::FromEuler({0, yaw_, 0}) * glm::vec3(0, 0, 1);
    const glm::vec3 from = carPos + glm::vec3(0, 1, 0);
    finalPos = glm::vec3(carPos.x + offest.x, height_, carPos.z + offest.z) - back * distance;
    float wanted = distance;
    RaycastHit hit;
    const glm::vec3 toward = finalPos - from;
    if (glm::length(toward) > 1e-4f &&
        Physics::Raycast(from, glm::normalize(toward), hit, glm::length(toward), layer, QueryTriggerInteraction::Ignore)) {
        hitPoint = hit.point;
        // The half unit keeps a gap to the obstacle: a hit at 4 asks for 3.5, while one at 1.2
        // asks for 0.7 and is raised to kMinDistance below.
        wanted = hit.distance - 0.5f;
    }
    // However close the obstacle, the camera stays behind the car, never in it or past it.
    wanted = std::clamp(wanted, kMinDistance, distance);
    currentDistance += (wanted - currentDistance) * std::clamp(hitCamSpeed * dt, 0.0f, 1.0f);
    // std::clamp requires distance to be no smaller than kMinDistance.
    currentDistance = std::clamp(currentDistance, kMinDistance, distance);

    hitFinalPos = glm::vec3(carPos.x + offest.x, height_, carPos.z + offest.z) - back * currentDistance;
    transform().setPosition(hitFinalPos);
    transform().LookAt(carPos + offest);
}
