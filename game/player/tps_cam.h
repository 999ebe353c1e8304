#pragma once
// The orbit look without a car: the mouse turns this pivot (while the right button is held when
// `useInput`, else always) and the wheel zooms its child along the local z. Enabling it puts the
// pivot and the zoom back to their defaults.

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

class TPS_Cam : public Component {
public:
    glm::vec3 defRotation{15, 0, 0};
    float rotateSpeed = 5;
    glm::vec2 xLimit{-10, 60};  // pitch range
    float zoomSpeed = 5;
    float defZoom = 6;
    float curZoom = -6;
    glm::vec2 zoomLimit{-10, -3};
    Ref<GameObject> zoomCam;
    bool useInput = true;
    bool usable = false;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    glm::vec2 angles_{0.0f};  // pitch, yaw
};
