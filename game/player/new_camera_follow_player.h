#pragma once
// The chase camera: behind the car along its heading (turned round when the car backs), damped
// in yaw and height, pulled in ahead of obstacles, wider with speed. Holding the left mouse
// button turns it round the car.

#include <glm/glm.hpp>

#include "game/frame/game_layers.h"
#include "game/player/car_cam.h"

class Rigidbody;

class NewCameraFollowPlayer : public CarCam {
public:
    // The camera never comes closer than this to the car, however near an obstacle stands.
    static constexpr float kMinDistance = 1.0f;

    glm::vec3 offest{0.0f};  // y from the car's settings
    Rigidbody* rigidbody = nullptr;
    float distance = 6.4f;
    float currentDistance = 6.4f;
    float height = 1.4f;
    float rotationDamping = 3;
    float heightDamping = 2;
    float zoomRatio = 0.5f;
    float defaultFOV = 60;
    float maxFOV = 60;
    glm::vec3 rotationVector{0.0f};  // y: the wanted yaw
    bool isVerySpeed = false;
    float hitCamSpeed = 5;
    // Obstacles: all but the player, the cars' doors and menus, and the car-trigger volumes.
    int layer = ~((1 << GameLayers::kPlayerBody) | (1 << GameLayers::kInteract) | (1 << GameLayers::kCarTrigger));
    float rotateSpeed = 5;
    bool isClick = false;
    glm::vec3 finalPos{0.0f}, hitPoint{0.0f}, hitFinalPos{0.0f};
    float topSpeed = 300;

    void Init(Car* car) override;

protected:
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    float yaw_ = 0;
    float height_ = 0;
    bool placed_ = false;
};
