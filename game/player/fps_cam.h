#pragma once
// The hood camera: at the driver's eyes on the car's hood anchor, turned by the mouse within its
// ranges, with the side mirrors shown while it is on.

#include <glm/glm.hpp>

#include "game/player/car_cam.h"

class FPS_Cam : public CarCam {
public:
    float topSpeed = 200;
    float brake = 0;
    float sensitivity = 2;
    float smoothing = 1.5f;
    glm::vec2 velocity{0.0f};
    glm::vec2 frameVelocity{0.0f};
    glm::vec2 xMinMax{-120, 120};
    glm::vec2 yMinMax{-40, 40};
    float defFOV = 60;
    float brakeFOV = 57;
    float currentFOV = 60;

    void Init(Car* car) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ShowMirrors(bool on);
};
