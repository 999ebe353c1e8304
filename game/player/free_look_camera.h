#pragma once
// A mouse look on its own object, smoothed like the hood camera's: the raw mouse moves a smoothed
// velocity that turns the object within the yaw and pitch ranges.

#include <glm/glm.hpp>

#include "platform/core/component.h"

class FreeLookCamera : public Component {
public:
    float sensitivity = 2;
    float smoothing = 1.5f;
    glm::vec2 velocity{0.0f};
    glm::vec2 frameVelocity{0.0f};
    glm::vec2 xMinMax{-180, 180};  // yaw
    glm::vec2 yMinMax{-80, 80};    // pitch

protected:
    void Update() override;
};
