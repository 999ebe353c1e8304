#pragma once
// The orbit camera: a pivot on the car's third-person anchor that the mouse turns and the wheel
// zooms; the virtual camera sits on the zoom child, moved along the pivot's local z.

#include <glm/glm.hpp>

#include "game/player/car_cam.h"

class TPSCam_Rotatable : public CarCam {
public:
    glm::vec3 defRotation{15, 0, 0};
    float rotateSpeed = 5;
    glm::vec2 xLimit{-10, 60};  // pitch range
    float zoomSpeed = 5;
    float defZoom = 6;
    float curZoom = -6;
    glm::vec2 zoomLimit{-10, -3};
    Ref<GameObject> zoomCam;
    glm::vec3 offest{0.0f};

    void Init(Car* car) override;

protected:
    void LateUpdate() override;

private:
    glm::vec2 angles_{0.0f};  // pitch, yaw
};
